/*
 * Runs the plug-in from the command line, either playing a sound file or a built-in sound into a
 * WAV file, or showing the editor. The run function loads the host, applies each setting as it
 * meets it, and acts on the files only after reading all the arguments. Every failure travels as
 * an exception to main, which prints one line and returns 1.
 */
#include "Host.h"

#include <filesystem>
#include <iostream>

namespace
{
constexpr auto usage = "usage: scripts/run [in.wav [out.wav] | --editor] [--set Id=value ...]";
constexpr double tailSeconds = 6.0;

struct Sound
{
    juce::AudioBuffer<float> samples;
    double sampleRate;
};

/** Four plucked notes. */
Sound generateSound()
{
    // Each note lasts 12000 samples, so the four together make one second.
    constexpr int sampleRate = 48000, noteLength = sampleRate / 4;
    constexpr std::array notesHz { 220.0, 277.18, 329.63, 440.0 };
    Sound sound { { 1, noteLength * (int) notesHz.size() }, sampleRate };

    for (int i = 0; i < sound.samples.getNumSamples(); ++i)
    {
        // Time starts afresh with each note, so its sine begins at zero. By the end of a note the
        // decay is down to exp(-4.5), about 0.011, which keeps the change to the next one quiet.
        const double seconds = (double) (i % noteLength) / sampleRate;
        const double wave =
            std::sin (juce::MathConstants<double>::twoPi * notesHz[(size_t) (i / noteLength)] * seconds);
        sound.samples.setSample (0, i, (float) (0.4 * wave * std::exp (-18.0 * seconds)));
    }

    return sound;
}

Sound readSound (const juce::File& file)
{
    juce::AudioFormatManager formats;
    formats.registerBasicFormats();
    const std::unique_ptr<juce::AudioFormatReader> reader (formats.createReaderFor (file));

    if (reader == nullptr)
        fail ("cannot read " + file.getFullPathName() + (file.exists() ? " as a sound" : ": no such file"));

    // 1 << 28 is 268435456 samples, about 93 minutes at 48 kHz. With this limit the length fits an
    // int, even after the tail is added.
    if (reader->numChannels > 2 || reader->lengthInSamples > 1 << 28)
        fail (file.getFullPathName() + " is too long, or has more than two channels");

    // The rate also sets the tail's length: at 1 MHz, 6 seconds are 6 million samples.
    if (reader->sampleRate < 1.0e3 || reader->sampleRate > 1.0e6)
        fail (file.getFullPathName() + " has a sample rate outside 1 kHz to 1 MHz");

    Sound sound { { (int) reader->numChannels, (int) reader->lengthInSamples }, reader->sampleRate };
    reader->read (&sound.samples, 0, sound.samples.getNumSamples(), 0, true, true);
    return sound;
}

/** Writes floats, since the sum of the grains can pass full scale. */
void writeSound (const Sound& sound, const juce::File& file)
{
    // The sound is built in memory first, so the target is not touched until the encoding is done.
    // The writer is set to two channels, which is what render returns.
    juce::MemoryBlock bytes;
    std::unique_ptr<juce::AudioFormatWriter> writer (juce::WavAudioFormat().createWriterFor (
        new juce::MemoryOutputStream (bytes, false), sound.sampleRate, 2, 32, {}, 0));

    writer->writeFromAudioSampleBuffer (sound.samples, 0, sound.samples.getNumSamples());
    // The writer owns the stream, and destroying it completes the header and the block. The bytes
    // must not be used before that.
    writer.reset();

    // JUCE would put a plain file in place of a device such as /dev/null.
    if (! file.create()
        || ! std::filesystem::is_regular_file (std::filesystem::u8path (file.getFullPathName().toStdString()))
        || ! file.replaceWithData (bytes.getData(), bytes.getSize()) || file.getSize() != (juce::int64) bytes.getSize())
        fail ("cannot write " + file.getFullPathName());
}

void playFile (Host& host, const juce::Array<juce::File>& files)
{
    const auto program = juce::File::getSpecialLocation (juce::File::currentExecutableFile);
    // Without a second name, the result goes beside the program and not into the current folder.
    const auto outFile = files.size() > 1 ? files[1] : program.getSiblingFile ("out.wav");
    const auto input = files.isEmpty() ? generateSound() : readSound (files[0]);

    // Comparing identifiers also catches one file reached by two paths, such as through a link. It
    // comes before the render, so nothing has been written yet.
    if (! files.isEmpty() && files[0].getFileIdentifier() == outFile.getFileIdentifier())
        fail ("will not overwrite the input, " + files[0].getFullPathName());

    writeSound ({ host.render (input.samples, input.sampleRate, tailSeconds), input.sampleRate }, outFile);
    std::cout << "Result: " << outFile.getFullPathName() << std::endl;
}

void showEditor (Host& host)
{
    // The window is destroyed on return, while the caller's host still exists.
    const auto window = host.openEditor();

    while (window->isVisible())
        juce::MessageManager::getInstance()->runDispatchLoopUntil (50);
}

void applySetting (Host& host, const juce::String& setting)
{
    // The first equals sign splits the setting, so a value may contain others. "Grains=32" gives
    // "Grains" and "32".
    const int equals = setting.indexOfChar ('=');

    if (equals < 0)
        fail (usage);

    host.set (setting.substring (0, equals), setting.substring (equals + 1));
}

void run (const juce::StringArray& arguments)
{
    // The host comes first because --set acts on it at once. A repeated setting therefore ends
    // with the last value given.
    Host host;
    juce::Array<juce::File> files;
    bool wantsEditor = false;

    // If --set comes last, the index passes the end, where StringArray gives an empty string. That
    // has no equals sign, so applySetting answers with the usage.
    for (int i = 0; i < arguments.size(); ++i)
    {
        const auto& argument = arguments[i];

        if (argument == "--editor")
            wantsEditor = true;
        else if (argument == "--set")
            applySetting (host, arguments[++i]);
        else if (argument.startsWith ("-"))
            fail (usage);
        else
            files.add (juce::File::getCurrentWorkingDirectory().getChildFile (argument));
    }

    // The editor takes no files; playing takes an input and an output at most.
    if (files.size() > (wantsEditor ? 0 : 2))
        fail (usage);

    if (wantsEditor)
        showEditor (host);
    else
        playFile (host, files);

    std::cout << "Module: " << Host::moduleFile().getFullPathName() << std::endl;
}
} // namespace

int main (int argc, char** argv)
{
    // JUCE must outlive the host, which is local to run and so is gone before this object, even
    // after an exception.
    const juce::ScopedJuceInitialiser_GUI juce;
    juce::StringArray arguments;

    for (int i = 1; i < argc; ++i)
        arguments.add (juce::CharPointer_UTF8 (argv[i]));

    try
    {
        run (arguments);
        return 0;
    }
    catch (const std::exception& error)
    {
        std::cerr << "lumora-host: " << error.what() << std::endl;
        return 1;
    }
}
