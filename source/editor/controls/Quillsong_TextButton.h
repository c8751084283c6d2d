#pragma once

#include "editor/Quillsong_Fonts.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace quillsong
{
/** A button that is one line of text and fires at mouse down. Message thread only. */
class Quillsong_TextButton : public juce::TextButton
{
public:
    Quillsong_TextButton();

    void setText (juce::String newText);
    const juce::String& getText() const { return text; }

    void paint (juce::Graphics&) override;

private:
    SharedFonts fonts;
    juce::String text;
};
} // namespace quillsong
