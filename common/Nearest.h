#pragma once
// Which of two values lies nearer a wanted one, decided exactly: the differences themselves are
// rounded, and far from both values they round alike (10^18 - 0.04 and 10^18 - 19.05 are the same
// double), so a search that compared them would keep whichever it tried first.

// True when `candidate` lies strictly nearer `wanted` than `best` does.
inline bool Nearer(double candidate, double best, double wanted)
{
    if (candidate <= wanted && best <= wanted)
        return candidate > best; // both below: the greater is nearer
    if (candidate >= wanted && best >= wanted)
        return candidate < best; // both above: the smaller
    // On either side of the wish: the rounded differences can only mislead where the two lie equally
    // far to within a unit in the last place.
    return (candidate < wanted ? wanted - candidate : candidate - wanted) <
           (best < wanted ? wanted - best : best - wanted);
}
