/*
 * Mixes the dry input with a granular reverb of it, one block at a time. Each host block is cut
 * into chunks of at most 256 samples, and a chunk goes through six steps: copy the dry sound,
 * smooth the parameters, scale and filter the send, modulate, play the grains, and mix into the
 * output. The steps hand their results on through the shared scratch buffers, so later ones depend
 * on what earlier ones wrote there. None of this runs until prepareToPlay has accepted the sample
 * rate. Saved state is left to the preset manager.
 */
#include "PluginProcessor.h"

#include "SafeXml.h"
#include "editor/PluginEditor.h"

using quillsong::Settings;

QuillsongTemplateAudioProcessor::QuillsongTemplateAudioProcessor (quillsong::GrainKernel kernel)
    : AudioProcessor (BusesProperties()
                          .withInput ("Input", juce::AudioChannelSet::stereo())
                          .withOutput ("Output", juce::AudioChannelSet::stereo())),
      reverbLeft (kernel),
      reverbRight (kernel)
{
    // The tree is constructed without a layout, so the parameters join it here, before a host can
    // save, restore or play.
    quillsong::addParameters (parameters);
}

bool QuillsongTemplateAudioProcessor::isBusesLayoutSupported (const BusesLayout& layout) const
{
    const auto mono = juce::AudioChannelSet::mono(), stereo = juce::AudioChannelSet::stereo();
    const auto in = layout.getMainInputChannelSet(), out = layout.getMainOutputChannelSet();

    // Stereo into mono is refused, and so is a disabled or wider bus, so the rest of the code
    // handles one or two channels. Mono into stereo works because copyDry feeds the one input to
    // both sides.
    return (in == mono && out == mono) || (in == mono && out == stereo) || (in == stereo && out == stereo);
}

std::array<ParameterSmoother*, 10> QuillsongTemplateAudioProcessor::smoothers()
{
    // prepareToPlay and reset reach the smoothers through this list alone, so a new smoother has
    // to be added here, and the array size raised with it.
    return { &sizeSmoother,   &speedSmoother,    &detuneSmoother, &rateSmoother, &depthSmoother,
             &filterSmoother, &feedbackSmoother, &inputSmoother,  &sendSmoother, &returnSmoother };
}

void QuillsongTemplateAudioProcessor::prepareToPlay (double sampleRate, int samplesPerBlock)
{
    constexpr double lowestRate = 1.0e3, highestRate = 4.0e6;
    // A NaN rate fails these comparisons and is refused too. The block size only has to be
    // positive, since processBlock cuts its own chunks and never relies on the host's promise.
    prepared = sampleRate >= lowestRate && sampleRate <= highestRate && samplesPerBlock > 0;

    if (! prepared)
        return;

    const auto rate = (float) sampleRate;
    scratchBuffers = {}; // an engine that finds no memory writes nothing, and must not leave old sound there

    for (auto* smoother : smoothers())
        smoother->setSampleRate (rate);

    lfo.setSampleRate (rate);
    filterLeft.setSampleRate (rate);
    filterRight.setSampleRate (rate);
    reverbLeft.setSampleRate (rate);
    reverbRight.setSampleRate (rate);
}

// Forgets all earlier sound and modulation but keeps the sample rate, so playing can go on without
// another prepareToPlay.
void QuillsongTemplateAudioProcessor::reset()
{
    for (auto* smoother : smoothers())
        smoother->reset();

    lfo.reset();
    filterLeft.reset();
    filterRight.reset();
    reverbLeft.clear();
    reverbRight.clear();
}

void QuillsongTemplateAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    const juce::ScopedNoDenormals noDenormals;
    const int numSamples = buffer.getNumSamples(), numOutputs = getTotalNumOutputChannels();

    // Outputs without an input can hold leftover data. They are cleared before the check below, so
    // that an unprepared block passes its input through with silence in the extra channels.
    for (int channel = getTotalNumInputChannels(); channel < numOutputs; ++channel)
        buffer.clear (channel, 0, numSamples);

    if (! prepared)
        return;

    // Read once, so that every chunk of a block works towards the same targets.
    const auto settings = Settings::read (parameters);

    // The exchange stores the new mode while comparing it with the old one. Linked, reverbLeft
    // records both channels; unlinked, it records the left alone. Sound recorded in one mode must
    // therefore not play on in the other.
    if (std::exchange (lastStereoLink, settings.stereoLink) != settings.stereoLink)
    {
        reverbLeft.clear();
        reverbRight.clear();
    }

    auto* const* channels = buffer.getArrayOfWritePointers();
    int start = 0;

    do // an empty block too, since it still makes the smoothers jump after a reset
    {
        // A block of 600 samples gives chunks of 256, 256 and 88.
        const int length = std::min (maxChunkSize, numSamples - start);
        processChunk ({ channels[0] + start, numOutputs > 1 ? channels[1] + start : nullptr, length }, settings);
        start += length;
    }
    while (start < numSamples);
}

void QuillsongTemplateAudioProcessor::processChunk (Chunk io, const Settings& settings)
{
    copyDry (io);
    smoothParameters (settings, io.numSamples);
    filterSend (settings, io);
    modulate (io.numSamples);
    playGrains (settings, io);
    mixInto (io);
}

void QuillsongTemplateAudioProcessor::copyDry (Chunk io)
{
    // The host's buffer is input and output at once, and mixInto overwrites it, so the dry sound
    // has to be copied first.
    std::copy_n (io.left, io.numSamples, scratch (dryLeft));

    if (io.isStereo())
        std::copy_n (getTotalNumInputChannels() > 1 ? io.right : io.left, io.numSamples, scratch (dryRight));
}

void QuillsongTemplateAudioProcessor::smoothParameters (const Settings& settings, int numSamples)
{
    sizeSmoother.fillBlock (settings.size, scratch (sizeBuffer), numSamples);
    speedSmoother.fillBlock (settings.speed, scratch (speedBuffer), numSamples);
    detuneSmoother.fillBlock (settings.detune, scratch (detuneBuffer), numSamples);
    rateSmoother.fillBlock (settings.rateHz, scratch (rateBuffer), numSamples);
    depthSmoother.fillBlock (settings.depth, scratch (depthBuffer), numSamples);
    filterSmoother.fillBlock (settings.cutoffHz, scratch (cutoffBuffer), numSamples);
    feedbackSmoother.fillBlock (settings.feedback, scratch (feedbackBuffer), numSamples);
    inputSmoother.fillBlock (settings.inputGain, scratch (inputBuffer), numSamples);
    sendSmoother.fillBlock (settings.sendGain, scratch (sendBuffer), numSamples);
    returnSmoother.fillBlock (settings.returnGain, scratch (returnBuffer), numSamples);
}

void QuillsongTemplateAudioProcessor::filterSend (const Settings& settings, Chunk io)
{
    const auto sendChannel = [&] (const float* dry, StateVariableFilter& filter, float* wet)
    {
        // A single NaN or infinity would stay in the filter and the recording for good,
        // and so would a sample large enough to overflow there.
        constexpr float largestSample = 1.0e30f;

        // The comparison is also false for NaN, so this single test turns NaN, infinity and
        // oversized samples into silence.
        for (int i = 0; i < io.numSamples; ++i)
            wet[i] = scratch (sendBuffer)[i] * (std::abs (dry[i]) <= largestSample ? dry[i] : 0.0f);

        // The filter works in place on the scaled send. With no stages it is skipped, and the send
        // reaches the reverb unfiltered.
        if (settings.filterStages > 0)
            filter.processBlock (wet, scratch (cutoffBuffer), settings.filterMode, settings.filterStages, wet,
                                 io.numSamples);
    };

    sendChannel (scratch (dryLeft), filterLeft, scratch (wetLeft));

    if (io.isStereo())
        sendChannel (scratch (dryRight), filterRight, scratch (wetRight));
}

void QuillsongTemplateAudioProcessor::modulate (int numSamples)
{
    // With wave and depth both at 1, a speed of 1 becomes 1.06 and a size of 0.5 becomes 0.3. The
    // speed swing is a share of the speed itself, so a stopped sound stays stopped. The size swing
    // is a fixed amount, which could leave the range, hence the clamp.
    constexpr float speedSwing = 0.06f, sizeSwing = 0.2f;
    const float *wave = scratch (lfoBuffer), *depth = scratch (depthBuffer);
    float *speed = scratch (speedBuffer), *size = scratch (sizeBuffer);

    lfo.processBlock (scratch (rateBuffer), scratch (lfoBuffer), numSamples);

    for (int i = 0; i < numSamples; ++i)
    {
        speed[i] = speed[i] + speed[i] * speedSwing * wave[i] * depth[i];
        size[i] = std::clamp (size[i] - wave[i] * sizeSwing * depth[i], 0.0f, 1.0f);
    }
}

void QuillsongTemplateAudioProcessor::playGrains (const Settings& settings, Chunk io)
{
    const auto play = [&] (GranularReverb& reverb, float* inputL, float* inputR, float* outputL, float* outputR)
    {
        reverb.processBlock (inputL, inputR, settings.grains, scratch (sizeBuffer), scratch (speedBuffer),
                             scratch (detuneBuffer), scratch (feedbackBuffer), settings.freeze, settings.highDensity,
                             settings.highQuality, outputL, outputR, io.numSamples);
    };

    // Linked, one engine takes both channels and reverbRight rests. Otherwise each channel has its
    // own engine, called with null for the right side. A mono output ignores the link and uses
    // reverbLeft alone.
    if (io.isStereo() && settings.stereoLink != 0)
    {
        play (reverbLeft, scratch (wetLeft), scratch (wetRight), scratch (reverbOutLeft), scratch (reverbOutRight));
        return;
    }

    play (reverbLeft, scratch (wetLeft), nullptr, scratch (reverbOutLeft), nullptr);

    if (io.isStereo())
        play (reverbRight, scratch (wetRight), nullptr, scratch (reverbOutRight), nullptr);
}

void QuillsongTemplateAudioProcessor::mixInto (Chunk io)
{
    // The dry sound comes from its copy, and both gains are read per sample, so that a parameter
    // change glides within the chunk.
    const auto mixChannel = [&] (const float* reverb, const float* dry, float* output)
    {
        for (int i = 0; i < io.numSamples; ++i)
            output[i] = scratch (returnBuffer)[i] * reverb[i] + scratch (inputBuffer)[i] * dry[i];
    };

    mixChannel (scratch (reverbOutLeft), scratch (dryLeft), io.left);

    if (io.isStereo())
        mixChannel (scratch (reverbOutRight), scratch (dryRight), io.right);
}

juce::AudioProcessorEditor* QuillsongTemplateAudioProcessor::createEditor()
{
    // JUCE takes ownership of the editor and deletes it.
    return new QuillsongTemplateAudioProcessorEditor (*this);
}

void QuillsongTemplateAudioProcessor::getStateInformation (juce::MemoryBlock& destination)
{
    copyXmlToBinary (presetManager.getStateXml(), destination);
}

void QuillsongTemplateAudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    // Data that gives no XML arrives as a null pointer, which restoreStateXml ignores, so the
    // current parameters stay. The document lives until that call returns.
    presetManager.restoreStateXml (quillsong::readXmlFromState (data, sizeInBytes).get());
}

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new QuillsongTemplateAudioProcessor();
}
