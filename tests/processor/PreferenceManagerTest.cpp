/*
 * Tests the small settings file through short-lived managers, so that what they read comes from
 * disk and not from memory. The cases cover when it is written, what is left untouched, and which
 * formats can be read.
 */
#include "support/PluginTest.h"

#if JUCE_LINUX
#include "support/FullDisk.h"
#endif

namespace
{
// The exact bytes of a settings file with one value, line ends included. It serves as input and as
// expected output.
juce::String settings (const juce::String& name, const juce::String& value)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n<PROPERTIES>\r\n  <VALUE name=" + name.quoted()
           + " val=" + value.quoted() + "/>\r\n</PROPERTIES>\r\n";
}

// The fallback of 1.0 shows that nothing usable was stored.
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
    // Well-formed but nested 200000 deep, so the right root alone does not make a file usable.
    const auto nested = juce::String::repeatedString ("<a>", 200000) + juce::String::repeatedString ("</a>", 200000);

    for (const auto& damaged :
         juce::StringArray { "<PROPERTIES><VAL", "<Other/>", "<PROPERTIES>" + nested + "</PROPERTIES>" })
    {
        write (preferencesFile, damaged);
        quillsong::PreferenceManager().setPreference ("EditorScale", 1.5);

        EXPECT_EQ (storedScale(), 1.0);
        // Compared as a bool, so that a failure prints twenty characters and not the whole file.
        EXPECT_TRUE (preferencesFile.loadFileAsString() == damaged) << damaged.substring (0, 20);
    }
}

TEST_F (PreferenceManager, ReadsJucesBinaryFormatsAndLeavesAnUnchangedFileAlone)
{
    for (const auto format : { juce::PropertiesFile::storeAsBinary, juce::PropertiesFile::storeAsCompressedBinary })
    {
        juce::PropertiesFile::Options options;
        options.storageFormat = format;
        preferencesFile.deleteFile();
        // The temporary object saves the file as it is destroyed, at the end of this statement.
        juce::PropertiesFile (preferencesFile, options).setValue ("EditorScale", 1.25);
        const auto size = preferencesFile.getSize();
        EXPECT_EQ (storedScale(), 1.25);

        quillsong::PreferenceManager().setPreference ("EditorScale", 1.25);
        // Writing it anew as XML would change the size, so an equal size shows that the same value
        // caused no write.
        EXPECT_EQ (preferencesFile.getSize(), size);
    }
}

#if JUCE_LINUX
TEST_F (PreferenceManager, AWriteThatIsCutShortKeepsTheOldFileAndIsMadeUpFor)
{
    write (preferencesFile, settings ("EditorScale", "1.25"));

    {
        // This manager keeps the value that it failed to write. It has saved it by the end of the
        // block, when the disk has room again.
        quillsong::PreferenceManager preferences;
        withFullDisk ([&] { preferences.setPreference ("EditorScale", 1.5); });
        // Read through another manager, so this is what the file holds.
        EXPECT_EQ (storedScale(), 1.25);
    }

    EXPECT_EQ (storedScale(), 1.5);
}
#endif

#if JUCE_WINDOWS
TEST_F (PreferenceManager, FallsBackToTheFileForAllUsersAndNeverWritesIt)
{
    const auto allUsers =
        write ({ "C:\\ProgramData\\Quillsong\\Lumora\\Lumora.settings" }, settings ("EditorScale", "1.25"));
    EXPECT_EQ (storedScale(), 1.25);

    quillsong::PreferenceManager().setPreference ("EditorScale", 1.5);
    EXPECT_EQ (storedScale(), 1.5);
    // The new value went to the user's own file, which from then on comes first.
    EXPECT_EQ (allUsers.loadFileAsString(), settings ("EditorScale", "1.25"));
    allUsers.deleteFile();
}
#endif
