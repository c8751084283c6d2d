#pragma once

#include <juce_audio_formats/juce_audio_formats.h>
#include <juce_audio_processors/juce_audio_processors.h>

/** Just enough of a DAW to load the built VST3, set it, play sound through it and show it.
    Message thread only. A failure is thrown as a std::runtime_error of one line. */
class Host
{
public:
    static constexpr int blockSize = 512;

    Host();

    static juce::File moduleFile();

    juce::AudioPluginInstance& plugin() { return *instance; }
    juce::AudioProcessorParameter& parameter (const juce::String& id);

    /** Takes a plain number within the range, or a text just as the parameter shows it. */
    void set (const juce::String& id, const juce::String& value);

    /** Plays a mono or stereo sound, then silence, and gives the stereo result. */
    juce::AudioBuffer<float> render (const juce::AudioBuffer<float>& input, double sampleRate, double tailSeconds);

    /** The window must go before the host does. Its close button hides it. */
    std::unique_ptr<juce::DocumentWindow> openEditor();

private:
    std::unique_ptr<juce::AudioPluginInstance> instance;
};

[[noreturn]] void fail (const juce::String& message);
