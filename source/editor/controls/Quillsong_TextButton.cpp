/*
 * Paints one centred line of text in place of the base button's look, in a colour that shows
 * whether the mouse is down.
 */
#include "Quillsong_TextButton.h"

#include "editor/Quillsong_Colours.h"

namespace quillsong
{
Quillsong_TextButton::Quillsong_TextButton() : TextButton ("Text")
{
    setTriggeredOnMouseDown (true);
    // Qualified, or the base's own buttonColourId would be found instead.
    setColour (quillsong::buttonColourId, Colours::white);
    setColour (quillsong::buttonDownColourId, Colours::grey);
}

void Quillsong_TextButton::setText (juce::String newText)
{
    // Kept apart from the base's button text, which paint never reads.
    text = std::move (newText);
    repaint();
}

void Quillsong_TextButton::paint (juce::Graphics& g)
{
    g.setColour (findColour (isMouseButtonDown() ? quillsong::buttonDownColourId : quillsong::buttonColourId));
    g.setFont (fonts->title);
    g.drawText (text, getLocalBounds().toFloat(), juce::Justification::centred, true);
}
} // namespace quillsong
