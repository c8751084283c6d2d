#pragma once

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

using Signal = std::vector<float>;

constexpr double pi = 3.141592653589793;

/** White noise within -0.5..0.5. It leaves rand() alone, from which the grains are drawn. */
inline Signal noise (size_t length, unsigned seed = 1)
{
    std::minstd_rand generator (seed);
    Signal signal (length);

    for (auto& sample : signal)
        sample = (float) (generator() % 65536) / 65536.0f - 0.5f;

    return signal;
}

/** Infinite if any sample is NaN, so that no upper bound can pass by mistake. */
inline float peak (const Signal& signal)
{
    float highest = 0.0f;

    for (const float sample : signal)
        highest = std::isnan (sample) ? INFINITY : std::max (highest, std::abs (sample));

    return highest;
}

/** The largest difference, in decibels relative to the expected signal's peak. */
inline float errorDb (Signal actual, const Signal& expected)
{
    for (size_t i = 0; i < actual.size(); ++i)
        actual[i] -= expected.at (i);

    return 20.0f * std::log10 (peak (actual) / peak (expected));
}
