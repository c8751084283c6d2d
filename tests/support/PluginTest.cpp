/*
 * Drives a processor for tests: sets and reads its parameters, plays sound through it in blocks,
 * saves and restores its state, and answers its warning box. The keys of unusualValues are also
 * the list of identifiers that valuesOf reads. So expectValues and the fixture's value() can look
 * up those identifiers only, and at() throws for another one.
 */
#include "PluginTest.h"

#if JUCE_WINDOWS
#include "WindowsDialog.h"
#endif

const Values unusualValues { { "Grains", 7 },      { "Size", 333.25f },  { "Speed", -0.75f }, { "Detune", 3.5f },
                             { "HighDensity", 0 }, { "HighQuality", 0 }, { "Rate", 4.5f },    { "Depth", 60 },
                             { "Filter", 880 },    { "FilterType", 4 },  { "Feedback", 81 },  { "Freeze", 1 },
                             { "StereoLink", 1 },  { "Input", 12 },      { "Send", 34 },      { "Return", 56 } };

void setValues (Processor& processor, const Values& values)
{
    for (const auto& [id, value] : values)
    {
        auto& parameter = *processor.getValueTreeState().getParameter (id);
        // The host side works in 0 to 1, so the plain value is converted first.
        parameter.setValueNotifyingHost (parameter.convertTo0to1 (value));
    }
}

Values valuesOf (Processor& processor)
{
    Values values;

    for (const auto& entry : unusualValues)
        values[entry.first] = *processor.getValueTreeState().getRawParameterValue (entry.first);

    return values;
}

void expectValues (Processor& processor, const Values& expected)
{
    const auto actual = valuesOf (processor);

    // The tolerance is relative above 1 and absolute below it: 0.0088 for a value of 880, but
    // 0.00001 for 0.
    for (const auto& [id, value] : expected)
        EXPECT_NEAR (actual.at (id), value, 1.0e-5f * std::max (1.0f, std::abs (value))) << id;
}

std::vector<Signal> process (Processor& processor, std::vector<Signal> channels, std::vector<int> blockSizes)
{
    // With one channel, front and back are the same, and the second pointer goes unused. The
    // blocks point into the by-value copy, which is processed in place and then returned.
    float* pointers[] = { channels.front().data(), channels.back().data() };
    const auto length = (int) channels.front().size();
    juce::MidiBuffer midi;
    size_t turn = 0;

    for (int start = 0; start < length;)
    {
        // Sizes { 100, 300 } over 450 samples give blocks of 100, 300 and 50. The list must not be
        // empty and needs a size above zero, or the loop could not advance.
        const int size = std::min (blockSizes[turn++ % blockSizes.size()], length - start);
        juce::AudioBuffer<float> block (pointers, (int) channels.size(), start, size);
        processor.processBlock (block, midi);
        start += size;
    }

    return channels;
}

juce::String presetWithGrains (int grains)
{
    return R"(<Quillsong product="Lumora"><Parameters><PARAM id="Grains" value=")" + juce::String (grains)
           + R"("/></Parameters></Quillsong>)";
}

juce::MemoryBlock stateOf (Processor& processor)
{
    juce::MemoryBlock state;
    processor.getStateInformation (state);
    return state;
}

void restore (Processor& processor, const juce::MemoryBlock& state)
{
    processor.setStateInformation (state.getData(), (int) state.getSize());
}

juce::MemoryBlock asState (const std::string& document)
{
    juce::MemoryOutputStream bytes;
    bytes << "VC2!";
    // The length leaves out the closing zero byte, which is written all the same: a document of 10
    // bytes becomes 4 + 4 + 11 = 19.
    bytes.writeInt ((int) document.size());
    bytes.write (document.c_str(), document.size() + 1);
    return bytes.getMemoryBlock();
}

juce::String takeWarning()
{
#if JUCE_WINDOWS
    // The watcher has to run before the messages are pumped, because an open dialog would hold up
    // this thread.
    WindowsDialog dialog ("Quillsong Lumora");
    pumpMessages();
    return dialog.wasAccepted() ? "Quillsong Lumora. " + dialog.message() : "";
#else
    pumpMessages(); // later versions of JUCE open the box only on a turn of the message loop
    auto* box = dynamic_cast<juce::AlertWindow*> (juce::Component::getCurrentlyModalComponent());

    if (box == nullptr)
        return {};

    // The text is copied before the box is dismissed. The second round of messages lets the
    // dismissal finish, so the next call does not find the same box.
    const auto text = box->getDescription();
    box->exitModalState (0);
    pumpMessages();
    return text;
#endif
}
