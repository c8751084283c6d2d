#pragma once

#include <juce_core/juce_core.h>

// Presets and projects get passed around, and a crafted document can crash or hang JUCE's parser.
// These readers give null for such a document, as for any malformed one, and never open a file that it names.
// The result holds elements and attributes only. Any thread but the audio thread.
namespace quillsong
{
std::unique_ptr<juce::XmlElement> readXmlFromFile (const juce::File&);

/** Reads the bytes that juce::AudioProcessor::copyXmlToBinary writes. */
std::unique_ptr<juce::XmlElement> readXmlFromState (const void* data, int sizeInBytes);
} // namespace quillsong
