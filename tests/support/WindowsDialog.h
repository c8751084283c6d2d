#pragma once

#include <juce_core/juce_core.h>

#include <thread>

#include <windows.h>

/** Presses OK in the system dialog of this title once it shows.
    That takes a thread, because such a dialog holds the message thread in a loop of its own. */
class WindowsDialog
{
public:
    explicit WindowsDialog (const juce::String& title) : watcher ([this, title] { watch (title); }) {}

    ~WindowsDialog()
    {
        finished = true;
        watcher.join();
    }

    bool wasAccepted() const { return accepted; }
    juce::String message() const { return text; }

private:
    void watch (const juce::String& title)
    {
        constexpr int messageTextId = 0xffff;

        for (; ! finished; Sleep (20))
        {
            if (const auto window = FindWindowW (L"#32770", title.toWideCharPointer()); IsWindowVisible (window))
            {
                if (! accepted)
                    GetDlgItemTextW (window, messageTextId, text, (int) std::size (text));

                accepted = true;
                PostMessageW (window, WM_COMMAND, IDOK, 0);
            }
        }
    }

    std::atomic<bool> finished { false }, accepted { false };
    wchar_t text[512] {};
    std::thread watcher;
};
