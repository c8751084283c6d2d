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
        for (; ! finished; Sleep (20))
            if (const auto window = FindWindowW (nullptr, title.toWideCharPointer()); IsWindowVisible (window))
                accept (window);
    }

    void accept (HWND window)
    {
        int okButton = IDOK;

        for (auto child = GetWindow (window, GW_CHILD); child != nullptr; child = GetWindow (child, GW_HWNDNEXT))
        {
            wchar_t caption[512] {};
            GetWindowTextW (child, caption, (int) std::size (caption));

            if (juce::String (caption) == "OK")
                okButton = GetDlgCtrlID (child);
            else if (! accepted)
                text += caption;
        }

        accepted = true;
        PostMessageW (window, WM_COMMAND, (WPARAM) okButton, 0);
    }

    std::atomic<bool> finished { false }, accepted { false };
    juce::String text;
    std::thread watcher;
};
