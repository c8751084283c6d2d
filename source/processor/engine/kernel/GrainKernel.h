#pragma once

#include "../ParameterSmoother.h"
#include "../Recording.h"

#include <vector>

namespace quillsong
{
constexpr int kMaxGrains = 64;

/** All that a granular engine carries from one sample to the next. Lengths and positions are in samples. */
struct GrainState
{
    Recording bufferL, bufferR;
    int length = 0;
    int writeIndex = 0;
    int fadeLength = 0;
    float inverseFadeLength = 0.0f;

    float phase[kMaxGrains] {};     // where each grain stands in its loop
    float minLength[kMaxGrains] {}; // its loop at the smallest Size
    float maxLength[kMaxGrains] {}; // and at the largest
    float offset[kMaxGrains] {};    // where the loop starts in the recording
    float gain[kMaxGrains] {};      // its level when High Density is off

    ParameterSmoother freezeSmoother; // 1 records, 0 holds
};

/** One block of work. Every array has numSamples entries. */
struct GrainBlock
{
    const float *inputL, *inputR;
    const float *size, *speed, *detune, *feedback;
    float *outputL, *outputR;
    int numGrains; // 0..kMaxGrains
    int numSamples;
    bool stereo, freeze, highDensity, highQuality;
};

/** The engine's inner loop, which records a block and plays the grains, as compiled for one instruction set. */
struct GrainKernel
{
    /** The kernels that this CPU can run, from the baseline to the fastest. */
    static std::vector<GrainKernel> available();
    static GrainKernel fastest() { return available().back(); }

    const char* name;
    void (*run) (GrainState&, const GrainBlock&);
};
} // namespace quillsong
