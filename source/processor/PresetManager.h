#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace quillsong
{
/** Loads and saves the parameters, as preset files and as the host's state, and knows the current preset.
    Listeners hear of every new preset path. The state and the path may be used from any thread but the audio
    thread; whatever can show a warning is for the message thread. */
class PresetManager : public juce::ChangeBroadcaster
{
public:
    explicit PresetManager (juce::AudioProcessorValueTreeState*);

    void loadPreset (juce::File);
    void savePreset (juce::File);
    static void showAlertForPreset (juce::String presetName);

    /** The presets in the current preset's folder, in no particular order. */
    juce::Array<juce::File> getPresetList() const;

    /** These wrap around, and fall back to the default preset when the current one is not in its folder. */
    void loadNextPreset() { loadNeighbour (1); }
    void loadPreviousPreset() { loadNeighbour (-1); }

    juce::String getPresetName() const;
    juce::String getPresetPath() const;
    void setPresetPath (juce::String);

    /** Gives File() when the path came with a project from another kind of system. */
    juce::File getPresetFile() const;

    juce::XmlElement getStateXml() const;
    void restoreStateXml (const juce::XmlElement*);

private:
    void loadNeighbour (int step);
    const juce::RangedAudioParameter& parameterOf (const juce::ValueTree& entry) const;
    juce::XmlElement createDocument() const;
    bool restoreParameters (const juce::XmlElement& document);

    juce::AudioProcessorValueTreeState* const valueTreeState;
    juce::String presetPath;
    juce::CriticalSection presetPathLock;
};
} // namespace quillsong
