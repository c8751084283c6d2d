#pragma once

#include <juce_events/juce_events.h>

#include <gtest/gtest.h>

/** A test with a home of its own, in which presets and preferences start out empty. */
class SandboxTest : public testing::Test
{
protected:
    SandboxTest();
    ~SandboxTest() override;

    /** Creates the folders on the way. */
    static juce::File write (const juce::File&, const juce::String& text);

    const juce::File home, presetFolder, preferencesFile;
};

/** Lets the message thread deliver what is waiting. */
void pumpMessages();

/** Pumps messages until the condition holds, and gives false if it never does. */
bool waitUntil (const std::function<bool()>& condition);

namespace juce
{
inline void PrintTo (const String& text, std::ostream* stream)
{
    *stream << text.quoted();
}

inline void PrintTo (const File& file, std::ostream* stream)
{
    *stream << file.getFullPathName();
}
} // namespace juce
