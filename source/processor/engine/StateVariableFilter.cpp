#include "StateVariableFilter.h"

#include <algorithm>

namespace
{
constexpr int oversampling = 4;

constexpr float radiansPerHz (float sampleRate)
{
    constexpr double piOver4 = 0.7853981633974483;
    return (float) (piOver4 / (double) sampleRate);
}

// The loop runs away once the cutoff passes 0.849 times the sample rate. This limit lies just below that,
// where the highest cutoff meets a rate of 24 kHz, so that no higher rate ever feels it.
constexpr float maxStableRadians = radiansPerHz (24000.0f) * 20000.0f;
} // namespace

void StateVariableFilter::setSampleRate (float sampleRate)
{
    piOver4OverSampleRate = radiansPerHz (sampleRate);
}

void StateVariableFilter::reset()
{
    lowPass = highPass = bandPass = {};
}

void StateVariableFilter::processBlock (const float* input, const float* cutoffHz, int mode, int stages, float* output,
                                        int numSamples)
{
    for (int i = 0; i < numSamples; ++i)
    {
        const float radians = std::min (piOver4OverSampleRate * cutoffHz[i], maxStableRadians);
        const float coefficient = 2.0f * table.lookUpSine (radians);
        float sample = input[i];

        for (std::size_t stage = 0; stage < (std::size_t) stages; ++stage)
            sample = runStage (stage, sample, coefficient, mode);

        output[i] = sample;
    }
}

float StateVariableFilter::runStage (std::size_t stage, float input, float coefficient, int mode)
{
    float &low = lowPass[stage], &high = highPass[stage], &band = bandPass[stage];

    for (int pass = 0; pass < oversampling; ++pass)
    {
        low += coefficient * band;
        high = input - low - band;
        band += coefficient * high;
    }

    switch (mode)
    {
        case highPassMode: return high;
        case bandPassMode: return band;
        case notchMode: return low + high;
        default: return low;
    }
}
