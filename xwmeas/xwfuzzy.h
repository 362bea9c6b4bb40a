#pragma once

#include <algorithm>
#include <cmath>

namespace XwMeas {

// Equality of configuration values as setters see it: doubles are equal when
// both are negligible or they differ by no more than 1e-12 of the smaller
// one; everything else compares exactly.
inline bool xwFuzzyEqual(double a, double b)
{
    const double absA = std::fabs(a);
    const double absB = std::fabs(b);
    if (absA <= 1e-12 && absB <= 1e-12)
        return true;
    return std::fabs(a - b) * 1e12 <= std::min(absA, absB);
}

template <typename T>
bool xwFuzzyEqual(const T &a, const T &b)
{
    return a == b;
}

} // namespace XwMeas
