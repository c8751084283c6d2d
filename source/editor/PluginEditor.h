#pragma once

#include "Quillsong_Editor.h"

/** The window that the host shows: a background, and the view drawn at the user's scale. Message thread only. */
class QuillsongTemplateAudioProcessorEditor : public juce::AudioProcessorEditor
{
public:
    explicit QuillsongTemplateAudioProcessorEditor (QuillsongTemplateAudioProcessor&);

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    QuillsongTemplateAudioProcessor& pluginProcessor;
    quillsong::Quillsong_EditorInfo editorInfo { *this, 520, 521, 1.0f, 0.2f, 0.8f, 2.0f };
    quillsong::Quillsong_Editor editorView { pluginProcessor, editorInfo };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (QuillsongTemplateAudioProcessorEditor)
};
