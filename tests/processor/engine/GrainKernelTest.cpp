/*
 * Plays the same noise and control curves through the plain scalar loop and through each kernel
 * listed as available, then compares the results. render rebuilds everything from a fixed seed, so
 * two renders with equal arguments differ only in their kernel. Sound may differ by rounding, but
 * the grains' phases must agree exactly.
 */
#include "support/ReferenceGrains.h"
#include "support/ScalarKernel.h"
#include "support/Signals.h"

#include <gtest/gtest.h>

using namespace quillsong;

namespace
{
struct Result
{
    Signal left, right, phases;
};

/** Three seconds in which Size swings, the speed turns round, and the last half second is frozen. */
Result render (GrainKernel kernel, int rate, int grains, bool stereo, bool highDensity, bool highQuality)
{
    std::srand (7);
    auto state = drawReferenceGrains (rate);

    // These two grains read across the recording's ends all the time, one of them from the highest offset there is.
    state.offset[0] = (float) rate - 0.5f * state.minLength[0];
    state.offset[1] = (float) rate;

    // The rate must be a multiple of 10, so that 30 blocks fill the length exactly. With a
    // remainder, the last block would run past the ends of the signals.
    const auto length = (size_t) rate * 3, blockSize = (size_t) rate / 10;
    const Signal left = noise (length, 1), right = noise (length, 2), detune (length, 0.07f), feedback (length, 0.6f);
    Signal size (length), speed (length);
    Result result { Signal (length), Signal (length), {} };

    for (size_t i = 0; i < length; ++i)
    {
        const float seconds = (float) i / (float) rate;
        size[i] = 0.5f - 0.5f * std::cos (5.0f * seconds);
        // The speed passes through zero at about 0.79 and 2.36 seconds, so the grains turn round
        // twice before the freeze.
        speed[i] = 2.12f * std::cos (2.0f * seconds);
    }

    // Freeze is decided once for each block. It begins at 5 / 6 of the length, which is the start
    // of block 25 of 30, or 2.5 seconds.
    for (size_t i = 0; i < length; i += blockSize)
        kernel.run (state, { &left[i], &right[i], &size[i], &speed[i], &detune[i], &feedback[i], &result.left[i],
                             &result.right[i], grains, (int) blockSize, stereo, i >= length * 5 / 6, highDensity,
                             highQuality });

    result.phases.assign (std::begin (state.phase), std::end (state.phase));
    return result;
}

void expectSameAsScalar (int rate, int grains, bool stereo, bool highDensity, bool highQuality)
{
    const auto expected = render (scalarKernel, rate, grains, stereo, highDensity, highQuality);

    for (const auto& kernel : GrainKernel::available())
    {
        SCOPED_TRACE (testing::Message() << kernel.name << " at " << rate << " Hz, " << grains << " grains, stereo "
                                         << stereo << ", density " << highDensity << ", quality " << highQuality);
        const auto actual = render (kernel, rate, grains, stereo, highDensity, highQuality);

        // Phases build up over the whole run, so even a tiny difference in stepping would move the
        // grains further and further apart.
        EXPECT_EQ (actual.phases, expected.phases);
        EXPECT_LT (errorDb (actual.left, expected.left), -100.0f);

        // In mono the right output must stay untouched, which shows as the zeros it was created
        // with.
        if (stereo)
            EXPECT_LT (errorDb (actual.right, expected.right), -100.0f);
        else
            EXPECT_EQ (peak (actual.right), 0.0f);
    }
}
} // namespace

TEST (GrainKernel, EveryKernelMatchesTheScalarLoopInEveryMode)
{
    // The odd counts leave grains over for a kernel that takes several at a time, while 64 does
    // not. Each bit of switches is one mode: 5 means stereo and high quality without high density.
    for (const int grains : { 1, 3, 7, 13, 37, 64 })
        for (int switches = 0; switches < 8; ++switches)
            expectSameAsScalar (4000, grains, switches & 1, switches & 2, switches & 4);
}

TEST (GrainKernel, EveryKernelMatchesTheScalarLoopWherePositionsAreCoarse)
{
    // Float positions are 1 / 256 of a sample apart just below 44100 and only 1 / 64 apart just
    // below 192000, so differences in rounding weigh more in the interpolation.
    expectSameAsScalar (44100, 1, false, true, true);
    expectSameAsScalar (192000, 9, false, true, true);
}
