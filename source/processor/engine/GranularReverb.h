#pragma once

#include "kernel/GrainKernel.h"

/** The reverb itself: a one-second tape loop with feedback, which many small grains read at once.
    setSampleRate allocates; the rest is fit for the audio thread. No two calls may overlap. */
class GranularReverb
{
public:
    explicit GranularReverb (quillsong::GrainKernel kernelToUse = quillsong::GrainKernel::fastest())
        : kernel (kernelToUse)
    {
    }

    /** Starts afresh, with newly drawn grains. Takes rates from 1 kHz up. */
    void setSampleRate (float sampleRate);

    /** Silences the recording and rewinds the grains. */
    void clear();

    /** Works in mono unless both inputR and outputR are given, and writes nothing before setSampleRate.
        Size runs from 0 to 1, speed and detune are in samples per sample, and feedback is a factor. */
    void processBlock (const float* inputL, const float* inputR, int numGrains, const float* size, const float* speed,
                       const float* detune, const float* feedback, int freeze, int highDensity, int highQuality,
                       float* outputL, float* outputR, int numSamples);

private:
    void drawGrains();
    void wakeGrains (int numGrains, float size);

    quillsong::GrainKernel kernel;
    quillsong::GrainState state;
    int numSounding = 0;
};
