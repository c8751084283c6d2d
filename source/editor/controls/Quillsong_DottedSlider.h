#pragma once

#include "Quillsong_ParameterAttachment.h"

namespace quillsong
{
/** One dot for each choice, with the present one lit. A double-click or Alt-click resets. Message thread only. */
class Quillsong_DottedSlider : public juce::Component, public Quillsong_ParameterListener
{
public:
    Quillsong_DottedSlider (juce::AudioProcessorValueTreeState&, juce::String parameterID);

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void parameterChanged (juce::RangedAudioParameter*, float) override;

private:
    static constexpr float thumbWidth = 18.0f; // never drawn, but it shapes the pointer's travel

    Quillsong_ParameterAttachment attachment;
    float value = 0.0f;      // the choice's index
    bool resetLatch = false; // after a reset, the rest of the gesture must not move the value again
};
} // namespace quillsong
