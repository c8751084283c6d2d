/*
 * Supplies the editor's palette as ARGB values, and the ids under which components store their
 * colours. Placement code sets a palette colour under an id, and a control finds it by that id
 * when it paints. The dark partner of a hue, such as darkRed, has the same RGB at alpha 0x16,
 * about 9 % opaque.
 */
#pragma once

#include <juce_graphics/juce_graphics.h>

namespace quillsong
{
namespace Colours
{
inline const juce::Colour background { 0xff2a2a2a };
inline const juce::Colour white { 0xffdcdcdc };
inline const juce::Colour grey { 0xff808080 };
inline const juce::Colour dark { 0xff404040 };
inline const juce::Colour black { 0xff000000 };
inline const juce::Colour red { 0xffe65758 }, darkRed { 0x16e65758 };
inline const juce::Colour orange { 0xfff4824b }, darkOrange { 0x16f4824b };
inline const juce::Colour yellow { 0xffd9e360 }, darkYellow { 0x16d9e360 };
inline const juce::Colour green { 0xff7fee48 }, darkGreen { 0x167fee48 };
inline const juce::Colour blue { 0xff52b4eb }, darkBlue { 0x1652b4eb };
} // namespace Colours

/** What our controls pass to juce::Component::setColour and findColour. */
enum ColourIds
{
    // A component keeps one colour per id, so these values must differ from one another.
    buttonColourId = 0x2000100,
    buttonDownColourId = 0x2000101,
    trackColourId = 0x2000300,
    thumbColourId = 0x2000301,
    activeColourId = 0x2000400,
    inactiveColourId = 0x2000401,
    toggleBackgroundColourId = 0x2000800,
    toggleAccentColourId = 0x2000801
};
} // namespace quillsong
