/*
 * Draws a pill whose colour depends on whether the parameter's normalised value is exactly zero;
 * each change arrives through the attachment and asks for a repaint.
 */
#include "Quillsong_Indicator.h"

#include "editor/Quillsong_Colours.h"

namespace quillsong
{
Quillsong_Indicator::Quillsong_Indicator (juce::AudioProcessorValueTreeState& state, juce::String parameterID)
    : attachment (state, parameterID)
{
    setColour (activeColourId, Colours::grey);
    attachment.setListener (this);
}

void Quillsong_Indicator::paint (juce::Graphics& g)
{
    g.setColour (findColour (value == 0.0f ? inactiveColourId : activeColourId));
    g.fillRoundedRectangle (getLocalBounds().toFloat(), (float) getHeight() * 0.5f);
}

void Quillsong_Indicator::parameterChanged (juce::RangedAudioParameter* parameter, float newValue)
{
    // Once normalised, the minimum is 0 whatever the range, and paint tests for just that.
    value = parameter->convertTo0to1 (newValue);
    repaint();
}
} // namespace quillsong
