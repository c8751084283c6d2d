// The built VST3, seen from outside through a host.

#include "Host.h"
#include "support/Sandbox.h"

#if JUCE_WINDOWS
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace
{
// The library is declared before the host, so it is initialised first and shut down last, and the
// plug-in never outlives it.
class Module : public SandboxTest
{
protected:
    juce::ScopedJuceInitialiser_GUI library;
    Host host;
};

using Lifetime = SandboxTest;

// Half a second of a mono sine at 48 kHz. The tests count on its 24000 samples to know where the
// tail begins.
juce::AudioBuffer<float> tone()
{
    juce::AudioBuffer<float> samples (1, 24000);

    for (int i = 0; i < samples.getNumSamples(); ++i)
        samples.setSample (0, i, 0.25f * std::sin (0.05f * (float) i));

    return samples;
}

// Asks the system loader whether the module is in this process, without loading it by asking.
bool isModuleLoaded()
{
#if JUCE_WINDOWS
    return GetModuleHandleW (L"QuillsongLumora.vst3") != nullptr;
#else
    const auto library = Host::moduleFile().findChildFiles (juce::File::findFiles, true, "*.so").getFirst();
    // RTLD_NOLOAD gives a handle only if the library is loaded already. That handle counts as one
    // more reference, which dlclose gives back on the next line. Without this the check itself
    // would keep the module loaded.
    void* handle = dlopen (library.getFullPathName().toRawUTF8(), RTLD_NOW | RTLD_NOLOAD);
    return handle != nullptr && dlclose (handle) == 0;
#endif
}

#if JUCE_LINUX
// Returns void because the fatal assertions need it. They leave this function only, so the calling
// test goes on.
void xdotool (const juce::String& commands)
{
    juce::ChildProcess process;
    ASSERT_TRUE (process.start ("xdotool " + commands));
    ASSERT_TRUE (waitUntil ([&] { return ! process.isRunning(); }));
}

// Turns a point in the window's content into a command with screen coordinates. The spaces at both
// ends let callers join it to further commands.
juce::String moveTo (juce::DocumentWindow& window, int x, int y)
{
    const auto point = window.getContentComponent()->localPointToGlobal (juce::Point { x, y });
    return " mousemove " + juce::String (point.x) + " " + juce::String (point.y) + " sleep 0.1 ";
}

bool hasWindow (const juce::String& title)
{
    return std::system (("xdotool search --onlyvisible --name '" + title + "' >/dev/null 2>&1").toRawUTF8()) == 0;
}

/** Clicks again if need be, since nothing tells when the plug-in's window is ready for the mouse. */
bool clickUntilWindowShows (juce::DocumentWindow& window, int x, int y, const juce::String& title)
{
    for (int tries = 0; tries < 30 && ! hasWindow (title); ++tries)
        xdotool (moveTo (window, x, y) + "click 1 sleep 0.3");

    return hasWindow (title);
}
#endif
} // namespace

TEST_F (Module, ShowsItsIdentityAndParametersAndWritesNothing)
{
    auto& plugin = host.plugin();
    const auto description = plugin.getPluginDescription();
    plugin.prepareToPlay (48000.0, Host::blockSize);

    EXPECT_EQ (Host::moduleFile().getFileName(), "QuillsongLumora.vst3");
    EXPECT_EQ (description.name, "Lumora");
    EXPECT_EQ (description.manufacturerName, "Quillsong");
    EXPECT_EQ (description.version, "1.1.3");
    EXPECT_EQ (description.category, "Fx|Reverb");
    EXPECT_EQ (plugin.getTailLengthSeconds(), 300.0);
    EXPECT_FALSE (plugin.acceptsMidi() || plugin.producesMidi());

    // One string holds names, order and default texts together. The host sees seventeen
    // parameters: the processor's sixteen, then Bypass.
    juce::String shown;

    for (const auto* parameter : plugin.getParameters())
        shown << parameter->getName (100) << "=" << parameter->getCurrentValueAsText() << ",";

    EXPECT_EQ (shown, "Grains=32,Size=200 ms,Speed=+ 1.00 x FWD,Detune=0.0 %,High Density=On,High Quality=On,"
                      "Rate=1.00 Hz,Depth=0.0 %,Filter=2.0 kHz,Filter Type=Bypass,Feedback=50.0 %,Freeze=Off,"
                      "Stereo Link=Off,Input=100.0 %,Send=100.0 %,Return=25.0 %,Bypass=Off,");

    EXPECT_EQ (home.getNumberOfChildFiles (juce::File::findFilesAndDirectories), 0);
    EXPECT_FALSE (preferencesFile.exists() || presetFolder.exists());
}

TEST_F (Module, AddsATailUnlessReturnIsDown)
{
    const auto input = tone();
    // The tone ends at sample 24000, so this second of sound, from sample 48000 on, holds nothing
    // but tail.
    EXPECT_GT (host.render (input, 48000.0, 1.5).getRMSLevel (1, 48000, 48000), 0.01f);

    host.set ("Return", "0");
    const auto dry = host.render (input, 48000.0, 1.5);
    // The mono input has to arrive on the second channel bit for bit, and the silence after it has
    // to be exact.
    EXPECT_TRUE (std::equal (input.getReadPointer (0), input.getReadPointer (0) + 24000, dry.getReadPointer (1)));
    EXPECT_EQ (dry.getMagnitude (24000, 72000), 0.0f);
}

TEST_F (Module, StateCarriesAChangeMadeJustBeforeSaving)
{
    host.set ("Filter", "4.5 kHz");
    host.render (tone(), 48000.0, 0.0);
    juce::MemoryBlock state;
    host.plugin().getStateInformation (state);

    // A second instance gets nothing but the saved bytes, so the filter value can only come from
    // them.
    Host reopened;
    reopened.plugin().setStateInformation (state.getData(), (int) state.getSize());
    EXPECT_EQ (reopened.parameter ("Filter").getCurrentValueAsText(), "4.5 kHz");
}

#if JUCE_LINUX
TEST_F (Module, ARealDragOnASliderReachesTheHost)
{
    const auto window = host.openEditor();
    auto& size = host.parameter ("Size");

    // Repeats the drag only while the value is untouched, since a second drag would add to the
    // first. The 80 pixels to the right raise 200 ms by 75 ms to 275 ms.
    for (int tries = 0; tries < 30 && size.getCurrentValueAsText() == "200 ms"; ++tries)
        xdotool (moveTo (*window, 300, 306) + "mousedown 1" + moveTo (*window, 380, 306) + "mouseup 1 sleep 0.1");

    EXPECT_TRUE (waitUntil ([&] { return size.getCurrentValueAsText() == "275 ms"; })) << size.getCurrentValueAsText();
}
#endif

// This says most in a debug build, where JUCE asserts and reports leaks as the module unloads.
TEST_F (Lifetime, TheModuleUnloadsCleanlyWhateverIsOpen)
{
    write (presetFolder.getChildFile ("Factory/Default.qlp"), "<Foreign/>");

    for (int round = 0; round < 8; ++round)
    {
        {
            // Library, host and window go in reverse order at the end of this block, before the
            // check that the module has gone.
            const juce::ScopedJuceInitialiser_GUI library;
            Host host;
            host.openEditor();
            const auto window = host.openEditor();
            juce::MessageManager::getInstance()->runDispatchLoopUntil (100);

            EXPECT_EQ (window->getContentComponent()->getWidth(), 520);
            EXPECT_TRUE (isModuleLoaded());

#if JUCE_LINUX
            // Rounds 0 to 2 and 4 to 6 each open one of these by its button. Rounds 3 and 7 open
            // none, and the condition below keeps them from indexing past the end.
            const std::pair<int, const char*> dialogs[] { { 469, "Load Preset" },
                                                          { 494, "Save Preset" },
                                                          { 444, "Quillsong Lumora" } };

            if (round % 4 < 3)
            {
                EXPECT_TRUE (clickUntilWindowShows (*window, dialogs[round % 4].first, 26, dialogs[round % 4].second));
            }
#endif
        }

        // Stops at the first failure, since a module that stays loaded would spoil the rounds
        // after it.
        ASSERT_FALSE (isModuleLoaded()) << "round " << round;
    }
}
