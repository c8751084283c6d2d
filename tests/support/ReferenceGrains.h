/*
 * Builds the grain state that an engine should have at the start, from the C library's random
 * numbers. Seeding rand() alike before this and before the engine is prepared makes the two
 * comparable, provided nothing else draws in between.
 */
#pragma once

#include "processor/engine/kernel/GrainKernel.h"

#include <cstdlib>

/** The state of a freshly prepared engine, worked out apart from GranularReverb. It takes 256 draws from rand(). */
inline quillsong::GrainState drawReferenceGrains (int sampleRate)
{
    const auto length = (float) sampleRate;

    /* Gives a value from start to start + span, times scale. The two forms group their products
       differently, and regrouping them can change the last bits of the result. */
    const auto draw = [] (float start, float span, float scale)
    {
#ifdef _WIN32
        return scale * span * (float) std::rand() / 32767.0f + scale * start;
#else
        return ((float) std::rand() * (span * 0x1p-31f) + start) * scale;
#endif
    };

    quillsong::GrainState state;
    state.length = sampleRate;
    state.fadeLength = sampleRate / 50;
    state.inverseFadeLength = 1.0f / (float) state.fadeLength;
    state.freezeSmoother.setSampleRate (length);
    state.freezeSmoother.reset();

    for (auto* buffer : { &state.bufferL, &state.bufferR })
    {
        buffer->allocate (sampleRate);
        buffer->clear();
    }

    /* The order of the four draws counts, since each takes the next random number. At 48000 Hz,
       minLength falls within 960 to 3840 samples. */
    for (int j = 0; j < 64; ++j)
    {
        state.minLength[j] = draw (0.02f, 0.06f, length);
        state.maxLength[j] = draw (0.2f, 0.6f, length);
        state.offset[j] = draw (0.0f, 1.0f, length);
        state.gain[j] = draw (0.25f, 0.75f, 1.0f);
    }

    return state;
}
