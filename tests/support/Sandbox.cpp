/*
 * Gives each test empty folders for presets and preferences, and clears them away afterwards. On
 * Linux the home moves to a temporary folder before ordinary static initialisation; on Windows the
 * tests refuse to start unless an environment variable marks the system as disposable. The helpers
 * below run the message loop from within a test, so they belong on the message thread.
 */
#include "Sandbox.h"

#include <cstdlib>

namespace
{
#if JUCE_WINDOWS
// Windows' folders cannot be moved, so the whole system must be a throw-away one.
juce::File homeFolder()
{
    if (std::getenv ("LUMORA_PRIVATE_WINE") == nullptr)
    {
        std::fputs ("These tests erase presets and preferences. Run them through scripts/with-wine.\n", stderr);
        std::exit (1);
    }

    return juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory).getChildFile ("Sandbox");
}

constexpr auto presetsFromHome = "C:/Program Files/Common Files/Quillsong/Lumora/Presets";
constexpr auto preferencesFromHome = "../Quillsong/Lumora/Lumora.settings";
#else
// mkdtemp replaces the X's in place, so this must be a writable array.
char homePath[] = "/tmp/lumora-test-XXXXXX";

// The preset folder is fixed during static initialisation, so the home has to move before that.
[[gnu::constructor (101)]] void moveHome()
{
    if (mkdtemp (homePath) == nullptr)
        std::abort();

    setenv ("HOME", homePath, 1);
    // These variables would take precedence over HOME and lead back to the user's real folders.
    unsetenv ("XDG_DATA_HOME");
    unsetenv ("XDG_CONFIG_HOME");
    // This removes the folder only if it is empty.
    std::atexit ([] { std::remove (homePath); });
}

juce::File homeFolder()
{
    return juce::String (homePath);
}

constexpr auto presetsFromHome = ".local/share/Quillsong/Lumora/Presets";
constexpr auto preferencesFromHome = ".config/Quillsong/Lumora/Lumora.settings";
#endif
} // namespace

SandboxTest::SandboxTest()
    : home (homeFolder()),
      presetFolder (home.getChildFile (presetsFromHome)),
      preferencesFile (home.getChildFile (preferencesFromHome))
{
    // The previous test's destructor deleted the home, so each test makes it again.
    home.createDirectory();
}

SandboxTest::~SandboxTest()
{
    // On Windows the presets and preferences lie outside the home, so deleting the home alone
    // would leave them behind.
    for (const auto& file : { presetFolder, preferencesFile, home })
        file.deleteRecursively();
}

juce::File SandboxTest::write (const juce::File& file, const juce::String& text)
{
    EXPECT_TRUE (file.deleteFile() && file.create() && file.appendText (text, false, false, nullptr));
    return file;
}

void pumpMessages()
{
    bool reached = false;
    // Messages arrive in order, so once this one is delivered, those posted before it have been
    // too. The loop cannot end earlier, which keeps the captured reference valid.
    juce::MessageManager::callAsync ([&] { reached = true; });

    while (! reached)
        juce::MessageManager::getInstance()->runDispatchLoopUntil (1);
}

bool waitUntil (const std::function<bool()>& condition)
{
    // 3000 turns of 10 ms make a limit of about 30 seconds. The condition is asked once more at
    // the end, so it must bear repeated calls.
    for (int tries = 0; tries < 3000 && ! condition(); ++tries)
        juce::MessageManager::getInstance()->runDispatchLoopUntil (10);

    return condition();
}
