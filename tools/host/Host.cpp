/*
 * Loads the plug-in module, sets its parameters by name, renders sound through it offline and
 * opens its editor. The constructor either leaves a loaded instance or throws, so the other
 * methods use it without a check. Errors go through fail, which throws and never returns. Settings
 * made before a render or before the editor opens apply to it, as they all act on the one
 * instance.
 */
#include "Host.h"

namespace
{
bool isNumberInRange (const juce::AudioProcessorParameter& parameter, const juce::String& text)
{
    const bool countsInWholeNumbers = ! parameter.getText (0.0f, 100).containsChar (' '); // it shows no unit
    std::istringstream stream (text.toStdString());
    double number = 0.0;

    // The whole text must be a number, so "12abc" fails. A parameter that counts in whole numbers
    // takes digits alone, which rules out "2.5" and "-1".
    if (! (stream >> number) || ! stream.eof() || (countsInWholeNumbers && ! text.containsOnly ("0123456789")))
        return false;

    // A VST3 does not tell its ranges and clamps in silence. But past an end, a small step no longer moves the value.
    const auto valueAt = [&] (double offset) { return parameter.getValueForText (juce::String (number + offset)); };
    // The step grows with the number, so that it is not lost in rounding: 0.045 at 440.
    const double step = countsInWholeNumbers ? 1.0 : 0.001 + 0.0001 * std::abs (number);

    // If a range ended at 100, then 149, 150 and 151 would all give the same value, and 150 is
    // refused. 100 itself passes, because 99 differs.
    return valueAt (-step) != valueAt (0.0) || valueAt (step) != valueAt (0.0);
}

struct EditorWindow : juce::DocumentWindow
{
    explicit EditorWindow (juce::AudioPluginInstance& plugin)
        : DocumentWindow (plugin.getName(), juce::Colours::black, closeButton)
    {
        setUsingNativeTitleBar (true);
        // The window owns the editor and deletes it, which has to happen while the plug-in is
        // still alive. It also takes its size from the editor.
        setContentOwned (plugin.createEditorIfNeeded(), true);
        setTopLeftPosition (50, 50);
        setVisible (true);
    }

    // Hiding leaves the object to its owner, who can watch isVisible() to learn that the user is
    // done.
    void closeButtonPressed() override { setVisible (false); }
};
} // namespace

void fail (const juce::String& message)
{
    throw std::runtime_error (message.toStdString());
}

Host::Host()
{
    juce::VST3PluginFormat format;
    juce::OwnedArray<juce::PluginDescription> found;
    format.findAllTypesForFile (found, moduleFile().getFullPathName());

    // Only the first type found is used. An empty module and a failed creation both leave a null
    // instance and end in the same error.
    if (! found.isEmpty())
        instance = format.createInstanceFromDescription (*found.getFirst(), 48000.0, blockSize);

    if (instance == nullptr)
        fail ("cannot load " + moduleFile().getFullPathName());
}

juce::File Host::moduleFile()
{
    return { juce::CharPointer_UTF8 (LUMORA_MODULE) };
}

juce::AudioProcessorParameter& Host::parameter (const juce::String& id)
{
    // Collects the names passed so far, for the search and for the error message alike. Earlier
    // names did not match, so a hit is always the current candidate: "High Density" is found as
    // "HighDensity". Case counts.
    juce::StringArray known;

    // A VST3 hands out its identifiers only as hashes, but ours are the names without their spaces.
    for (auto* candidate : instance->getParameters())
    {
        known.add (candidate->getName (100).removeCharacters (" "));

        if (known.contains (id))
            return *candidate;
    }

    fail ("unknown parameter " + id.quoted() + "; there are " + known.joinIntoString (", "));
}

void Host::set (const juce::String& id, const juce::String& value)
{
    auto& target = parameter (id);
    const float normalised = target.getValueForText (value);

    // A conversion gives some value for any text, so the text is checked by converting back. What
    // the parameter itself would show passes, whatever its case; a number without its unit passes
    // by the range test instead.
    if (! target.getText (normalised, 100).equalsIgnoreCase (value) && ! isNumberInRange (target, value))
        fail ("bad value " + value.quoted() + " for " + id + ", which goes from " + target.getText (0.0f, 100).quoted()
              + " to " + target.getText (1.0f, 100).quoted());

    target.setValueNotifyingHost (normalised);
}

juce::AudioBuffer<float> Host::render (const juce::AudioBuffer<float>& input, double sampleRate, double tailSeconds)
{
    // One second at 48000 Hz with a tail of 6 gives 336000 samples. A new buffer holds arbitrary
    // data, so it is cleared to make the tail silent.
    juce::AudioBuffer<float> output (2, input.getNumSamples() + (int) (tailSeconds * sampleRate));
    output.clear();

    for (int channel = 0; channel < 2; ++channel)
        output.copyFrom (channel, 0, input, channel % input.getNumChannels(), 0, input.getNumSamples());

    instance->prepareToPlay (sampleRate, blockSize);
    // Clears what an earlier render left sounding.
    instance->reset();

    for (int start = 0; start < output.getNumSamples(); start += blockSize)
    {
        // The block refers to the output's own memory, so the plug-in turns input into result in
        // place. The last block may be shorter than blockSize.
        juce::AudioBuffer<float> block (output.getArrayOfWritePointers(), 2, start,
                                        std::min (blockSize, output.getNumSamples() - start));
        juce::MidiBuffer midi;
        instance->processBlock (block, midi);
    }

    instance->releaseResources();
    return output;
}

std::unique_ptr<juce::DocumentWindow> Host::openEditor()
{
    if (juce::Desktop::getInstance().isHeadless())
        fail ("the editor needs a display, and there is none");

    return std::make_unique<EditorWindow> (*instance);
}
