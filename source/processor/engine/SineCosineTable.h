#pragma once

#include <array>
#include <cmath>
#include <cstddef>

/** One cycle of sine and cosine, so that the audio thread calls neither. Never changes once built. */
struct SineCosineTable
{
    static constexpr int size = 2048;
    static constexpr float inverseSize = 1.0f / size;
    static constexpr float twoPi = 6.2831855f;
    static constexpr float inverseTwoPi = 0.15915494f;

    /** 2047 / 2 pi: a whole turn lands on the last entry, so a lookup never has to wrap. */
    static constexpr float indexPerRadian = 325.79016f;

    SineCosineTable()
    {
        for (std::size_t i = 0; i < sine.size(); ++i)
        {
            const float angle = (float) i * twoPi * inverseSize;
            sine[i] = std::sin (angle);
            cosine[i] = std::cos (angle);
        }
    }

    /** Takes an angle from 0 up to, but not including, 2 pi. */
    float lookUpSine (float radians) const
    {
        const float position = radians * indexPerRadian;
        const int index = (int) position;
        const float* entry = sine.data() + index;

        return (entry[1] - entry[0]) * (position - (float) index) + entry[0];
    }

    std::array<float, size> sine, cosine;
};
