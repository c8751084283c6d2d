/*
 * Works the preset strip at the top of the editor against real preset files: stepping, showing the
 * name, loading, saving and revealing the folder. A click on load or save opens a dialog whose
 * outcome arrives through the message queue, so the tests pump messages or wait before they look
 * at the result. On Windows the system's own dialog is answered by a helper. Elsewhere a second
 * fixture, built on the first, makes JUCE show its own dialogs and operates them directly.
 */
#include "editor/controls/Quillsong_TextButton.h"
#include "support/EditorTest.h"

#if JUCE_WINDOWS
#include "support/WindowsDialog.h"
#endif

namespace
{
constexpr juce::Point<float> name { 260, 25 }, previous { 419, 26 }, next { 444, 26 }, load { 469, 26 },
    save { 494, 26 };

class PresetStrip : public EditorTest
{
protected:
    PresetStrip() { userFolder.createDirectory(); }

    juce::String shownName()
    {
        // The name is refreshed by a message, so it would still be the old one without this.
        pumpMessages();
        return dynamic_cast<quillsong::Quillsong_TextButton&> (*view().getChildComponent (0)).getText();
    }

    const juce::File userFolder = presetFolder.getChildFile ("User");
    const juce::File factoryDefault = write (presetFolder.getChildFile ("Factory/Default.qlp"), presetWithGrains (1));
};
} // namespace

TEST_F (PresetStrip, ArrowsStepOnceAtMouseDown)
{
    write (factoryDefault.getSiblingFile ("Echo.qlp"), presetWithGrains (2));
    write (factoryDefault.getSiblingFile ("Fog.qlp"), presetWithGrains (3));
    EXPECT_EQ (shownName(), "Default");
    EXPECT_EQ (pixel (444, 24).getRed(), 0xdc);

    press (next);
    EXPECT_EQ (value ("Grains"), 2.0f);
    EXPECT_EQ (pixel (444, 24).getRed(), 0x80);

    // The step was taken at the press. If the release stepped as well, the name would be "Fog".
    release (next);
    EXPECT_EQ (shownName(), "Echo");

    // From "Echo" the first click leads to "Default", and the second wraps round to the last
    // preset.
    click (previous);
    click (previous);
    EXPECT_EQ (shownName(), "Fog");
}

TEST_F (PresetStrip, ShowsTheNameFromARestoredProject)
{
    // Backslashes must separate folders on each platform, because a project may come from another
    // system.
    restore (processor, asState (R"(<Quillsong presetPath="D:\Sounds\Cave.qlp"/>)"));
    EXPECT_EQ (shownName(), "Cave");
}

#if JUCE_WINDOWS
TEST_F (PresetStrip, SavingStartsInTheUserFolderWithEitherKindOfSlash)
{
    const auto saved = userFolder.getChildFile ("Default.qlp");

    for (const auto& path : { presets.getPresetPath(), factoryDefault.getFullPathName() })
    {
        // Saving makes the new file the current preset, so each pass has to go back to the factory
        // one.
        presets.setPresetPath (path);
        const WindowsDialog dialog ("Save Preset");
        click (save);

        EXPECT_TRUE (waitUntil ([&] { return presets.getPresetPath() == saved.getFullPathName(); }));
        // Deleting the file keeps the second pass from finding what the first one saved.
        EXPECT_TRUE (saved.existsAsFile() && saved.deleteFile());
        EXPECT_EQ (factoryDefault.loadFileAsString(), presetWithGrains (1));
    }
}
#else
namespace
{
/** Finds no programs but the test's own, so that JUCE shows its own dialogs and no real file browser starts. */
class PresetDialogs : public PresetStrip
{
protected:
    PresetDialogs() { setenv ("PATH", home.getChildFile ("bin").getFullPathName().toRawUTF8(), 1); }
    // The environment belongs to the whole process, so later tests would miss their programs
    // without this.
    ~PresetDialogs() override { setenv ("PATH", usualPath.c_str(), 1); }

    static juce::Component* dialog() { return juce::Component::getCurrentlyModalComponent(); }

    static juce::FileBrowserComponent& browser()
    {
        if (dialog() != nullptr)
            for (auto* content : dialog()->getChildren())
                for (auto* child : content->getChildren())
                    if (auto* found = dynamic_cast<juce::FileBrowserComponent*> (child))
                        return *found;

        // Throwing ends the test with a clear message where a null reference would crash it.
        throw std::runtime_error ("no file dialog is open");
    }

    static void choose (const juce::String& fileName)
    {
        // In a save dialog the typed name decides, so the file need not exist yet. The double
        // click then stands for the OK button.
        browser().setFileName (fileName);
        browser().fileDoubleClicked (browser().getRoot().getChildFile (fileName));
        settle();
    }

    static void cancel()
    {
        dialog()->exitModalState (0);
        settle();
    }

    static void answer (const juce::String& button)
    {
        auto* question = dynamic_cast<juce::AlertWindow*> (dialog());
        // A failed ASSERT leaves only this function, so the calling test carries on after it.
        ASSERT_NE (question, nullptr);
        question->triggerButtonClick (button);
        settle();
    }

    /** A click posts the closing of its dialog, which posts the answer, which may close the dialog below. */
    static void settle()
    {
        for (int hop = 0; hop < 4; ++hop)
            pumpMessages();
    }

    // Members are initialised before the constructor's body runs, so this still reads the PATH
    // from before the change.
    const std::string usualPath = std::getenv ("PATH");
};
} // namespace

TEST_F (PresetDialogs, InstallingGivesThemTheirFoldersAndSparesTheUsersPresets)
{
    const auto install = [] { return std::system (LUMORA_INSTALL_COMMAND); };
    presetFolder.deleteRecursively();
    ASSERT_EQ (install(), 0);
    EXPECT_TRUE (home.getChildFile (".vst3/QuillsongLumora.vst3/Contents/x86_64-linux/QuillsongLumora.so").exists());
    // The installer may bring no preset but this one.
    EXPECT_EQ (presetFolder.findChildFiles (juce::File::findFiles, true), juce::Array { factoryDefault });

    const auto defaults = valuesOf (processor);
    setValues (processor, unusualValues);
    // The current preset is a file that does not exist, so the arrow has no place in the list to
    // step from and must still reach "Default".
    presets.setPresetPath (home.getChildFile ("Gone.qlp").getFullPathName());
    click (next);
    EXPECT_EQ (shownName(), "Default");
    expectValues (processor, defaults);

    setValues (processor, unusualValues);
    click (save);
    choose ("Default.qlp");
    const auto saved = userFolder.getChildFile ("Default.qlp").loadFileAsString();
    // This is the Size from the unusual values, which proves that the file holds the current sound
    // and not a copy of the factory preset.
    EXPECT_TRUE (saved.contains ("333.25"));

    ASSERT_EQ (install(), 0);
    EXPECT_EQ (userFolder.getChildFile ("Default.qlp").loadFileAsString(), saved);
}

TEST_F (PresetDialogs, LoadingStartsWhereTheClickSays)
{
    // The preset lies in the home folder so that a plain click on the name, which starts beside
    // the current preset, differs from the two that start in the preset folder.
    presets.loadPreset (write (home.getChildFile ("Here.qlp"), presetWithGrains (2)));

    for (const auto& [point, keys, folder] :
         { std::tuple { load, 0, presetFolder }, { name, 0, home }, { name, Keys::altModifier, presetFolder } })
    {
        click (point, keys);
        EXPECT_EQ (browser().getRoot(), folder);
        EXPECT_EQ (dialog()->getName(), "Load Preset");
        cancel();
    }

    EXPECT_EQ (shownName(), "Here");
}

TEST_F (PresetDialogs, LoadsAPresetAndWarnsOfAForeignOne)
{
    write (presetFolder.getChildFile ("Ours.qlp"), presetWithGrains (2));
    // This is well-formed XML with the wrong root element, so it is the format check that must
    // refuse it and leave "Ours" in place.
    write (presetFolder.getChildFile ("Theirs.qlp"), "<Other/>");

    click (load);
    choose ("Ours.qlp");
    EXPECT_EQ (value ("Grains"), 2.0f);

    click (load);
    choose ("Theirs.qlp");
    EXPECT_TRUE (takeWarning().contains ("\"Theirs\": incompatible format"));
    EXPECT_EQ (shownName(), "Ours");
}

TEST_F (PresetDialogs, SavingStartsInTheUserFolderAndAddsTheExtension)
{
    userFolder.deleteRecursively(); // as when the plug-in was copied by hand

    // None of these paths lies in the user folder, and only the file's name may be taken from
    // them, whichever slash they use.
    for (const auto& path :
         juce::StringArray { factoryDefault.getFullPathName(), "C:\\Elsewhere\\Default.qlp", "/Elsewhere/Default.qlp" })
    {
        presets.setPresetPath (path);
        click (save);
        EXPECT_EQ (browser().getSelectedFile (0), userFolder.getChildFile ("Default.qlp"));
        cancel();
    }

    click (save);
    // The ".2" must not pass for an extension, or the file would become "Mine v1.qlp".
    choose ("Mine v1.2");
    EXPECT_EQ (shownName(), "Mine v1.2");
    EXPECT_TRUE (userFolder.getChildFile ("Mine v1.2.qlp").existsAsFile());

    click (save);
    choose ("missing/Lost.qlp");
    EXPECT_TRUE (takeWarning().contains ("Unable to save preset \"Lost\""));
}

TEST_F (PresetDialogs, SavingNeverReplacesAFileWithoutAsking)
{
    for (const auto* typed : { "Old.qlp", "Old" })
    {
        // Overwriting destroys the content, so each name starts with a fresh file. Cancel comes
        // first because it leaves the file for the second button.
        const auto file = write (userFolder.getChildFile ("Old.qlp"), "precious");

        for (const juce::String button : { "Cancel", "Overwrite" })
        {
            // The dialog closes without a question of its own, as zenity does for "Old.qlp ", which JUCE then trims.
            click (save);
            browser().setFileName (typed);
            dialog()->exitModalState (1);
            settle();

            answer (button);
            EXPECT_EQ (file.loadFileAsString() == "precious", button == "Cancel") << typed;
        }
    }
}

TEST_F (PresetDialogs, AWarningOutlivesAnotherEditor)
{
    presets.savePreset (home.getChildFile ("missing/Lost.qlp"));
    // The fixture's own editor stays open, so this is not the last one to close and the warning
    // has to remain.
    delete processor.createEditor();
    EXPECT_TRUE (takeWarning().contains ("Unable to save"));
}

TEST_F (PresetDialogs, CloseWithTheEditor)
{
    const auto file = write (userFolder.getChildFile ("Old.qlp"), "precious");
    const std::unique_ptr<juce::Component> another (processor.createEditor()); // the last would close any box

    click (load);
    openEditor();
    EXPECT_EQ (dialog(), nullptr);

    for (const auto* typed : { "Old.qlp", "Old" })
    {
        click (save);
        choose (typed);
        // The question about replacing the file is open at this point. Closing the editor must
        // take it away, and no answer has to count as a no.
        ASSERT_NE (dialog(), nullptr);
        openEditor();
        EXPECT_EQ (dialog(), nullptr);
    }

    EXPECT_EQ (file.loadFileAsString(), "precious");
}

TEST_F (PresetDialogs, RevealingHandsTheFolderOverWithoutAShell)
{
    // A shell would run the part in $( ), go to the home folder and create "marker" there. The
    // folder's name must arrive as plain text instead.
    const auto opened = home.getChildFile ("opened"), folder = home.getChildFile ("pack $(cd; : >marker)");
    // This stands in for the file browser and writes down its argument. It uses only what sh has
    // built in, since PATH holds no other programs.
    write (home.getChildFile ("bin/xdg-open"), "#!/bin/sh\nprintf %s \"$1\" >~/opened").setExecutePermission (true);
    presets.loadPreset (write (folder.getChildFile ("a.qlp"), presetWithGrains (2)));

    click (name, Keys::commandModifier | Keys::altModifier);

    // The shell creates the file before printf fills it, so waiting for mere existence could read
    // it empty.
    ASSERT_TRUE (waitUntil ([&] { return opened.getSize() > 0; }));
    EXPECT_EQ (opened.loadFileAsString(), folder.getFullPathName());
    EXPECT_FALSE (home.getChildFile ("marker").exists());
    EXPECT_EQ (dialog(), nullptr);
}
#endif
