#include "Platform.h"

#if JUCE_LINUX
#include <dirent.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace quillsong::platform
{
namespace
{
juce::String xdgFolder (const char* variable, const char* defaultInHome)
{
    const auto folder = juce::SystemStats::getEnvironmentVariable (variable, {});

    if (isFullPath (folder, System::Linux))
        return folder;

    return juce::File::getSpecialLocation (juce::File::userHomeDirectory).getFullPathName() + defaultInHome;
}

/** JUCE's check alone lets overlong forms through, which have more bytes than their characters need. */
[[maybe_unused]] bool isUtf8 (juce::CharPointer_UTF8 text)
{
    const auto numBytes = std::strlen (text);
    return juce::CharPointer_UTF8::isValidString (text, (int) numBytes)
           && juce::CharPointer_UTF8::getBytesRequiredFor (text) == numBytes;
}
} // namespace

juce::String presetFolder (const juce::String& maker, const juce::String& product, System system)
{
    const auto names = maker + "/" + product;

    if (system == System::Windows)
        return "C:/Program Files/Common Files/" + names + "/Presets";

    if (system == System::MacOS)
        return "/Library/Audio/Presets/" + names;

    return xdgFolder ("XDG_DATA_HOME", "/.local/share") + "/" + names + "/Presets";
}

juce::String preferencesFolder (const juce::String& maker, const juce::String& product, System system)
{
    const auto names = maker + "/" + product + "/";

    // On Linux JUCE would put a relative folder straight into the home folder.
    return system == System::Linux ? xdgFolder ("XDG_CONFIG_HOME", "/.config") + "/" + names : names;
}

bool isFullPath (const juce::String& path, System system)
{
    if (system == System::Windows)
        return path.startsWith ("\\\\") || path.indexOfChar (':') == 1;

    return path.startsWithChar ('/');
}

juce::Array<juce::File> filesIn (const juce::File& folder)
{
#if JUCE_LINUX
    // A name here is any run of bytes, and JUCE's own listing overruns its memory on one that is not UTF-8.
    const auto prefix = juce::File::addTrailingSeparator (folder.getFullPathName());
    juce::Array<juce::File> files;

    if (auto* listing = opendir (prefix.toRawUTF8()))
    {
        while (const auto* entry = readdir (listing))
            if (const juce::CharPointer_UTF8 name (entry->d_name); isUtf8 (name))
                files.add (prefix + juce::String (name));

        closedir (listing);
    }

    files.removeIf ([] (const juce::File& file) { return file.isDirectory(); });
    return files;
#else
    return folder.findChildFiles (juce::File::findFiles, false);
#endif
}

void reveal (const juce::File& file)
{
#if JUCE_LINUX
    // File::revealToUser would hand the folder's name to a shell, which runs any command hidden in it.
    const auto folder = file.getParentDirectory();

    if (! folder.isDirectory())
        return;

    const char* const arguments[] = { "xdg-open", folder.getFullPathName().toRawUTF8(), nullptr };
    const auto child = fork();

    // The browser runs as a grandchild, so that the host neither waits for it nor is left with a zombie.
    if (child == 0)
    {
        if (setsid() >= 0 && fork() == 0)
            execvp (arguments[0], const_cast<char* const*> (arguments));

        _exit (0);
    }

    if (child > 0)
        waitpid (child, nullptr, 0);
#else
    file.revealToUser();
#endif
}
} // namespace quillsong::platform
