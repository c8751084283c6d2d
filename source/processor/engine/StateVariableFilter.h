#pragma once

#include "SineCosineTable.h"

/** A Chamberlin state-variable filter with a Q of 1, four times oversampled, in up to eight equal stages.
    Audio thread only, once it has its sample rate. */
class StateVariableFilter
{
public:
    enum Mode
    {
        lowPassMode,
        highPassMode,
        bandPassMode,
        notchMode
    };

    void setSampleRate (float sampleRate);
    void reset();

    /** Takes 1 to 8 stages; an unknown mode is a low-pass. The output may be the input's own array. */
    void processBlock (const float* input, const float* cutoffHz, int mode, int stages, float* output, int numSamples);

private:
    float runStage (std::size_t stage, float input, float coefficient, int mode);

    static constexpr std::size_t maxStages = 8;

    float piOver4OverSampleRate = 0.0f;
    std::array<float, maxStages> lowPass {}, highPass {}, bandPass {};
    SineCosineTable table;
};
