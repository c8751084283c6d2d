#pragma once

#include <juce_core/juce_core.h>

// Where each operating system keeps things, and how it shows them.
namespace quillsong::platform
{
enum class System
{
    Windows,
    MacOS,
    Linux
};

#if JUCE_WINDOWS
constexpr auto thisSystem = System::Windows;
#elif JUCE_MAC
constexpr auto thisSystem = System::MacOS;
#else
constexpr auto thisSystem = System::Linux;
#endif

/** On Linux the name that was typed is not yet the file's: no dialog adds the extension, and JUCE trims off spaces. */
constexpr bool saveDialogKnowsFinalName = thisSystem != System::Linux;

/** Safe to call during static initialisation. */
juce::String presetFolder (const juce::String& maker, const juce::String& product, System = thisSystem);

/** In the form that juce::PropertiesFile::Options::folderName takes. */
juce::String preferencesFolder (const juce::String& maker, const juce::String& product, System = thisSystem);

/** False for a relative path, and for one that a project brought along from another kind of system. */
bool isFullPath (const juce::String& path, System = thisSystem);

/** The files directly in a folder, less those whose names a juce::String cannot hold. */
juce::Array<juce::File> filesIn (const juce::File& folder);

/** Shows a file in the system's file browser. Message thread only. */
void reveal (const juce::File&);
} // namespace quillsong::platform
