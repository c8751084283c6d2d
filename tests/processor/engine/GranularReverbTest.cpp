/*
 * Tests the grain reverb by itself, in mono at 8000 Hz, against closed formulas or against a
 * second reverb with the same grains. A reverb keeps its recording and grain phases between calls
 * to play, so the tests fill it with one call and listen with a later one. The recording lasts one
 * second, so a call with rate samples goes round it exactly once.
 */
#include "processor/engine/GranularReverb.h"
#include "support/ReferenceGrains.h"
#include "support/Signals.h"

#include <gtest/gtest.h>

namespace
{
constexpr int rate = 8000;

// The tests fill this by position, so the order of the fields matters: { 8, 0.5f, 1.0f, 0.0f, 1 }
// sets freeze and leaves the last two at 1.
struct Controls
{
    int grains = 8;
    float size = 0.5f, speed = 1.0f, feedback = 0.0f;
    int freeze = 0, highDensity = 1, highQuality = 1;
};

GranularReverb preparedReverb()
{
    std::srand (1);
    GranularReverb reverb;
    reverb.setSampleRate (rate);
    return reverb;
}

Signal play (GranularReverb& reverb, const Signal& input, const Controls& controls)
{
    const auto n = input.size();
    const Signal size (n, controls.size), speed (n, controls.speed), detune (n, 0.0f), feedback (n, controls.feedback);
    // Filled with -1 so that output which was never written can be told from silence.
    Signal output (n, -1.0f);

    reverb.processBlock (input.data(), nullptr, controls.grains, size.data(), speed.data(), detune.data(),
                         feedback.data(), controls.freeze, controls.highDensity, controls.highQuality, output.data(),
                         nullptr, (int) n);
    return output;
}
} // namespace

// Either interpolation of a slow sine is that sine again, so one grain's output has a closed form.
TEST (GranularReverb, AGrainIsAWindowedLoopOverTheRecording)
{
    // Ten whole cycles fit into the one-second recording, so the sine runs on smoothly where its
    // end meets its start.
    const auto sine = [] (double position) { return std::sin (2.0 * pi * 10.0 * position / rate); };
    std::srand (1);
    const auto drawn = drawReferenceGrains (rate);
    // A size of 0.5 lies halfway between the grain's shortest and longest loop.
    const double loop = (drawn.minLength[0] + drawn.maxLength[0]) / 2.0;
    Signal input (rate), expected (rate);

    for (size_t i = 0; i < rate; ++i)
        input[i] = (float) sine ((double) i);

    for (const auto& [speed, high] : { std::pair { 1.0f, 1 }, { 0.75f, 0 }, { -1.5f, 1 } })
    {
        auto reverb = preparedReverb();
        // The formula below counts turns from i = 0, so the grain must not have moved on during
        // this second.
        EXPECT_EQ (peak (play (reverb, input, { 0 })), 0.0f); // records, with no grain sounding

        for (size_t i = 0; i < rate; ++i)
        {
            // Taking the floor also serves backward playback: -0.25 turns give a progress of 0.75.
            const double turns = (double) i * speed / loop, progress = turns - std::floor (turns);
            const double position = drawn.offset[0] + progress * loop;
            // Fades the grain out near the recording point, measured the shorter way round the
            // loop. At 80 samples from it the factor is 0.5, and from 160 on it is 1.
            const double fade = std::min (1.0, std::abs (std::remainder ((double) i + 1.0 - position, rate)) / 160.0);
            // A triangle that is 0 at both ends of the loop and 1 in the middle, so a progress of
            // 0.25 gives 0.5.
            const double window = 1.0 - std::abs (2.0 * progress - 1.0);

            expected[i] = (float) (window * fade * (high ? sine (position) : drawn.gain[0] * sine (position - 1.0)));
        }

        EXPECT_LT (errorDb (play (reverb, input, { 1, 0.5f, speed, 0.0f, 0, high, high }), expected), -80.0f) << speed;
    }
}

TEST (GranularReverb, FeedbackScalesTheRecordingOnceASecond)
{
    // The first second records noise, the second feeds silence so that only the scaled old
    // recording remains, and the third makes it audible at full feedback.
    const auto thirdSecond = [] (float feedback)
    {
        auto reverb = preparedReverb();
        play (reverb, noise (rate), {});
        play (reverb, Signal (rate), { 8, 0.5f, 1.0f, feedback });
        return play (reverb, Signal (rate), { 8, 0.5f, 1.0f, 1.0f });
    };

    auto halved = thirdSecond (1.0f);

    for (auto& sample : halved)
        sample *= 0.5f;

    EXPECT_GT (peak (halved), 0.1f);
    // Halving a float is exact in the normal range, so the two results can be compared without a
    // tolerance.
    EXPECT_EQ (thirdSecond (0.5f), halved);
    EXPECT_EQ (peak (thirdSecond (0.0f)), 0.0f);
}

TEST (GranularReverb, FrozenBufferIgnoresTheInput)
{
    const auto frozenWith = [] (const Signal& input)
    {
        // Feedback is 0, so a recording that was not really frozen would be wiped within a second.
        // The sound still there at the end shows that it is held.
        const Controls frozen { 8, 0.5f, 1.0f, 0.0f, 1 };
        auto reverb = preparedReverb();
        play (reverb, noise (rate), {});
        // A second of silence lets the freeze take hold before the two runs receive different
        // input.
        play (reverb, Signal (rate), frozen);
        return play (reverb, input, frozen);
    };

    const auto held = frozenWith (Signal (3 * rate));
    EXPECT_GT (peak ({ held.end() - rate, held.end() }), 0.1f);
    EXPECT_LT (errorDb (frozenWith (noise (3 * rate, 2)), held), -120.0f);
}

TEST (GranularReverb, GrainsThatWereSilentWhileSizeFellComeBackWithoutABurst)
{
    // With nothing but ones in the recording, the output is the sum of the grains' weights.
    const Signal ones (rate + 500, 1.0f);
    auto reverb = preparedReverb();
    play (reverb, ones, { 64, 1.0f });
    // The other 63 grains stop here while the size drops from its maximum to its minimum, and must
    // fit the shorter loops when they return.
    play (reverb, ones, { 1, 0.0f });
    const auto weights = play (reverb, ones, { 64, 0.0f });

    // A triangular window averages one half, so 64 grains add up to about 32. The limits allow 16
    // either way, which a burst of oversized weights would exceed.
    EXPECT_GT (*std::min_element (weights.begin(), weights.end()), 16.0f);
    EXPECT_LT (peak (weights), 48.0f);
}

TEST (GranularReverb, WritesNothingBeforeItHasARateAndSoundsAtMost64Grains)
{
    GranularReverb unprepared;
    // Without a sample rate the output must keep its -1 filling, so it is not even cleared.
    EXPECT_EQ (play (unprepared, noise (10), {}), Signal (10, -1.0f));

    auto full = preparedReverb(), overfull = preparedReverb();
    EXPECT_EQ (play (overfull, noise (rate), { 100 }), play (full, noise (rate), { 64 }));
}
