/*
 * Flips a two-state parameter at mouse down and draws the state that the parameter reports back.
 * The press opens the gesture and writes the opposite of the stored state; the release only closes
 * the gesture. parameterChanged stores the new state and asks for the repaint.
 */
#include "Quillsong_ToggleButton.h"

#include "editor/Quillsong_Colours.h"

namespace quillsong
{
Quillsong_ToggleButton::Quillsong_ToggleButton (juce::AudioProcessorValueTreeState& state, juce::String parameterID)
    : attachment (state, parameterID)
{
    setColour (toggleBackgroundColourId, Colours::grey);
    setColour (toggleAccentColourId, Colours::white);
    attachment.setListener (this);
}

void Quillsong_ToggleButton::mouseDown (const juce::MouseEvent&)
{
    attachment.sendBeginGesture();
    // setValue takes a normalised value, which for a switch is the same 0 or 1 that
    // parameterChanged stored.
    attachment.setValue (value == 0.0f ? 1.0f : 0.0f);
}

void Quillsong_ToggleButton::mouseUp (const juce::MouseEvent&)
{
    attachment.sendEndGesture();
}

void Quillsong_ToggleButton::paint (juce::Graphics& g)
{
    const auto pill = getLocalBounds().toFloat(), inside = pill.reduced (2.0f);
    const auto accent = findColour (toggleAccentColourId), background = findColour (toggleBackgroundColourId);
    const bool isOn = (int) value != 0;

    g.setColour (accent);
    g.fillRoundedRectangle (pill, pill.getHeight() * 0.5f);

    // When off, covering all but a rim 2 units wide leaves a ring in the accent colour.
    if (! isOn)
    {
        g.setColour (background);
        g.fillRoundedRectangle (inside, inside.getHeight() * 0.5f);
    }

    g.setColour (isOn ? background : accent);
    g.setFont (fonts->toggle);
    g.drawText (text, pill.translated (0.0f, -1.0f), juce::Justification::centred, true);
}

void Quillsong_ToggleButton::parameterChanged (juce::RangedAudioParameter*, float newValue)
{
    value = newValue;
    repaint();
}
} // namespace quillsong
