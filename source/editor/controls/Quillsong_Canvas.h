#pragma once

#include "Quillsong_ParameterAttachment.h"

namespace quillsong
{
/** A picture of the grains, one row for each channel. It follows their number, size and stereo link,
    but draws its own random places and knows nothing of the engine's. Message thread only. */
class Quillsong_Canvas : public juce::Component, public Quillsong_ParameterListener
{
public:
    Quillsong_Canvas (juce::AudioProcessorValueTreeState&, juce::String grainsID, juce::String sizeID,
                      juce::String stereoLinkID);

    void paint (juce::Graphics&) override;
    void parameterChanged (juce::RangedAudioParameter*, float) override;

private:
    static constexpr int numRows = 2, numGrains = 64;

    void drawGrains (juce::Graphics&, int count) const;

    Quillsong_ParameterAttachment grainsAttachment, sizeAttachment, stereoLinkAttachment;
    float grainsValue = 0.0f, sizeValue = 0.0f, stereoLinkValue = 0.0f; // each 0..1
    float grainX[numRows][numGrains], grainHeight[numRows][numGrains], grainWidth[numRows][numGrains];
};
} // namespace quillsong
