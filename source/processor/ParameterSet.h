#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace quillsong
{
/** Fills a new tree with the 16 parameters and gives it its state. */
void addParameters (juce::AudioProcessorValueTreeState&);

/** The parameters as one block of audio sees them: in range, and in the units of the sound engine. */
struct Settings
{
    /** Fit for the audio thread. */
    static Settings read (const juce::AudioProcessorValueTreeState&);

    int grains;
    float size;   // 0..1
    float speed;  // samples per sample
    float detune; // samples per sample, from the slowest grain to the fastest
    int highDensity, highQuality;
    float rateHz, depth;
    float cutoffHz;
    int filterMode, filterStages; // no stages: no filter
    float feedback;
    int freeze, stereoLink;
    float inputGain, sendGain, returnGain;
};
} // namespace quillsong
