#pragma once

#include "editor/Quillsong_Colours.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace quillsong
{
/** A button that shows one of six icons and fires at mouse down. Message thread only. */
class Quillsong_ShapeButton : public juce::TextButton
{
public:
    enum Shape
    {
        shrink,
        grow,
        previous,
        next,
        save,
        load
    };

    /** The width and height for which the icons are drawn. */
    static constexpr int side = 20;

    Quillsong_ShapeButton();

    void setShape (int newShape);
    void paint (juce::Graphics&) override;

private:
    juce::Path createIcon() const;

    int shape = shrink;
};
} // namespace quillsong
