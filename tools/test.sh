#!/usr/bin/env bash
# Builds tirafon with its tests (installing what is missing) and runs the whole suite; in CI
# (CI=true) the whole suite again in the sanitizer build (AddressSanitizer + UBSan).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh xvfb xauth locales build-essential debhelper lintian
tools/locales.sh de_DE.UTF-8 de_AT.UTF-8 en_US.UTF-8 fr_FR.UTF-8
cmake --preset dev -DTIRAFON_TESTS=ON >/dev/null
cmake --build --preset dev -j"$(nproc)"
ctest --preset dev -j"$(nproc)"
if [ "${CI:-}" = true ]; then
    cmake --preset asan >/dev/null
    cmake --build --preset asan -j"$(nproc)"
    ctest --preset asan -j"$(nproc)"
fi
