#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>

/** A circular buffer of one channel. Three guard samples repeat each end beyond the other,
    so that the four samples around any slot lie side by side in memory. */
class Recording
{
public:
    /** Leaves the content undefined until clear(), and the recording empty if memory has run out. */
    void allocate (int newLength)
    {
        length = newLength;
        storage.reset();
        storage.reset (new (std::nothrow) float[(std::size_t) (length + numGuards)]);
    }

    bool isAllocated() const { return storage != nullptr; }

    void clear()
    {
        if (isAllocated())
            std::fill_n (storage.get(), length + numGuards, 0.0f);
    }

    float read (int slot) const { return slots()[slot]; }

    void write (int slot, float sample)
    {
        slots()[slot] = sample;

        if (slot < guardsAfter)
            slots()[slot + length] = sample;
        else if (slot >= length - guardsBefore)
            slots()[slot - length] = sample;
    }

    /** Points at the samples from slot - 1 to slot + 2. */
    const float* around (int slot) const { return slots() + slot - guardsBefore; }

private:
    static constexpr int guardsBefore = 1, guardsAfter = 2, numGuards = guardsBefore + guardsAfter;

    float* slots() const { return storage.get() + guardsBefore; }

    std::unique_ptr<float[]> storage;
    int length = 0;
};
