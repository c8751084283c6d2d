/*
 * Checks the parameter smoother, the sine oscillator and the filter one at a time, mostly against
 * formulas evaluated in double precision. The remaining checks cover resets, empty blocks with
 * null pointers, and stability at low sample rates.
 */
#include "processor/engine/ParameterSmoother.h"
#include "processor/engine/SineLfo.h"
#include "processor/engine/StateVariableFilter.h"
#include "support/Signals.h"

#include <complex>
#include <gtest/gtest.h>

TEST (ParameterSmoother, GlidesUpFromZeroWithACornerAtFourHertz)
{
    ParameterSmoother byBlock;
    byBlock.setSampleRate (44100.0f);
    // Copied before any sample has been produced, so both start from the same state and must agree
    // exactly, block or no block.
    auto bySample = byBlock;
    Signal glide (30000);

    for (size_t start = 0; start < glide.size(); start += 100)
        byBlock.fillBlock (1.0f, &glide[start], 100);

    // The first output has already taken one step: 1 - exp (-8 pi / 44100) = 0.00056974. That is
    // also why the formula below uses i + 1.
    EXPECT_EQ (glide[0], 0.00056974107f);
    EXPECT_LT (glide.back(), 1.0f); // rounding halts it just short

    for (size_t i = 0; i < glide.size(); ++i)
    {
        ASSERT_NEAR (glide[i], 1.0 - std::exp (-8.0 * pi * double (i + 1) / 44100.0), 1.0e-4);
        ASSERT_EQ (glide[i], bySample.getNextValue (1.0f));
    }
}

TEST (ParameterSmoother, JumpsOnceAfterAResetEvenInAnEmptyBlock)
{
    ParameterSmoother smoother;
    smoother.setSampleRate (48000.0f);
    smoother.reset();
    // The empty block must use up the jump to 1 without touching its null pointer. The next call
    // then takes one ordinary step towards 0, which leaves 1 - 0.000523.
    smoother.fillBlock (1.0f, nullptr, 0);

    EXPECT_FLOAT_EQ (smoother.getNextValue (0.0f), 1.0f - 0.00052346173f);
}

TEST (SineLfo, FollowsASineAndRestartsAtTheFirstSampleAfterAReset)
{
    constexpr int rate = 8192; // a power of two, so that the phase adds up without rounding
    const Signal twoHertz (5000, 2.0f);
    Signal wave (5000), again (5000);
    SineLfo lfo;
    lfo.setSampleRate (rate);
    lfo.processBlock (twoHertz.data(), wave.data(), 5000);

    // The factor 2047 / 2048 allows for a sine table whose full turn ends one entry short.
    for (size_t i = 0; i < wave.size(); ++i)
        ASSERT_NEAR (wave[i], std::sin (2.0 * pi * std::fmod (2.0 * (double) i / rate, 1.0) * 2047 / 2048), 3.0e-6);

    lfo.reset();
    // The empty block must not use up the restart, or the second run would not begin at phase
    // zero.
    lfo.processBlock (nullptr, nullptr, 0);
    lfo.processBlock (twoHertz.data(), again.data(), 5000);
    EXPECT_EQ (again, wave);
}

namespace
{
Signal filtered (Signal signal, float sampleRate, float cutoffHz, int mode, int stages)
{
    StateVariableFilter filter;
    filter.setSampleRate (sampleRate);
    const Signal cutoff (signal.size(), cutoffHz);
    // Input and output are the same memory, so this also requires the filter to work in place.
    filter.processBlock (signal.data(), cutoff.data(), mode, stages, signal.data(), (int) signal.size());
    return signal;
}
} // namespace

TEST (StateVariableFilter, FollowsTheAnalogueCurveOfEachMode)
{
    for (const double hertz : { 50.0, 200.0, 800.0 })
    {
        Signal sine (48000);

        for (size_t i = 0; i < sine.size(); ++i)
            sine[i] = (float) std::sin (2.0 * pi * hertz * (double) i / 48000.0);

        // s is the frequency relative to the 200 Hz cutoff, and the middle coefficient of 1 means
        // a Q of 1. At 800 Hz s is 4i, the poles come to -15 + 4i, and one low-pass stage lets
        // through 1 / 15.5 = 0.064.
        const std::complex<double> s (0.0, hertz / 200.0), poles = s * s + s + 1.0;
        // Numerators for low-pass, high-pass, band-pass and notch. Mode 7 stands for a number
        // outside that list and must act as the low-pass.
        const std::pair<int, std::complex<double>> curves[] {
            { 0, 1.0 }, { 1, s * s }, { 2, s }, { 3, s * s + 1.0 }, { 7, 1.0 }
        };

        for (const auto& [mode, zeros] : curves)
        {
            for (const int stages : { 1, 2 })
            {
                const auto out = filtered (sine, 48000.0f, 200.0f, mode, stages);
                // Only the second half is measured, after the filter has settled. Stages in series
                // multiply their gains, hence the power.
                EXPECT_NEAR (peak ({ out.begin() + 24000, out.end() }), std::pow (std::abs (zeros / poles), stages),
                             0.02)
                    << hertz << " Hz, mode " << mode << ", " << stages << " stages";
            }
        }
    }
}

TEST (StateVariableFilter, StaysStableAtLowSampleRates)
{
    // The cutoff of 20000 Hz lies above half of each of these rates, where an unlimited
    // coefficient could make the filter run away.
    for (const float rate : { 1000.0f, 8000.0f, 11025.0f, 22050.0f, 23999.0f })
        for (const int mode : { 0, 1, 2, 3 })
            EXPECT_LT (peak (filtered (noise (20000), rate, 20000.0f, mode, 2)), 50.0f) << rate << " Hz, mode " << mode;
}

TEST (StateVariableFilter, ReachesTheHighestCutoffAtTwentyFourKilohertz)
{
    // Works out the first output for a single 1 by hand, from a filter at rest. A cutoff held
    // lower at this rate would give a smaller f and miss the result.
    const double f = 2.0 * std::sin (pi / 4 * 20000 / 24000 * 2047 / 2048);
    double low = 0.0, band = 0.0;

    for (int pass = 0; pass < 4; ++pass)
    {
        low += f * band;
        band += f * (1.0 - low - band);
    }

    EXPECT_NEAR (filtered ({ 1.0f }, 24000.0f, 20000.0f, 0, 1)[0], low, 1.0e-4);
}
