#pragma once

#include <juce_graphics/juce_graphics.h>

namespace quillsong
{
/** The editor's fonts, all from the embedded typeface. Message thread only. */
struct Fonts
{
    Fonts();

    const juce::Font base, label, toggle, title, group;
};

/** All open editors share one set, which goes with the last of them.
    Global fonts would be made before JUCE is ready, and outlive it. */
using SharedFonts = juce::SharedResourcePointer<Fonts>;
} // namespace quillsong
