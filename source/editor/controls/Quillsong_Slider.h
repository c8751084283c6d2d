#pragma once

#include "Quillsong_ParameterAttachment.h"

namespace quillsong
{
/** A bar whose thumb follows the pointer. Shift drags finely; a double-click or Alt-click resets.
    Message thread only. */
class Quillsong_Slider : public juce::Component, public Quillsong_ParameterListener
{
public:
    Quillsong_Slider (juce::AudioProcessorValueTreeState&, juce::String parameterID);

    /** Draws the thumb at whole steps, and does without the fine drag. */
    void setDiscrete() { discrete = true; }
    void setCentreMark() { centreMark = true; }
    void setThumbWidth (float width) { thumbWidth = width; }

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void parameterChanged (juce::RangedAudioParameter*, float) override;

private:
    bool isFine (const juce::MouseEvent& event) const { return event.mods.isShiftDown() && ! discrete; }

    Quillsong_ParameterAttachment attachment;
    bool centreMark = false, discrete = false;
    float value = 0.0f; // 0..1
    float lastMouseX = 0.0f;
    float thumbWidth = 22.0f;
    bool resetLatch = false; // after a reset, the rest of the gesture must not move the value again
};
} // namespace quillsong
