/*
 * Computes the output expected from the processor, sample by sample: it smooths ten settings,
 * filters the send signal, lets a sine modulate speed and size, runs the grains, and mixes wet
 * with dry. Smoothed values, sine phase, filter states and grain engines live on between calls to
 * process, so successive calls continue one stream. The grains are drawn on construction, so the
 * caller must first seed the random generator just as it did for the processor under test.
 */
#pragma once

#include "support/PluginTest.h"
#include "support/ReferenceGrains.h"
#include "support/ScalarKernel.h"

/** The whole signal path a second time, straight from its formulas and one sample at a time. */
class ReferencePath
{
public:
    explicit ReferencePath (int sampleRate)
        : rate ((float) sampleRate),
          engines { drawReferenceGrains (sampleRate), drawReferenceGrains (sampleRate) }
    {
    }

    /** Takes one dry signal for each output channel. Stereo Link must not change between calls. */
    std::vector<Signal> process (const Values& values, std::vector<Signal> channels)
    {
        /* Linking needs two channels, so a mono signal ignores the setting. All the ids used here
           must be present, because at throws for a missing one. */
        const bool stereo = channels.size() == 2, linked = stereo && values.at ("StereoLink") != 0.0f;
        const auto grains = (int) values.at ("Grains"), filterType = (int) values.at ("FilterType");
        const bool freeze = values.at ("Freeze") != 0.0f;
        const bool density = values.at ("HighDensity") != 0.0f, quality = values.at ("HighQuality") != 0.0f;
        const auto percent = [&] (const char* id) { return values.at (id) * 0.01f; };

        /* The order must match the names unpacked from smoothed below. Size maps 50 to 500 onto 0
           to 1, so 120 gives 70 / 450 = 0.156, and a Rate of 15 is cut to 10. */
        const std::array<float, 10> targets { (values.at ("Size") - 50.0f) / 450.0f,
                                              values.at ("Speed"),
                                              percent ("Detune"),
                                              std::min (values.at ("Rate"), 10.0f),
                                              percent ("Depth"),
                                              values.at ("Filter"),
                                              percent ("Feedback"),
                                              percent ("Input"),
                                              percent ("Send"),
                                              percent ("Return") };
        /* One-pole smoothing with its corner at 4 Hz, since 8 pi is 2 pi * 4. At 24000 Hz each
           sample covers about 0.00105 of the remaining distance. */
        const auto glide = (float) (1.0 - std::exp (-8.0 * pi / rate));

        for (size_t i = 0; i < channels[0].size(); ++i)
        {
            for (size_t k = 0; k < targets.size(); ++k)
                smoothed[k] += (targets[k] - smoothed[k]) * glide;

            /* Unpacks a copy, so the modulation of speed and size below does not leak into the
               smoothed values. */
            auto [size, speed, detune, hertz, depth, cutoff, feedback, input, send, level] = smoothed;
            float wet[2] {}, out[2] {};

            for (size_t c = 0; c < channels.size(); ++c)
                wet[c] = filter (c, send * channels[c][i], cutoff, filterType);

            const float wave = sine ((float) (2.0 * pi * lfoPhase));
            /* The phase moves on only after it has been used, so the first sample sees a wave of
               exactly 0. */
            lfoPhase = std::fmod (lfoPhase + 1.0f / rate * hertz, 1.0f);
            /* At full depth the speed swings by 6 percent either way: 1.0 becomes 1.06 at the
               crest. */
            speed += speed * 0.06f * wave * depth;
            size = std::clamp (size - wave * 0.2f * depth, 0.0f, 1.0f);

            /* When linked, engine 0 runs once with both channels. Otherwise each channel has its
               own engine, whose main pointers are wet + c and out + c, with the stereo flag off. */
            for (size_t c = 0; c < (linked ? 1 : channels.size()); ++c)
                scalarKernel.run (engines[c], { wet + c, wet + 1, &size, &speed, &detune, &feedback, out + c, out + 1,
                                                grains, 1, linked, freeze, density, quality });

            for (size_t c = 0; c < channels.size(); ++c)
                channels[c][i] = level * out[c] + input * channels[c][i];
        }

        return channels;
    }

private:
    static float sine (float radians)
    {
        /* Imitates a table with linear interpolation. There are 2048 entries to a turn but the
           position is scaled by 2047, so 2 pi lands on entry 2047, one short of a whole turn. */
        const auto entry = [] (float index) { return std::sin (index * (float) (2.0 * pi) / 2048.0f); };
        const float position = radians * (float) (2047.0 / (2.0 * pi)), index = std::floor (position);

        return (entry (index + 1.0f) - entry (index)) * (position - index) + entry (index);
    }

    float filter (size_t channel, float x, float cutoff, int type)
    {
        const float f = 2.0f * sine ((float) (pi / 4.0 / rate) * cutoff);
        /* Type 0 passes the signal through, 3 and 5 use one stage, and the rest use two, the
           second fed by the first. */
        const int stages = type == 0 ? 0 : (type == 3 || type == 5 ? 1 : 2);

        for (int stage = 0; stage < stages; ++stage)
        {
            auto& [low, high, band] = filters[channel][stage];

            /* Four passes for each sample run the filter at four times the rate, which is why f
               divides the angle by 4. Each line uses the values just updated above it, so their
               order matters. */
            for (int pass = 0; pass < 4; ++pass)
            {
                low = low + f * band;
                high = x - low - band;
                band = band + f * high;
            }

            x = type == 1 ? low : (type == 2 ? high : (type == 5 ? low + high : band));
        }

        return x;
    }

    float rate, lfoPhase = 0.0f;
    std::array<float, 10> smoothed {};
    std::array<float, 3> filters[2][2] {};
    quillsong::GrainState engines[2];
};
