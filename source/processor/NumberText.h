#pragma once

#include <juce_core/juce_core.h>

// Numbers as text, the same under any locale. JUCE's own conversions follow the global locale, which is the host's,
// and write "2,000.0" or "0,5", which it then cannot read back. Any thread but the audio thread.
namespace quillsong
{
/** With no decimals asked for, this gives up to six significant digits. */
juce::String decimal (double value, int decimals);

/** A finite number in the form that JUCE's documents hold: "2000.0", "0.1000000014901161", "2.5e-7". */
juce::String writeNumber (double value);

/** The number at the start of a typed or stored text, or 0 without one. It can be NaN or infinite. */
float readNumber (const juce::String& text);
} // namespace quillsong
