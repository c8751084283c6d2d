#pragma once

#include "Sandbox.h"
#include "Signals.h"
#include "processor/PluginProcessor.h"

using Processor = QuillsongTemplateAudioProcessor;

/** Parameter values by identifier, in the parameters' own units. */
using Values = std::map<juce::String, float>;

/** A value other than the default for each of the 16 parameters. */
extern const Values unusualValues;

void setValues (Processor&, const Values&);
Values valuesOf (Processor&);
void expectValues (Processor&, const Values&);

/** Plays the channels through the processor, in blocks whose sizes are taken in turn from the list. */
std::vector<Signal> process (Processor&, std::vector<Signal> channels, std::vector<int> blockSizes = { 512 });

/** A preset file's text that sets Grains and leaves out the rest. */
juce::String presetWithGrains (int grains);

juce::MemoryBlock stateOf (Processor&);
void restore (Processor&, const juce::MemoryBlock& state);

/** Wraps a document in the bytes that a host stores. */
juce::MemoryBlock asState (const std::string& document);

/** Closes the warning box and gives its title and text as "title. text", or nothing if there is no box. */
juce::String takeWarning();

class PluginTest : public SandboxTest
{
protected:
    float value (const juce::String& id) { return valuesOf (processor).at (id); }
    juce::RangedAudioParameter& parameter (const juce::String& id)
    {
        return *processor.getValueTreeState().getParameter (id);
    }

    juce::ScopedJuceInitialiser_GUI library;
    Processor processor;
    quillsong::PresetManager& presets = processor.getPresetManager();
};
