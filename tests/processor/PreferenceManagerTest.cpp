#include "support/PluginTest.h"

namespace
{
juce::String settings (const juce::String& name, const juce::String& value)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n<PROPERTIES>\r\n  <VALUE name=" + name.quoted()
           + " val=" + value.quoted() + "/>\r\n</PROPERTIES>\r\n";
}

double storedScale()
{
    return quillsong::PreferenceManager().getPreference ("EditorScale", 1.0);
}
} // namespace

using PreferenceManager = PluginTest;

TEST_F (PreferenceManager, WritesNothingUntilAskedAndThenAtOnce)
{
    EXPECT_EQ (storedScale(), 1.0);
    EXPECT_EQ (home.getNumberOfChildFiles (juce::File::findFilesAndDirectories), 0);
    EXPECT_FALSE (preferencesFile.exists());

    processor.getPreferenceManager().setPreference ("EditorScale", 1.5);
    EXPECT_EQ (preferencesFile.loadFileAsString(), settings ("EditorScale", "1.5"));
}

TEST_F (PreferenceManager, ReadsAKeyOnlyInItsExactSpelling)
{
    write (preferencesFile, settings ("EditorScale", "1.37"));
    EXPECT_DOUBLE_EQ (storedScale(), 1.37);

    write (preferencesFile, settings ("editorscale", "1.37"));
    EXPECT_EQ (storedScale(), 1.0);
}

TEST_F (PreferenceManager, NeverOverwritesADamagedFile)
{
    write (preferencesFile, "<PROPERTIES><VAL");
    quillsong::PreferenceManager().setPreference ("EditorScale", 1.5);

    EXPECT_EQ (storedScale(), 1.0);
    EXPECT_EQ (preferencesFile.loadFileAsString(), "<PROPERTIES><VAL");
}

#if JUCE_WINDOWS
TEST_F (PreferenceManager, FallsBackToTheFileForAllUsersAndNeverWritesIt)
{
    const auto allUsers =
        write ({ "C:\\ProgramData\\Quillsong\\Lumora\\Lumora.settings" }, settings ("EditorScale", "1.25"));
    EXPECT_EQ (storedScale(), 1.25);

    quillsong::PreferenceManager().setPreference ("EditorScale", 1.5);
    EXPECT_EQ (storedScale(), 1.5);
    EXPECT_EQ (allUsers.loadFileAsString(), settings ("EditorScale", "1.25"));
    allUsers.deleteFile();
}
#endif
