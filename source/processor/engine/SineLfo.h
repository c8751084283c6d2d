#pragma once

#include "SineCosineTable.h"

/** The slow sine that moves the grains' speed and size. Audio thread only, once it has its sample rate. */
class SineLfo
{
public:
    void setSampleRate (float sampleRate) { phaseIncrementPerHz = 1.0f / sampleRate; }

    /** Starts the cycle again at the next sample processed. */
    void reset() { restartAtSample = 0; }

    /** Writes one value in -1..1 for each rate. */
    void processBlock (const float* rateHz, float* out, int numSamples)
    {
        constexpr double twoPi = 6.283185307179586;

        for (int i = 0; i < numSamples; ++i)
        {
            if (i == restartAtSample)
            {
                phase = 0.0f;
                restartAtSample = noRestart;
            }

            out[i] = table.lookUpSine ((float) (phase * twoPi));
            phase = phaseIncrementPerHz * rateHz[i] + phase;

            if (phase >= 1.0f)
                phase -= 1.0f;
            else if (phase < 0.0f)
                phase += 1.0f;
        }
    }

private:
    static constexpr int noRestart = -1;

    float phase = 0.0f; // in cycles, 0..1
    float phaseIncrementPerHz = 1.0f / 44100.0f;
    int restartAtSample = noRestart;
    SineCosineTable table;
};
