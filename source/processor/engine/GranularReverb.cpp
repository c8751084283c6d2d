/*
 * Prepares the state that a grain kernel works on, and feeds it block by block. setSampleRate has
 * to come first: until both buffers exist, processBlock leaves the output untouched. Each block
 * brings newly added grains into range before the kernel runs.
 */
#include "GranularReverb.h"

#include "Random.h"

using namespace quillsong;

void GranularReverb::setSampleRate (float sampleRate)
{
    constexpr float fadeSeconds = 0.02f;

    // drawGrains scales by this length, so it is set first.
    state.length = (int) sampleRate;
    state.bufferL.allocate (state.length);
    state.bufferR.allocate (state.length);
    state.fadeLength = (int) (fadeSeconds * sampleRate);
    state.inverseFadeLength = 1.0f / (float) state.fadeLength;
    drawGrains();
    state.freezeSmoother.setSampleRate (sampleRate);
    clear();
}

void GranularReverb::drawGrains()
{
    const auto oneSecond = (float) state.length;

    for (int grain = 0; grain < kMaxGrains; ++grain)
    {
        state.minLength[grain] = drawRandom (0.02f, 0.06f, oneSecond);
        state.maxLength[grain] = drawRandom (0.2f, 0.6f, oneSecond);
        state.offset[grain] = drawRandom (0.0f, 1.0f, oneSecond);
        state.gain[grain] = drawRandom (0.25f, 0.75f);
    }
}

void GranularReverb::clear()
{
    state.bufferL.clear();
    state.bufferR.clear();
    state.writeIndex = 0;
    std::fill_n (state.phase, kMaxGrains, 0.0f);
    state.freezeSmoother.reset();
}

void GranularReverb::processBlock (const float* inputL, const float* inputR, int numGrains, const float* size,
                                   const float* speed, const float* detune, const float* feedback, int freeze,
                                   int highDensity, int highQuality, float* outputL, float* outputR, int numSamples)
{
    if (! state.bufferL.isAllocated() || ! state.bufferR.isAllocated() || numSamples <= 0)
        return;

    numGrains = std::clamp (numGrains, 0, kMaxGrains);
    const bool stereo = inputR != nullptr && outputR != nullptr;

    wakeGrains (numGrains, size[0]);
    kernel.run (state, { inputL, inputR, size, speed, detune, feedback, outputL, outputR, numGrains, numSamples, stereo,
                         freeze != 0, highDensity != 0, highQuality == 1 });
}

// A grain that was silent while Size fell can lie many loops past its end.
// Folding it back keeps its window within 0..1.
void GranularReverb::wakeGrains (int numGrains, float size)
{
    for (int grain = numSounding; grain < numGrains; ++grain)
    {
        // With lengths of 960 and 9600, a phase of 9000 left from Size 1 becomes 360 at Size 0.
        const float loopLength = state.minLength[grain] + (state.maxLength[grain] - state.minLength[grain]) * size;
        state.phase[grain] = std::fmod (state.phase[grain], loopLength);
    }

    // A lower count is stored too, so that grains dropped now are folded when they return.
    numSounding = numGrains;
}
