/*
 * Tests saving, loading and stepping through presets on real files in a temporary home folder.
 * Stepping starts from the current preset path and looks at the folder that holds it, so most
 * tests first set or load a path there. Failures have to leave path, values and files as they
 * were, and are told by a warning that the tests collect.
 */
#include "support/PluginTest.h"

#if JUCE_LINUX
#include "support/FullDisk.h"

#include <filesystem>
#endif

using PresetManager = PluginTest;

TEST_F (PresetManager, SavesValuesSetJustBeforeAndLoadsThemBack)
{
    // The name has no .qlp ending. The path is kept as given, and the preset name loses only what
    // follows the last dot.
    const auto file = home.getChildFile (juce::CharPointer_UTF8 ("My.Pr\xc3\xa9set"));
    setValues (processor, unusualValues);
    presets.savePreset (file);
    EXPECT_EQ (presets.getPresetPath(), file.getFullPathName());

    // A second processor starts from the defaults, so its values can only come from the file.
    Processor other;
    other.getPresetManager().loadPreset (file);
    expectValues (other, unusualValues);
    EXPECT_EQ (other.getPresetManager().getPresetPath(), file.getFullPathName());
    EXPECT_EQ (other.getPresetManager().getPresetName(), "My");
}

TEST_F (PresetManager, WritesTheFileFormatOfTheFactoryDefault)
{
    const juce::File factoryDefault (juce::CharPointer_UTF8 (LUMORA_DEFAULT_PRESET));
    const auto defaults = valuesOf (processor);
    setValues (processor, unusualValues);
    // Loaded over unusual values, so each default has to come out of the file.
    presets.loadPreset (factoryDefault);
    expectValues (processor, defaults);

    // The cubic curves round their values, so these two are held to exact ones.
    setValues (processor, { { "Rate", 20 }, { "Filter", 20 } });
    const auto file = write (home.getChildFile ("a.qlp"), "to be replaced");
    presets.savePreset (file);

    // The file has to match the shipped one byte for byte, apart from the two values set above.
    EXPECT_EQ (file.loadFileAsString(), factoryDefault.loadFileAsString()
                                            .replace (R"("Rate" value="1.0")", R"("Rate" value="20.0")")
                                            .replace (R"("Filter" value="2000.0")", R"("Filter" value="20.0")"));
}

TEST_F (PresetManager, WarnsOfAForeignPresetAndMeetsItAgain)
{
    presets.loadPreset (write (home.getChildFile ("a.qlp"), presetWithGrains (1)));

    const auto ours = presetWithGrains (2);
    const auto manyTags = juce::String::repeatedString ("<Step level='0.5'/>", 4000);
    const auto longValue = juce::String::repeatedString ("&lt;", 100000);

    // The first three differ from a preset of ours only in the case of one word. The others are
    // large, with thousands of tags or a very long value, and still have to be told as foreign and
    // not as unreadable.
    for (const auto& theirs : juce::StringArray {
             ours.replace ("Quillsong", "quillsong"), ours.replace ("Lumora", "lumora"),
             ours.replace ("product", "Product"), "<Other>" + manyTags + "</Other>",
             "<Quillsong product='Other'>" + manyTags + "</Quillsong>", "<Other data='" + longValue + "'/>" })
    {
        SCOPED_TRACE (theirs.substring (0, 40));
        write (home.getChildFile ("b.qlp"), theirs);
        // The folder holds a and b only. As b is refused, a stays current, so each round steps
        // onto b again.
        presets.loadNextPreset();

        EXPECT_EQ (takeWarning(), "Quillsong Lumora. Unable to read data from preset \"b\": incompatible format. "
                                  "Please remove this file from the preset folder.");
        EXPECT_EQ (presets.getPresetName(), "a");
        EXPECT_EQ (value ("Grains"), 1.0f);
    }
}

TEST_F (PresetManager, WarnsWhenASaveFails)
{
    const auto folder = home.getChildFile ("Folder.qlp");
    folder.createDirectory();

    // One file lies in a folder that does not exist, the other name is taken by a folder.
    for (const auto& file : { home.getChildFile ("missing/Lost.qlp"), folder })
    {
        presets.savePreset (file);

        EXPECT_EQ (takeWarning(), "Quillsong Lumora. Unable to save preset "
                                      + file.getFileNameWithoutExtension().quoted()
                                      + ": the file could not be written.");
        // A save that failed must not become the current preset.
        EXPECT_EQ (presets.getPresetName(), "Default");
    }
}

#if JUCE_LINUX
TEST_F (PresetManager, ASaveThatIsCutShortKeepsTheOldFile)
{
    const auto file = write (home.getChildFile ("Old.qlp"), presetWithGrains (5));
    withFullDisk ([&] { presets.savePreset (file); });

    EXPECT_TRUE (takeWarning().contains ("Unable to save"));
    EXPECT_EQ (file.loadFileAsString(), presetWithGrains (5));
    // A partly written temporary file would be counted here too.
    EXPECT_EQ (home.getNumberOfChildFiles (juce::File::findFiles), 1);
}

TEST_F (PresetManager, StepsPastNamesThatDifferInCaseAlone)
{
    for (const auto* name : { "a.qlp", "A.qlp", "b.qlp" })
        presets.loadPreset (write (home.getChildFile (name), presetWithGrains (1)));

    // Three steps from b go round all three files. If a and A were taken for the same name, the
    // stepping could get stuck between them.
    for (int step = 0; step < 3; ++step)
        presets.loadNextPreset();

    EXPECT_EQ (presets.getPresetName(), "b");
}

TEST_F (PresetManager, StepsPastNamesThatAreNotUtf8)
{
    const auto first = write (home.getChildFile ("pack/a.qlp"), presetWithGrains (1));
    const std::filesystem::path folder = first.getParentDirectory().getFullPathName().toStdString();

    // Only two of these names are valid UTF-8 and end in .qlp. Copying through std::filesystem
    // keeps the bytes of the others as they are.
    for (const auto* name :
         { "\xc0 la carte et bien plus encore.qlp", "\340aaaaaaaaaa", "caf\xe9", "caf\xe9.qlp", "\xc0\x80 overlong.qlp",
           "\xe0\x81\xa1.qlp", "\xf5\x80\x80\x80.qlp", "caf\xc3\xa9.qlp", "~\xf0\x9f\x8e\xb5.qlp" })
        std::filesystem::copy (folder / "a.qlp", folder / name);

    presets.loadPreset (first);

    // From a, the steps meet the two valid names and then wrap round to a.
    for (const auto* expected : { "caf\xc3\xa9", "~\xf0\x9f\x8e\xb5", "a" })
    {
        presets.loadNextPreset();
        EXPECT_EQ (presets.getPresetName(), juce::String::fromUTF8 (expected));
    }

    std::filesystem::remove_all (folder); // JUCE could not
}
#endif

TEST_F (PresetManager, StepsThroughItsFolderInOrderAndWraps)
{
    const auto folder = home.getChildFile ("drums;keys");
    int grains = 0;

    // The number of grains tells the files apart, from 1 for .hidden.qlp to 7 for z.qlp. Files 6
    // and 7 must not turn up: one has another ending, the other lies in a subfolder that is itself
    // named like a preset.
    for (const auto* name :
         { ".hidden.qlp", "bright.qlp", "Dark.QLP", "Preset 10.qlp", "Preset 2.qlp", "x.txt", "y.qlp/z.qlp" })
        write (folder.getChildFile (name), presetWithGrains (++grains));

    // Matches Dark.QLP in spite of its case, so the next step is file 4. Names sort without regard
    // to case and character by character, which puts "Preset 10" before "Preset 2".
    presets.setPresetPath (folder.getChildFile ("DARK.qlp").getFullPathName());

    for (const float expected : { 4.0f, 5.0f, 1.0f, 2.0f, 3.0f })
    {
        presets.loadNextPreset();
        EXPECT_EQ (value ("Grains"), expected);
    }

    for (const float expected : { 2.0f, 1.0f, 5.0f })
    {
        presets.loadPreviousPreset();
        EXPECT_EQ (value ("Grains"), expected);
    }
}

TEST_F (PresetManager, FallsBackToTheDefaultFromAPresetThatIsNotThere)
{
    const auto factoryDefault = write (presetFolder.getChildFile ("Factory/Default.qlp"), presetWithGrains (9));
    // A neighbour in the folder of the first path. It must not be picked in place of the default.
    write (home.getChildFile ("Other.qlp"), presetWithGrains (2));

    for (const auto& path :
         juce::StringArray { home.getChildFile ("Far.Away.qlp").getFullPathName(), "Far.Away.qlp",
                             "Q:\\Users\\me\\Far.Away.qlp", "/Library/Audio/Far.Away.qlp", "\\Far.Away.qlp" })
    {
        restore (processor,
                 asState (("<Quillsong presetPath=" + path.quoted() + "><Parameters/></Quillsong>").toStdString()));
        // The path is kept as it was written, even one from another system, and the name is found
        // behind either kind of slash.
        EXPECT_EQ (presets.getPresetPath(), path);
        EXPECT_EQ (presets.getPresetName(), "Far.Away");

        presets.loadNextPreset();
        EXPECT_EQ (presets.getPresetFile(), factoryDefault);
        EXPECT_EQ (value ("Grains"), 9.0f);
    }
}
