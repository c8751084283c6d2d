#pragma once

#include "Quillsong_ParameterAttachment.h"

namespace quillsong
{
/** A lamp that is lit while its parameter is above its minimum. Message thread only. */
class Quillsong_Indicator : public juce::Component, public Quillsong_ParameterListener
{
public:
    Quillsong_Indicator (juce::AudioProcessorValueTreeState&, juce::String parameterID);

    void paint (juce::Graphics&) override;
    void parameterChanged (juce::RangedAudioParameter*, float) override;

private:
    Quillsong_ParameterAttachment attachment;
    float value = 0.0f; // 0..1
};
} // namespace quillsong
