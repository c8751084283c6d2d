#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// How the slider and the dotted selector read the mouse.
namespace quillsong
{
inline float thumbTravel (const juce::Component& control, float thumbWidth)
{
    const float half = thumbWidth * 0.5f;
    return std::max ((float) control.getWidth() - half, half) - half;
}

/** The normalised value that puts the thumb's centre under the pointer. Past the ends it leaves 0..1. */
inline float pointerPosition (const juce::MouseEvent& event, float thumbWidth)
{
    return (event.position.x - thumbWidth * 0.5f) / thumbTravel (*event.eventComponent, thumbWidth);
}

inline bool isResetClick (const juce::MouseEvent& event)
{
    return event.getNumberOfClicks() > 1 || event.mods.isAltDown();
}
} // namespace quillsong
