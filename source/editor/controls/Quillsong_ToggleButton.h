#pragma once

#include "Quillsong_ParameterAttachment.h"
#include "editor/Quillsong_Fonts.h"

namespace quillsong
{
/** A pill that flips its switch at mouse down: filled when on, a ring when off. Message thread only. */
class Quillsong_ToggleButton : public juce::Component, public Quillsong_ParameterListener
{
public:
    Quillsong_ToggleButton (juce::AudioProcessorValueTreeState&, juce::String parameterID);

    void setText (juce::String newText) { text = std::move (newText); }

    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void parameterChanged (juce::RangedAudioParameter*, float) override;

private:
    Quillsong_ParameterAttachment attachment;
    SharedFonts fonts;
    juce::String text;
    float value = 0.0f; // 0 or 1
};
} // namespace quillsong
