/*
 * Plays noise through whole processors and checks what comes out against a second path worked out
 * from formulas, against another processor that reached the same state by a different route, or
 * against the untouched input. Comparisons between two processors rest on prepared, which seeds
 * the C random generator just before preparation so that both draw the same grains. Tests that
 * only need plausible or unchanged output use the fixture's own processor instead. Sound, filter
 * state and settings carry over from one process call to the next, so the order of calls within a
 * test matters.
 */
#include "ReferencePath.h"

namespace
{
using Channels = juce::AudioChannelSet;

constexpr int rate = 24000;
// Turns on the filter and the modulation as well as the grains, so that a slip in the state of one
// of them shows in an exact comparison.
const Values lively { { "Detune", 4 }, { "Depth", 70 }, { "Rate", 3 }, { "FilterType", 1 }, { "Return", 80 } };

bool setLayout (Processor& processor, const Channels& in, const Channels& out)
{
    return processor.setBusesLayout ({ { in }, { out } });
}

/** A prepared stereo processor that has the same grains every time. */
std::unique_ptr<Processor> prepared (const Values& values, int announcedBlockSize = 512)
{
    auto processor = std::make_unique<Processor>();
    setValues (*processor, values);
    // The seed comes after construction and right before preparation, so that numbers drawn
    // earlier cannot shift the sequence the grains are made from.
    std::srand (1);
    processor->prepareToPlay (rate, announcedBlockSize);
    return processor;
}

std::vector<Signal> stereoNoise (size_t length = rate)
{
    // The channels get different seeds, because identical noise would hide channels that were
    // swapped or merged.
    return { noise (length, 1), noise (length, 2) };
}
} // namespace

using ProcessorTest = PluginTest;

TEST_F (ProcessorTest, AcceptsMonoAndStereoButNeverFoldsDown)
{
    const Channels sets[] { Channels::mono(), Channels::stereo(), Channels::disabled(), Channels::quadraphonic() };

    // The order of sets makes the rule short: mono is 0 and stereo is 1, so 0 to 1 passes and 1 to
    // 0 fails, while out < 2 turns down the other two as outputs.
    for (int in = 0; in < 4; ++in)
        for (int out = 0; out < 4; ++out)
            EXPECT_EQ (setLayout (processor, sets[in], sets[out]), in <= out && out < 2) << in << " to " << out;
}

TEST_F (ProcessorTest, MatchesTheFormulasInEveryLayout)
{
    // The steps add up, because each one changes the same running processor: Depth 100 from the
    // second step still holds in the third, and so do the sound and filter state left behind.
    const Values automation[] {
        { { "Grains", 21 }, { "Return", 70 } },
        { { "FilterType", 1 }, { "Detune", 6 }, { "Depth", 100 }, { "Rate", 15 }, { "Size", 500 } },
        { { "FilterType", 2 }, { "Filter", 300 }, { "Speed", -1.3f }, { "HighQuality", 0 }, { "Feedback", 90 } },
        { { "FilterType", 3 }, { "Size", 50 }, { "HighDensity", 0 }, { "Grains", 6 }, { "Input", 30 } },
        { { "FilterType", 4 }, { "Send", 60 }, { "Rate", 0.7f }, { "Size", 120 } },
        { { "FilterType", 5 }, { "Freeze", 1 } },
    };

    for (const auto& [inputs, outputs, link] :
         { std::tuple { 1, 1, 1 }, { 1, 2, 0 }, { 1, 2, 1 }, { 2, 2, 0 }, { 2, 2, 1 } })
    {
        SCOPED_TRACE (testing::Message() << inputs << " in, " << outputs << " out, link " << link);
        const auto actual = prepared ({ { "StereoLink", (float) link } });
        ASSERT_TRUE (
            setLayout (*actual, Channels::canonicalChannelSet (inputs), Channels::canonicalChannelSet (outputs)));
        // The reference draws its grains in its constructor, so the generator has to be put back
        // to the seed that prepared used.
        std::srand (1);
        ReferencePath reference (rate);

        auto buffer = stereoNoise (rate / 2);
        buffer.resize ((size_t) outputs);
        // With one input and two outputs the buffer's second channel still holds noise that must
        // not be heard, so the reference gets channel 0 twice.
        const auto dry = inputs == outputs ? buffer : std::vector<Signal> (2, buffer[0]);

        for (const auto& change : automation)
        {
            setValues (*actual, change);
            // The reference is given the values read back from the processor, which include the
            // ones this step left alone.
            const auto expected = reference.process (valuesOf (*actual), dry), output = process (*actual, buffer);

            for (size_t channel = 0; channel < output.size(); ++channel)
                EXPECT_LT (errorDb (output[channel], expected[channel]), -100.0f) << "step " << &change - automation;
        }
    }
}

TEST_F (ProcessorTest, OutputDoesNotDependOnHowTheHostCutsBlocks)
{
    const auto expected = process (*prepared (lively), stereoNoise());

    EXPECT_EQ (process (*prepared (lively), stereoNoise(), { 1, 0, 37, 511, 257 }), expected);
    // A single block of 24000 samples arrives where 16 were announced, and the result must still
    // be equal to the last bit.
    EXPECT_EQ (process (*prepared (lively, 16), stereoNoise(), { rate }), expected) << "longer than announced";
}

TEST_F (ProcessorTest, ResetForgetsAllSoundAndJumpsToTheSettings)
{
    const auto fresh = prepared (lively), used = prepared (lively);
    process (*used, stereoNoise (5000));
    // The fresh processor needs a reset too: after plain preparation the settings glide up from
    // zero, whereas after a reset they jump to their targets.
    fresh->reset();
    used->reset();
    EXPECT_EQ (process (*used, stereoNoise()), process (*fresh, stereoNoise()));

    // Had Return glided down from 80 instead of jumping to 0, the first samples would still
    // contain reverb and differ from the input.
    setValues (*used, { { "Return", 0 } });
    used->reset();
    EXPECT_EQ (process (*used, stereoNoise()), stereoNoise());
}

TEST_F (ProcessorTest, ChangingStereoLinkEmptiesTheReverb)
{
    const std::vector<Signal> silence (2, Signal (1000));
    const auto reverb = prepared ({});

    // The first round counts as a change only if the link is off by default, and the second round
    // switches it back.
    for (const float link : { 1.0f, 0.0f })
    {
        process (*reverb, stereoNoise());
        // Proves that a tail is sounding, since otherwise the silence expected after the switch
        // would show nothing.
        EXPECT_GT (peak (process (*reverb, silence)[1]), 0.01f);

        setValues (*reverb, { { "StereoLink", link } });
        EXPECT_EQ (process (*reverb, silence), silence);
    }
}

TEST_F (ProcessorTest, NonFiniteInputPassesDryAndEntersTheReverbAsSilence)
{
    auto clean = stereoNoise(), spoilt = clean;
    // The reference input has zeros exactly where the other one gets its NaN and infinity, so both
    // should feed the reverb the same samples.
    clean[0][100] = clean[1][200] = 0.0f;
    spoilt[0][100] = NAN;
    spoilt[1][200] = INFINITY;

    const auto expected = process (*prepared (lively), clean);
    auto output = process (*prepared (lively), spoilt);

    // The exchange checks the odd sample and then overwrites it with the expected one. Without
    // this the final comparison would fail, as a NaN is not equal even to itself.
    EXPECT_TRUE (std::isnan (std::exchange (output[0][100], expected[0][100])));
    EXPECT_EQ (std::exchange (output[1][200], expected[1][200]), INFINITY);
    EXPECT_EQ (output, expected);
}

TEST_F (ProcessorTest, ASampleThatWouldOverflowTheFilterLeavesNoTrace)
{
    auto input = stereoNoise();
    input[0][100] = std::numeric_limits<float>::max();
    // Input 0 keeps the huge dry sample out of the measured peak. At 24000 Hz this cutoff gives a
    // filter coefficient of about 2 * sin (pi / 4 * 20000 / 24000) = 1.22, which carries a sample
    // near the largest float past its range.
    const auto reverb = prepared ({ { "FilterType", 1 }, { "Filter", 20000 }, { "Input", 0 } });
    reverb->reset();

    EXPECT_LT (peak (process (*reverb, input)[0]), 100.0f);
}

#if ! JUCE_DEBUG // JUCE's own assertions object to a NaN
TEST_F (ProcessorTest, ParametersSetToNanSoundAndAreSavedAsTheirDefaultsOrOneGrain)
{
    // Starting from unusual values shows up any parameter that ignores the NaN and simply keeps
    // what it had.
    const auto spoilt = prepared (unusualValues), expected = prepared ({ { "Grains", 1 } });

    for (auto* each : spoilt->getParameters())
        each->setValueNotifyingHost (NAN);

    EXPECT_EQ (process (*spoilt, stereoNoise()), process (*expected, stereoNoise()));
    // The saved states are compared as C strings from their ninth byte on, so the first eight
    // bytes play no part.
    EXPECT_STREQ (stateOf (*spoilt).begin() + 8, stateOf (*expected).begin() + 8);
}
#endif

TEST_F (ProcessorTest, LeavesTheInputAloneUnlessSensiblyPrepared)
{
    const auto input = stereoNoise (600);
    // At half the dry level a working processor has to alter the signal, so equality with the
    // input means that no processing took place.
    setValues (processor, { { "Input", 50 } });
    EXPECT_EQ (process (processor, input), input);

    for (const auto& [sampleRate, blockSize] : { std::pair { 0.0, 512 },
                                                 { -1.0, 512 },
                                                 { 30.0, 512 },
                                                 { NAN, 512 },
                                                 { 1e12, 512 },
                                                 { rate, 0 },
                                                 { rate, -1 } })
    {
        // Each round starts from a working preparation, so a bad one has to switch processing off
        // and not merely fail to switch it on.
        processor.prepareToPlay (rate, 512);
        EXPECT_NE (process (processor, input), input);

        processor.prepareToPlay (sampleRate, blockSize);
        processor.reset();
        EXPECT_EQ (process (processor, input), input) << sampleRate << " Hz, blocks of " << blockSize;
    }
}

TEST_F (ProcessorTest, StaysFiniteThroughRandomAutomationAndPreparation)
{
    const double rates[] { 8000, 11025, 22050, 44100, 12345.678, 48000, 96000, 192000 };
    juce::Random random (1);

    for (int round = 0; round < 2400; ++round)
    {
        // A new preparation every 100 rounds makes 24 in all, so each of the eight rates has three
        // turns.
        if (round % 100 == 0)
            processor.prepareToPlay (rates[round / 100 % 8], 1 + random.nextInt (1024));

        if (random.nextInt (200) == 0)
            processor.reset();

        // Half of the values are a range's very ends.
        processor.getParameters()[random.nextInt (16)]->setValueNotifyingHost (
            juce::jlimit (0.0f, 1.0f, 2.0f * random.nextFloat() - 0.5f));

        // Blocks may have up to 1100 samples, which can be more than the 1 to 1024 that were
        // announced.
        for (const auto& channel : process (processor, stereoNoise (1001), { 1 + random.nextInt (1100) }))
            ASSERT_TRUE (std::isfinite (peak (channel))) << "round " << round;
    }
}
