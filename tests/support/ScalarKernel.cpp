/*
 * Computes the grain reverb sample by sample. Each turn records the input into a ring buffer,
 * moves the write index on, and then sums the grains, which read the same buffer at their own
 * moving positions. Index, phases and smoother live in GrainState, so a sound carries on across
 * blocks.
 */
#include "ScalarKernel.h"

using namespace quillsong;

namespace
{
// Position must lie from 0 to below length. The linear form runs from sample n - 1 to n, the cubic
// one from n to n + 1: at 10.25 they give the values at 9.25 and 10.25.
float interpolate (const Recording& buffer, int length, float position, bool cubic)
{
    const int n = (int) position;
    const float t = position - (float) n;
    const float xm1 = buffer.read (n == 0 ? length - 1 : n - 1), x0 = buffer.read (n);

    if (! cubic)
        return xm1 + (x0 - xm1) * t;

    // The neighbours wrap round the ring: with length 100 and n = 99, they are samples 0 and 1.
    const float x1 = buffer.read (n + 1 >= length ? n + 1 - length : n + 1);
    const float x2 = buffer.read (n + 2 >= length ? n + 2 - length : n + 2);
    const float c1 = 0.5f * (x1 - xm1);
    const float c2 = xm1 - 2.5f * x0 + 2.0f * x1 - 0.5f * x2;
    const float c3 = 0.5f * (x2 - xm1) + 1.5f * (x0 - x1);

    return ((c3 * t + c2) * t + c1) * t + x0;
}

// Fades a grain out near the write index, where the newest sample meets the oldest and a reader
// would hear a jump. With length 48000 and fadeLength 960, a distance of 480 or of 47520 gives
// 0.5.
float edgeFade (const GrainState& state, float position)
{
    float distance = (float) state.writeIndex - position;

    if (distance < 0.0f)
        distance += (float) state.length;

    if (distance < (float) state.fadeLength)
        return distance * state.inverseFadeLength;

    if (distance > (float) (state.length - state.fadeLength))
        return ((float) state.length - distance) * state.inverseFadeLength;

    return 1.0f;
}

void run (GrainState& state, const GrainBlock& block)
{
    const auto count = (float) block.numGrains;

    for (int i = 0; i < block.numSamples; ++i)
    {
        const float k = state.freezeSmoother.getNextValue (block.freeze ? 0.0f : 1.0f);

        const auto record = [&] (Recording& buffer, float input)
        {
            const float x = buffer.read (state.writeIndex);
            // At k = 1 the old sample is replaced by feedback plus input; at k = 0 it is written
            // back unchanged, which holds the sound while frozen.
            buffer.write (state.writeIndex, x * (1.0f - k) + (block.feedback[i] * x + input) * k);
        };

        record (state.bufferL, block.inputL[i]);

        if (block.stereo)
            record (state.bufferR, block.inputR[i]);

        if (++state.writeIndex >= state.length)
            state.writeIndex = 0;

        float left = 0.0f, right = 0.0f;

        for (int j = 0; j < block.numGrains; ++j)
        {
            float phase = state.phase[j];
            // Size 0 gives the grain's shortest loop and size 1 its longest.
            const float loop = state.minLength[j] + (state.maxLength[j] - state.minLength[j]) * block.size[i];
            float position = state.offset[j] + phase;

            if (position >= (float) state.length)
                position -= (float) state.length;

            const float level = edgeFade (state, position) * (block.highDensity ? 1.0f : state.gain[j]);
            const float r = phase / loop;
            // A triangle over the loop: r = 0.25 gives 0.5, r = 0.5 gives 1, r = 0.75 gives 0.5.
            // It is zero at both ends, so the jump back to the start makes no click.
            const float weight = (r < 0.5f ? 2.0f * r : 2.0f - 2.0f * r) * level;

            left += interpolate (state.bufferL, state.length, position, block.highQuality) * weight;

            if (block.stereo)
                right += interpolate (state.bufferR, state.length, position, block.highQuality) * weight;

            // Detune spreads the grains' speeds: with 4 grains and a detune of 1, the offsets are
            // -0.5, -0.25, 0 and 0.25.
            phase = phase + block.speed[i] + ((float) j - count / 2.0f) * block.detune[i] / count;

            // The step can be negative, so the phase wraps at both ends.
            if (phase >= loop)
                phase -= loop;
            else if (phase < 0.0f)
                phase += loop;

            state.phase[j] = phase;
        }

        block.outputL[i] = left;

        if (block.stereo)
            block.outputR[i] = right;
    }
}
} // namespace

const GrainKernel scalarKernel { "scalar", run };
