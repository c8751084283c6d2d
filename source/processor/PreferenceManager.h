#pragma once

#include <juce_data_structures/juce_data_structures.h>

namespace quillsong
{
/** What is remembered across all projects, in one small file per user. The file is opened at the first use,
    and a damaged one is never overwritten. Message thread only. */
class PreferenceManager
{
public:
    PreferenceManager();

    double getPreference (juce::String key, double defaultValue);

    /** Writes the file at once. */
    void setPreference (juce::String key, double value);

private:
    const juce::String manufacturerName { "Quillsong" }, productName { "Lumora" };
    juce::ApplicationProperties applicationProperties;
};
} // namespace quillsong
