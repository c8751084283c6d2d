/*
 * Creates one typeface from the font data embedded in the binary, and derives each size from base,
 * which therefore has to be initialised first.
 */
#include "Quillsong_Fonts.h"

#include <BinaryData.h>

namespace quillsong
{
Fonts::Fonts()
    : base (
        juce::Typeface::createSystemTypefaceFor (BinaryData::OpenSansRegular_ttf, BinaryData::OpenSansRegular_ttfSize)),
      label (base.withPointHeight (13.0f)),
      toggle (base.withPointHeight (12.0f)),
      title (base.withPointHeight (13.0f)),
      group (base.withPointHeight (16.0f))
{
}
} // namespace quillsong
