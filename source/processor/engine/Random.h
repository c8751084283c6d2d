#pragma once

#include <cstdlib>

namespace quillsong
{
/** Draws (start + span * u) * scale for a u in 0..1, both ends included. Not for the audio thread.
    The generator is left unseeded: it belongs to the host's process. */
inline float drawRandom (float start, float span, float scale = 1.0f)
{
    constexpr auto largestDraw = (float) RAND_MAX;
    const auto draw = (float) std::rand();

    // The two forms round differently, and each belongs to the sound on its system: the first is Windows'.
    if constexpr (RAND_MAX == 32767)
        return scale * span * draw / largestDraw + scale * start;
    else
        return (start + span * (draw / largestDraw)) * scale;
}
} // namespace quillsong
