#pragma once

#include <algorithm>
#include <cmath>

/** Glides toward a target through a one-pole low-pass at 4 Hz, so that a moved control never clicks.
    Audio thread only, once it has its sample rate. */
class ParameterSmoother
{
public:
    void setSampleRate (float newSampleRate)
    {
        constexpr double twoPi = 6.283185307179586;
        constexpr float periodSeconds = 0.25f;

        sampleRate = newSampleRate;
        coefficient = (float) (1.0 - std::exp (-twoPi / (double) (periodSeconds * sampleRate)));
    }

    /** Makes the next use jump to its target. */
    void reset() { snapRequest = true; }

    float getNextValue (float target)
    {
        snapIfRequested (target);
        return current = stepToward (target);
    }

    void fillBlock (float target, float* out, int numSamples)
    {
        snapIfRequested (target);

        // Rounding halts a glide just short of its target, so "at rest" means that a step changes nothing.
        if (stepToward (target) == current)
            std::fill_n (out, numSamples, current);
        else
            std::generate_n (out, numSamples, [this, target] { return current = stepToward (target); });
    }

private:
    float stepToward (float target) const { return (target - current) * coefficient + current; }

    void snapIfRequested (float target)
    {
        if (snapRequest)
            current = target;

        snapRequest = false;
    }

    float coefficient = 0.0f;
    float current = 0.0f;
    float sampleRate = 44100.0f;
    bool snapRequest = false;
};
