/*
 * Runs audio, parameter changes, state restoring and state saving on four threads over one
 * processor, while the main thread clicks in the editor. The checks inside the loops are loose,
 * because the threads may meet in whatever order the system picks.
 */
#include "support/EditorTest.h"

#include <thread>

using Threads = EditorTest;

// This says most under ThreadSanitizer.
TEST_F (Threads, AudioAutomationStateAndPresetsRunAtOnce)
{
    for (const int grains : { 1, 20, 64 })
        presets.loadPreset (write (home.getChildFile (juce::String (grains) + ".qlp"), presetWithGrains (grains)));

    // Has to come before the threads start, and the 128 samples match the blocks that the audio
    // thread passes in.
    processor.prepareToPlay (48000.0, 128);
    const auto project = stateOf (processor);
    std::atomic<bool> finished { false };
    std::vector<std::thread> threads;

    const auto keepDoing = [&] (std::function<void()> work)
    {
        threads.emplace_back (
            [&finished, work]
            {
                for (; ! finished; juce::Thread::sleep (1))
                    work();
            });
    };

    keepDoing ([&] { EXPECT_TRUE (std::isfinite (peak (process (processor, { noise (128), noise (128) })[1]))); });
    keepDoing ([&, random = juce::Random (1)]() mutable
               { processor.getParameters()[random.nextInt (16)]->setValueNotifyingHost (random.nextFloat()); });
    keepDoing ([&] { restore (processor, project); });
    keepDoing (
        [&]
        {
            const auto state = stateOf (processor);
            const auto saved = Processor::getXmlFromBinary (state.getData(), (int) state.getSize());
            EXPECT_EQ (saved->getFirstChildElement()->getNumChildElements(), 16);
            EXPECT_TRUE (juce::File (saved->getStringAttribute ("presetPath")).existsAsFile());
        });

    for (int round = 0; round < 60; ++round)
    {
        click ({ 444, 26 });
        click ({ 300.0f + (float) round, 306 });
        juce::MessageManager::getInstance()->runDispatchLoopUntil (10);

        // Reopens the editor in rounds 19, 39 and 59, with the threads still running.
        if (round % 20 == 19)
            openEditor();
    }

    // Ends the loops before the joins, which would otherwise wait forever.
    finished = true;

    for (auto& thread : threads)
        thread.join();
}
