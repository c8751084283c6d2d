#pragma once

#include "Quillsong_ParameterAttachment.h"

namespace quillsong
{
/** Shows a parameter's value in the parameter's own words, and takes no input. Message thread only. */
class Quillsong_Label : public juce::Label, public Quillsong_ParameterListener
{
public:
    Quillsong_Label (juce::AudioProcessorValueTreeState&, juce::String parameterID);

    void mouseUp (const juce::MouseEvent&) override {}
    void parameterChanged (juce::RangedAudioParameter*, float) override;

private:
    Quillsong_ParameterAttachment attachment;
};
} // namespace quillsong
