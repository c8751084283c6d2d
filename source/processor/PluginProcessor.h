/*
 * Holds what one instance needs to turn incoming audio into granular reverb: the parameters, the
 * smoothers, the filters, two reverb engines and the buffers between them. processBlock passes
 * pieces of the host's buffer, as Chunk values, to the private steps. These share audio and
 * per-sample control values through scratchBuffers, where the Scratch enumeration gives each row
 * its role. Other code reaches parameters, presets and preferences through the three getters.
 */
#pragma once

#include "ParameterSet.h"
#include "PreferenceManager.h"
#include "PresetManager.h"
#include "engine/GranularReverb.h"
#include "engine/SineLfo.h"
#include "engine/StateVariableFilter.h"

/** One instance of the plug-in. processBlock runs on the audio thread and never allocates, locks or waits;
    the host calls prepareToPlay and reset while no block runs, and saves or restores on any thread. */
class QuillsongTemplateAudioProcessor : public juce::AudioProcessor
{
public:
    explicit QuillsongTemplateAudioProcessor (quillsong::GrainKernel = quillsong::GrainKernel::fastest());

    const juce::String getName() const override { return "Lumora"; }
    /* Five minutes, in seconds, so that a host keeps calling processBlock after its input has
       ended. */
    double getTailLengthSeconds() const override { return 300.0; }
    bool acceptsMidi() const override { return false; }
    bool producesMidi() const override { return false; }
    bool isMidiEffect() const override { return false; }
    bool isBusesLayoutSupported (const BusesLayout&) const override;

    void prepareToPlay (double sampleRate, int samplesPerBlock) override;
    void releaseResources() override {}
    void reset() override;
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override;
    using AudioProcessor::processBlock;

    bool hasEditor() const override { return true; }
    juce::AudioProcessorEditor* createEditor() override;

    /* JUCE expects at least one program, so a single unnamed one is reported. Presets go through
       PresetManager instead. */
    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    const juce::String getProgramName (int) override { return {}; }
    void changeProgramName (int, const juce::String&) override {}

    void getStateInformation (juce::MemoryBlock&) override;
    void setStateInformation (const void* data, int sizeInBytes) override;

    juce::AudioProcessorValueTreeState& getValueTreeState() { return parameters; }
    quillsong::PresetManager& getPresetManager() { return presetManager; }
    quillsong::PreferenceManager& getPreferenceManager() { return preferenceManager; }

private:
    /** A piece of the host's buffer that fits the scratch buffers. The right channel is null for a mono output. */
    struct Chunk
    {
        bool isStereo() const { return right != nullptr; }

        /* Both point into the host's buffer, and serve as input first and as output later. */
        float *left, *right;
        int numSamples;
    };

    /* Unscoped, so that a role can index scratchBuffers directly. numScratchBuffers has to stay
       last, because it sizes that array. */
    enum Scratch : size_t
    {
        dryLeft,
        dryRight,
        wetLeft,
        wetRight,
        reverbOutLeft,
        reverbOutRight,
        lfoBuffer,
        sizeBuffer,
        speedBuffer,
        detuneBuffer,
        rateBuffer,
        depthBuffer,
        cutoffBuffer,
        feedbackBuffer,
        inputBuffer,
        sendBuffer,
        returnBuffer,
        numScratchBuffers
    };

    /* Also the length of each scratch buffer, so no chunk may be longer. The 17 buffers of 256
       four-byte floats take 17,408 bytes inside the object, and need no allocation while playing. */
    static constexpr int maxChunkSize = 256;

    float* scratch (Scratch role) { return scratchBuffers[role].data(); }
    std::array<ParameterSmoother*, 10> smoothers();

    void processChunk (Chunk, const quillsong::Settings&);
    void copyDry (Chunk);
    void smoothParameters (const quillsong::Settings&, int numSamples);
    void filterSend (const quillsong::Settings&, Chunk);
    void modulate (int numSamples);
    void playGrains (const quillsong::Settings&, Chunk);
    void mixInto (Chunk);

    /* Declared before presetManager, which keeps its address, so that the tree is built first and
       destroyed last. */
    juce::AudioProcessorValueTreeState parameters { *this, nullptr };
    quillsong::PresetManager presetManager { &parameters };
    quillsong::PreferenceManager preferenceManager;

    std::array<std::array<float, maxChunkSize>, numScratchBuffers> scratchBuffers {};
    ParameterSmoother sizeSmoother, speedSmoother, detuneSmoother, rateSmoother, depthSmoother;
    ParameterSmoother filterSmoother, feedbackSmoother, inputSmoother, sendSmoother, returnSmoother;
    /* The mode of the latest processed block, kept so that processBlock notices a change. */
    int lastStereoLink = 0;
    SineLfo lfo;
    StateVariableFilter filterLeft, filterRight;
    GranularReverb reverbLeft, reverbRight;
    /* While false, processBlock leaves the input as it is. */
    bool prepared = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (QuillsongTemplateAudioProcessor)
};
