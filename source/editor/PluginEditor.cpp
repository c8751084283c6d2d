/*
 * Fills the window with the background colour and shows the whole layout in it at the saved scale.
 * The view keeps its unscaled bounds, and a transform does the enlarging.
 */
#include "PluginEditor.h"

#include "processor/PluginProcessor.h"

QuillsongTemplateAudioProcessorEditor::QuillsongTemplateAudioProcessorEditor (QuillsongTemplateAudioProcessor& owner)
    : AudioProcessorEditor (owner),
      pluginProcessor (owner)
{
    editorView.setBounds (0, 0, editorInfo.width, editorInfo.height);
    addAndMakeVisible (editorView);

    // Sizing the window makes resized() run, which applies the scale to the view.
    editorInfo.setScale (
        (float) pluginProcessor.getPreferenceManager().getPreference (quillsong::kPreference_Scale, 1.0));
}

void QuillsongTemplateAudioProcessorEditor::paint (juce::Graphics& g)
{
    g.fillAll (quillsong::Colours::background);
}

void QuillsongTemplateAudioProcessorEditor::resized()
{
    editorView.setTransform (juce::AffineTransform::scale (editorInfo.scale));
}
