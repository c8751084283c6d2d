// Times the whole of processBlock, in stereo, with each kernel and with the plain scalar loop beside them.

#include "processor/PluginProcessor.h"
#include "support/ScalarKernel.h"
#include "support/Signals.h"

#include <benchmark/benchmark.h>

namespace
{
// The name becomes part of the benchmark's name, which is also the key of its result, so two cases
// must not share one.
struct Case
{
    std::string name;
    // Maps parameter ids to plain values such as 64 grains, not normalised ones. Each id has to
    // exist in the processor, because the pointer looked up for it is dereferenced.
    std::map<juce::String, float> values;
    int blockSize = 256, sampleRate = 48000;
    int secondsOfSilence = 0; // before the timing starts, which then goes on in silence
};

const Case cases[] {
    { "defaults", {} },
    { "64 grains, LP -24 dB, depth, detune",
      { { "Grains", 64 }, { "FilterType", 1 }, { "Depth", 50 }, { "Detune", 5 } } },
    { "64 grains, Stereo Link", { { "Grains", 64 }, { "StereoLink", 1 } } },
    { "1 grain", { { "Grains", 1 } } },
    { "defaults, blocks of 32", {}, 32 },
    { "defaults, 192 kHz", {}, 256, 192000 },

    // After 17 seconds at this feedback the tail is about to pass through the denormal numbers.
    { "LP -24 dB, Feedback 1 %, music", { { "FilterType", 1 }, { "Feedback", 1 } } },
    { "LP -24 dB, Feedback 1 %, dying tail", { { "FilterType", 1 }, { "Feedback", 1 } }, 256, 48000, 17 },
};

void timeProcessBlock (benchmark::State& state, const Case& setup, quillsong::GrainKernel kernel)
{
    // The library may call this function several times while it looks for an iteration count. A
    // fresh processor keeps the sound of one call out of the next.
    QuillsongTemplateAudioProcessor processor (kernel);

    for (const auto& [id, value] : setup.values)
    {
        auto& parameter = *processor.getValueTreeState().getParameter (id);
        parameter.setValueNotifyingHost (parameter.convertTo0to1 (value));
    }

    // Restarts the std::rand sequence, so that whatever draws from it gets the same numbers in
    // every call.
    std::srand (1);
    processor.prepareToPlay (setup.sampleRate, setup.blockSize);

    auto input = noise ((size_t) setup.blockSize);
    juce::AudioBuffer<float> buffer (2, setup.blockSize);
    juce::MidiBuffer midi;

    const auto playBlocks = [&] (int count)
    {
        for (int block = 0; block < count; ++block)
        {
            // processBlock leaves its output in the buffer, so the input is copied in again before
            // each block, also while the time is taken.
            for (const int channel : { 0, 1 })
                buffer.copyFrom (channel, 0, input.data(), setup.blockSize);

            processor.processBlock (buffer, midi);
        }
    };

    // Only whole blocks count: 48000 / 256 gives 187, which is 47872 frames and slightly less than
    // a second.
    const int blocksPerSecond = setup.sampleRate / setup.blockSize;
    playBlocks (blocksPerSecond);

    if (setup.secondsOfSilence > 0)
    {
        // playBlocks holds the input by reference, so the timed blocks are silent too.
        input.assign (input.size(), 0.0f);
        playBlocks (blocksPerSecond * setup.secondsOfSilence);
    }

    for ([[maybe_unused]] auto iteration : state)
        playBlocks (1);
}

/** Keeps each benchmark's fastest repetition: whatever else runs on the machine can only add time. */
struct Fastest : benchmark::BenchmarkReporter
{
    bool ReportContext (const Context&) override { return true; }

    void ReportRuns (const std::vector<Run>& runs) override
    {
        for (const auto& run : runs)
        {
            // Means, medians and other aggregates arrive as runs as well, but are not
            // measurements.
            if (run.run_type == Run::RT_Iteration)
            {
                auto& best = nanosecondsPerBlock.try_emplace (run.run_name.function_name, INFINITY).first->second;
                best = std::min (best, run.GetAdjustedCPUTime());
            }
        }
    }

    std::map<std::string, double> nanosecondsPerBlock;
};

std::string nameOf (const Case& setup, quillsong::GrainKernel kernel)
{
    return setup.name + " / " + kernel.name;
}

void printTable (const std::vector<quillsong::GrainKernel>& kernels, std::map<std::string, double> nanosecondsPerBlock)
{
    std::printf ("%-48s %12s %12s %10s\n", "case / kernel", "ns per frame", "% of a core", "speed-up");

    for (const auto& setup : cases)
    {
        for (const auto& kernel : kernels)
        {
            // Looking up a case that did not run adds a zero to the map, hence the map taken by
            // value and the test below.
            const double time = nanosecondsPerBlock[nameOf (setup, kernel)], perFrame = time / setup.blockSize;

            // For example, 25600 ns for 256 frames is 100 ns per frame, which at 48000 Hz takes
            // 0.48 % of a core.
            if (time > 0.0) // unless filtered out
                std::printf ("%-48s %12.1f %12.2f %10.1f\n", nameOf (setup, kernel).c_str(), perFrame,
                             100.0e-9 * perFrame * setup.sampleRate,
                             nanosecondsPerBlock[nameOf (setup, scalarKernel)] / time);
        }
    }
}
} // namespace

int main (int argc, char** argv)
{
    const juce::ScopedJuceInitialiser_GUI library;
    auto kernels = quillsong::GrainKernel::available();
    // Puts the baseline at the head of each case, where its own speed-up is 1.0.
    kernels.insert (kernels.begin(), scalarKernel);

    for (const auto& setup : cases)
        for (const auto& kernel : kernels)
            benchmark::RegisterBenchmark (nameOf (setup, kernel).c_str(), timeProcessBlock, setup, kernel);

    Fastest results;
    benchmark::Initialize (&argc, argv);

    // Initialize has removed the options it knows, so anything left over ends the program, as does
    // a filter that matches no benchmark.
    if (benchmark::ReportUnrecognizedArguments (argc, argv) || benchmark::RunSpecifiedBenchmarks (&results) == 0)
        return 1;

    printTable (kernels, results.nanosecondsPerBlock);
    return 0;
}
