#pragma once

#include <juce_core/juce_core.h>

// Presets and projects get passed around, and a crafted document can crash or hang JUCE's parser.
// These readers give null for such a document, as for any malformed one, and never open a file that it names.
// The result holds elements and attributes only. Any thread but the audio thread.
namespace quillsong
{
/** What becomes of a well-formed document that is far larger than any of ours. */
enum class IfTooLarge
{
    refuse,
    giveRootAlone
};

std::unique_ptr<juce::XmlElement> readXmlFromFile (const juce::File&, IfTooLarge);

/** Reads the bytes that juce::AudioProcessor::copyXmlToBinary writes. */
std::unique_ptr<juce::XmlElement> readXmlFromState (const void* data, int sizeInBytes);

/** Whether readXmlFromState would accept this document. */
bool canBeReadBack (const juce::XmlElement&);

/** Replaces the file only with a complete document: JUCE alone takes a write that was cut short for a success. */
bool writeXmlToFile (const juce::XmlElement&, const juce::File&);
} // namespace quillsong
