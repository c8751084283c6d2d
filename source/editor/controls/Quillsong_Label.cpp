/*
 * Turns each parameter change into text and hands it to the base label, which does the painting.
 */
#include "Quillsong_Label.h"

#include "editor/Quillsong_Colours.h"
#include "editor/Quillsong_Fonts.h"

namespace quillsong
{
Quillsong_Label::Quillsong_Label (juce::AudioProcessorValueTreeState& state, juce::String parameterID)
    : attachment (state, parameterID)
{
    setFont (SharedFonts()->label);
    setColour (textColourId, Colours::white);
    setJustificationType (juce::Justification::centred);
    attachment.setListener (this);
}

void Quillsong_Label::parameterChanged (juce::RangedAudioParameter* parameter, float value)
{
    constexpr int maximumLength = 100;
    // getText takes a normalised value. Without a notification, no label listener takes this for
    // an edit.
    setText (parameter->getText (parameter->convertTo0to1 (value), maximumLength), juce::dontSendNotification);
}
} // namespace quillsong
