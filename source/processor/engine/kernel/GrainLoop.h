// The granular algorithm. GrainKernel.cpp includes this file once for each instruction set, inside a namespace
// in which Floats holds one value for each of `lanes` grains. Read it as if Floats were a float.
//
// Phases and read positions must round exactly as written: an error of one bit there is fed back on every
// sample and soon gives another sound. Only the weights and their sum may be rearranged.

/** As many grains as one instruction works on. */
struct Grains
{
    Floats phase, offset, minLength, lengthRange;
    Floats spread; // the grain's number, counted from the middle one
    Floats level;  // 0 for the lanes left over after the last grain
};

/** Where such a group reads the recording for one sample, and how loud. */
struct Reads
{
    Floats fraction, weight;
    int slots[lanes];
};

Grains loadGrains (const GrainState& state, const GrainBlock& block, int first)
{
    const Floats number = load (grainNumbers.data() + first), count = splat ((float) block.numGrains);
    const Floats minLength = load (state.minLength + first);
    const Floats gain = block.highDensity ? splat (1.0f) : load (state.gain + first);

    return { load (state.phase + first),
             load (state.offset + first),
             minLength,
             load (state.maxLength + first) - minLength,
             number - count * splat (0.5f),
             whereLess (number, count, gain) };
}

/** A triangle over the loop: 0 at its ends, 1 in its middle. */
inline Floats window (Floats phase, Floats loopLength)
{
    const Floats rising = (phase + phase) / loopLength;
    return min (rising, splat (2.0f) - rising);
}

/** The recording has a seam at the write position. A grain ducks as it crosses there, or it would click. */
inline Floats edgeFade (Floats position, Floats writePosition, Floats length, Floats inverseFadeLength)
{
    const Floats distance = max (writePosition - position, position - writePosition);
    return min (min (distance, length - distance) * inverseFadeLength, splat (1.0f));
}

/** A Catmull-Rom curve, or a straight line that runs one sample behind it. */
template <bool cubic>
inline Floats interpolate (const Recording& buffer, const Reads& reads)
{
    const auto [before, here, next, afterNext] = readTaps (buffer, reads.slots);
    const Floats t = reads.fraction;

    if constexpr (cubic)
    {
        const Floats slope = next - here;
        const Floats bendHere = (here - before) - slope, bendNext = (afterNext - next) - slope;

        return here + t * (slope + (splat (0.5f) - splat (0.5f) * t) * (bendHere - t * (bendHere + bendNext)));
    }
    else
    {
        return before + (here - before) * t;
    }
}

template <bool cubic>
inline float sumGrains (const Recording& buffer, const Reads* reads, int numGroups)
{
    Floats total = splat (0.0f);

    for (int group = 0; group < numGroups; ++group)
        total = total + reads[group].weight * interpolate<cubic> (buffer, reads[group]);

    return sum (total);
}

template <bool cubic, bool stereo>
void play (GrainState& state, const GrainBlock& block)
{
    const Floats zero = splat (0.0f), count = splat ((float) block.numGrains);
    const Floats length = splat ((float) state.length), inverseFadeLength = splat (state.inverseFadeLength);
    const int numGroups = (block.numGrains + lanes - 1) / lanes;
    Grains groups[kMaxGrains / lanes];
    Reads reads[kMaxGrains / lanes];

    for (int group = 0; group < numGroups; ++group)
        groups[group] = loadGrains (state, block, group * lanes);

    for (int i = 0; i < block.numSamples; ++i)
    {
        record<stereo> (state, block, i);

        const Floats size = splat (block.size[i]), speed = splat (block.speed[i]), detune = splat (block.detune[i]);
        const Floats writePosition = splat ((float) state.writeIndex);

        for (int group = 0; group < numGroups; ++group)
        {
            Grains& grains = groups[group];
            const Floats loopLength = grains.minLength + grains.lengthRange * size;
            const Floats position = wrapDown (grains.offset + grains.phase, length);

            reads[group].fraction = position - truncate (position, reads[group].slots);
            reads[group].weight = grains.level * window (grains.phase, loopLength)
                                  * edgeFade (position, writePosition, length, inverseFadeLength);

            const Floats advanced = grains.phase + speed + grains.spread * detune / count;
            grains.phase = wrapDown (advanced, loopLength) + whereLess (advanced, zero, loopLength);
        }

        // Reading in a loop of its own keeps the CPU from waiting on each position in turn.
        block.outputL[i] = sumGrains<cubic> (state.bufferL, reads, numGroups);

        if constexpr (stereo)
            block.outputR[i] = sumGrains<cubic> (state.bufferR, reads, numGroups);
    }

    // Grains that do not sound keep their phases, even if they shared a group with some that do.
    for (int group = 0, first = 0; group < numGroups; ++group, first += lanes)
        std::memcpy (state.phase + first, &groups[group].phase,
                     sizeof (float) * (std::size_t) std::min (lanes, block.numGrains - first));
}

void run (GrainState& state, const GrainBlock& block)
{
    if (lanes > 1 && block.numGrains <= narrower::lanes)
        narrower::run (state, block);
    else if (block.highQuality)
        (block.stereo ? play<true, true> : play<true, false>) (state, block);
    else
        (block.stereo ? play<false, true> : play<false, false>) (state, block);
}
