/*
 * Checks where presets and preferences live on each system, and that Linux honours the XDG
 * variables.
 */
#include "processor/Quillsong_Constants.h"
#include "support/PluginTest.h"

using namespace quillsong;
using platform::System;
using Platform = PluginTest;

TEST_F (Platform, EachSystemHasItsFolders)
{
    // The system is passed in, so the Windows and macOS paths can be checked on whichever system
    // runs the test.
    EXPECT_EQ (platform::presetFolder (kManufacturer, kProductName, System::Windows),
               "C:/Program Files/Common Files/Quillsong/Lumora/Presets");
    EXPECT_EQ (platform::presetFolder (kManufacturer, kProductName, System::MacOS),
               "/Library/Audio/Presets/Quillsong/Lumora");
    EXPECT_EQ (platform::preferencesFolder (kManufacturer, kProductName, System::MacOS), "Quillsong/Lumora/");

    EXPECT_EQ (presets.getPresetPath(),
               presetFolder.getFullPathName().replaceCharacter ('\\', '/') + "/Factory/Default.qlp");
}

#if JUCE_LINUX
TEST_F (Platform, LinuxFollowsXdgFoldersThatAreAbsolute)
{
    setenv ("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ (platform::presetFolder (kManufacturer, kProductName), "/data/Quillsong/Lumora/Presets");

    // A relative path does not count, and the usual folder is used instead.
    setenv ("XDG_DATA_HOME", "data", 1);
    EXPECT_EQ (platform::presetFolder (kManufacturer, kProductName), presetFolder.getFullPathName());

    setenv ("XDG_CONFIG_HOME", home.getChildFile ("elsewhere").getFullPathName().toRawUTF8(), 1);
    PreferenceManager().setPreference ("EditorScale", 1.5);
    EXPECT_TRUE (home.getChildFile ("elsewhere/Quillsong/Lumora/Lumora.settings").existsAsFile());

    // The environment belongs to the whole process, so later tests would see these values too.
    unsetenv ("XDG_DATA_HOME");
    unsetenv ("XDG_CONFIG_HOME");
}
#endif
