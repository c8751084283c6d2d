#pragma once

#include <juce_data_structures/juce_data_structures.h>

#include <optional>

namespace quillsong
{
/** What is remembered across all projects, in one small file per user. The file is opened at the first use,
    and a damaged one is never overwritten. Message thread only. */
class PreferenceManager
{
public:
    PreferenceManager();
    ~PreferenceManager() { saveIfNeeded(); }

    double getPreference (juce::String key, double defaultValue);

    /** Writes the file at once. A write that fails is tried again at the next call, and at destruction. */
    void setPreference (juce::String key, double value);

private:
    /** False if the user's file is damaged. */
    bool open();
    void saveIfNeeded();

    const juce::String manufacturerName { "Quillsong" }, productName { "Lumora" };
    juce::PropertiesFile::Options options;
    juce::PropertySet commonSettings, userSettings;
    std::optional<bool> isValid; // unknown until the first use
    bool needsSaving = false;

    JUCE_DECLARE_NON_COPYABLE (PreferenceManager)
};
} // namespace quillsong
