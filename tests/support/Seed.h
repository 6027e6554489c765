#pragma once
// The seed of a random test run: TIRAFON_SEED=<n> replays a run; otherwise every run explores a
// new one. Every test that draws from it prints it, with the line that replays it.

#include <cstdint>
#include <cstdlib>
#include <random>

inline std::uint64_t SeedForRun()
{
    if (const char* s = std::getenv("TIRAFON_SEED"))
        return std::strtoull(s, nullptr, 0);
    return std::random_device{}();
}
