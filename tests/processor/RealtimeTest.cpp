// A program of its own, because it replaces operator new and has the linker reroute malloc and locks.

#include "support/PluginTest.h"

#include <mutex>

namespace
{
// Not a thread_local count, since MinGW allocates for those.
std::atomic<juce::Thread::ThreadID> watchedThread { nullptr };
// Atomic because any thread of the program can pass through the wrappers below, not just the
// watched one.
std::atomic<int> forbiddenCalls { 0 };

template <typename Work>
int countForbiddenCalls (Work work)
{
    // The thread stays watched after work returns, so its later calls still count. Setting the
    // counter to zero here keeps them out of the next measurement.
    watchedThread = juce::Thread::getCurrentThreadId();
    forbiddenCalls = 0;
    work();
    return forbiddenCalls;
}
} // namespace

// With the GNU linker's wrap option, calls to a name go to __wrap_name, and __real_name reaches
// the original. The comparison adds 1 on the watched thread and 0 on others.
#define COUNT_CALLS(Result, name, parameters, arguments)                                                               \
    extern "C" Result __real_##name parameters;                                                                        \
    extern "C" Result __wrap_##name parameters                                                                         \
    {                                                                                                                  \
        forbiddenCalls += juce::Thread::getCurrentThreadId() == watchedThread;                                         \
        return __real_##name arguments;                                                                                \
    }

COUNT_CALLS (void*, malloc, (size_t size), (size))
COUNT_CALLS (void*, calloc, (size_t count, size_t size), (count, size))
COUNT_CALLS (void*, realloc, (void* block, size_t size), (block, size))
COUNT_CALLS (int, pthread_mutex_lock, (void* mutex), (mutex))

// clang-format off
void* operator new (size_t size) { return __wrap_malloc (size); }
// Calls the wrapper by name, since allocations made inside a shared standard library would be out
// of the linker's reach.
void* operator new[] (size_t size) { return __wrap_malloc (size); }
void* operator new (size_t size, const std::nothrow_t&) noexcept { return __wrap_malloc (size); }
void* operator new[] (size_t size, const std::nothrow_t&) noexcept { return __wrap_malloc (size); }
// Has to be replaced along with operator new: the memory now comes from malloc and must go back
// through free. Releases add nothing to the count.
void operator delete (void* block) noexcept { std::free (block); }
void operator delete[] (void* block) noexcept { std::free (block); }
void operator delete (void* block, size_t) noexcept { std::free (block); }
void operator delete[] (void* block, size_t) noexcept { std::free (block); }
// clang-format on

using AudioThread = PluginTest;

// Without this test, a count of zero in the next one could simply mean that the wrappers were not
// linked in.
TEST_F (AudioThread, TheDetectorFires)
{
    std::mutex mutex;

    EXPECT_GT (countForbiddenCalls ([&] { processor.prepareToPlay (48000.0, 64); }), 0);
    EXPECT_GT (countForbiddenCalls ([] { juce::MemoryBlock block (100); }), 0);
    EXPECT_GT (countForbiddenCalls ([&] { const std::lock_guard lock (mutex); }), 0);
}

TEST_F (AudioThread, NeverAllocatesOrLocks)
{
    // Far more samples than the 64 announced below, so even an oversized block must get by without
    // allocating.
    juce::AudioBuffer<float> buffer (2, 1000);
    juce::MidiBuffer midi;
    buffer.clear();
    processor.prepareToPlay (48000.0, 64);

    // The list is built before the first round, so its last entry brings back the starting values
    // after the unusual ones.
    for (const auto& values : { Values {}, unusualValues, valuesOf (processor) })
    {
        // Stays outside the counted calls, so only the audio callbacks themselves are measured.
        setValues (processor, values);
        EXPECT_EQ (countForbiddenCalls ([&] { processor.processBlock (buffer, midi); }), 0);
        EXPECT_EQ (countForbiddenCalls ([&] { processor.reset(); }), 0);
    }
}
