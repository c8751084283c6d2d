// Compiles GrainLoop.h once for each instruction set, and picks among the results at run time.

#include "GrainKernel.h"

#include <array>
#include <cstring>

#if defined(__GNUC__) && ! defined(__clang__) // GCC 12 warns of its own AVX-512 header
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#pragma GCC diagnostic ignored "-Wuninitialized"
#endif

#if defined(__x86_64__) || defined(_M_X64)
#define LUMORA_HAS_SSE2
#include <immintrin.h>
#endif

// GCC and Clang can compile a stretch of a file for a newer CPU. All code outside that stretch, the inline
// functions of the headers above included, stays fit for every CPU.
#define LUMORA_PRAGMA(text) _Pragma (#text)
#if defined(__x86_64__) && defined(__clang__) && ! defined(_MSC_VER)
#define LUMORA_BEGIN_TARGET(set)                                                                                       \
    LUMORA_PRAGMA (clang attribute push (__attribute__ ((target (set))), apply_to = function))
#define LUMORA_END_TARGET LUMORA_PRAGMA (clang attribute pop)
#elif defined(__x86_64__) && defined(__GNUC__)
#define LUMORA_BEGIN_TARGET(set) LUMORA_PRAGMA (GCC push_options) LUMORA_PRAGMA (GCC target (set))
#define LUMORA_END_TARGET LUMORA_PRAGMA (GCC pop_options)
#endif

namespace quillsong
{
namespace
{
constexpr auto grainNumbers = []
{
    std::array<float, kMaxGrains> numbers {};

    for (std::size_t i = 0; i < numbers.size(); ++i)
        numbers[i] = (float) i;

    return numbers;
}();

inline void recordChannel (Recording& buffer, int slot, float input, float feedback, float recordLevel)
{
    const float old = buffer.read (slot);
    buffer.write (slot, old * (1.0f - recordLevel) + (feedback * old + input) * recordLevel);
}

/** Records sample i of the block and moves the write position on. */
template <bool stereo>
inline void record (GrainState& state, const GrainBlock& block, int i)
{
    const float recordLevel = state.freezeSmoother.getNextValue (block.freeze ? 0.0f : 1.0f);

    recordChannel (state.bufferL, state.writeIndex, block.inputL[i], block.feedback[i], recordLevel);

    if constexpr (stereo)
        recordChannel (state.bufferR, state.writeIndex, block.inputR[i], block.feedback[i], recordLevel);

    if (++state.writeIndex >= state.length)
        state.writeIndex = 0;
}

// One grain at a time, on any CPU. It also shows what each operation means for the wider sets below.
namespace plain
{
namespace narrower = plain;
using Floats = float;
using std::max;
using std::min;
constexpr int lanes = 1;

inline Floats splat (float value) { return value; }
inline Floats load (const float* values) { return *values; }
inline Floats whereLess (Floats a, Floats b, Floats value) { return a < b ? value : 0.0f; }
inline Floats wrapDown (Floats value, Floats limit) { return value >= limit ? value - limit : value; }
inline Floats truncate (Floats value, int* wholes) { return (float) (*wholes = (int) value); }
inline float sum (Floats values) { return values; }

inline std::array<Floats, 4> readTaps (const Recording& buffer, const int* slots)
{
    const float* taps = buffer.around (*slots);
    return { taps[0], taps[1], taps[2], taps[3] };
}

#include "GrainLoop.h"
} // namespace plain

#ifdef LUMORA_HAS_SSE2
namespace sse2
{
namespace narrower = plain;
using Floats = __m128;
#define LUMORA_X86(name) _mm_##name

#if defined(_MSC_VER) && ! defined(__clang__) // other compilers have these built in
inline Floats operator+ (Floats a, Floats b) { return _mm_add_ps (a, b); }
inline Floats operator- (Floats a, Floats b) { return _mm_sub_ps (a, b); }
inline Floats operator* (Floats a, Floats b) { return _mm_mul_ps (a, b); }
inline Floats operator/ (Floats a, Floats b) { return _mm_div_ps (a, b); }
#endif

inline Floats whereLess (Floats a, Floats b, Floats value) { return _mm_and_ps (_mm_cmplt_ps (a, b), value); }
inline Floats wrapDown (Floats value, Floats limit) { return value - _mm_and_ps (_mm_cmpge_ps (value, limit), limit); }
inline Floats loadFours (const Recording& buffer, const int* slots) { return _mm_loadu_ps (buffer.around (*slots)); }

inline float sum (Floats values)
{
    const Floats pairs = values + _mm_movehl_ps (values, values);
    return _mm_cvtss_f32 (pairs + _mm_shuffle_ps (pairs, pairs, 1));
}

#include "VectorLanes.h"
#include "GrainLoop.h"
} // namespace sse2
#endif

#ifdef LUMORA_BEGIN_TARGET
LUMORA_BEGIN_TARGET ("avx2")
namespace avx2
{
namespace narrower = sse2;
using Floats = __m256;
#define LUMORA_X86(name) _mm256_##name

inline Floats whereLess (Floats a, Floats b, Floats value)
{
    return _mm256_and_ps (_mm256_cmp_ps (a, b, _CMP_LT_OS), value);
}
inline Floats wrapDown (Floats value, Floats limit)
{
    return value - _mm256_and_ps (_mm256_cmp_ps (value, limit, _CMP_GE_OS), limit);
}
inline Floats loadFours (const Recording& buffer, const int* slots)
{
    return _mm256_loadu2_m128 (buffer.around (slots[4]), buffer.around (slots[0]));
}
inline float sum (Floats values)
{
    return sse2::sum (_mm256_castps256_ps128 (values) + _mm256_extractf128_ps (values, 1));
}

#include "VectorLanes.h"
#include "GrainLoop.h"
} // namespace avx2
LUMORA_END_TARGET

LUMORA_BEGIN_TARGET ("avx512f,avx512dq")
namespace avx512
{
namespace narrower = avx2;
using Floats = __m512;
#define LUMORA_X86(name) _mm512_##name

inline Floats whereLess (Floats a, Floats b, Floats value)
{
    return _mm512_maskz_mov_ps (_mm512_cmplt_ps_mask (a, b), value);
}
inline Floats wrapDown (Floats value, Floats limit)
{
    return _mm512_mask_sub_ps (value, _mm512_cmple_ps_mask (limit, value), value, limit);
}
inline Floats loadFours (const Recording& buffer, const int* slots)
{
    return _mm512_insertf32x8 (_mm512_castps256_ps512 (avx2::loadFours (buffer, slots)),
                               avx2::loadFours (buffer, slots + 8), 1);
}
inline float sum (Floats values)
{
    return avx2::sum (_mm512_castps512_ps256 (values) + _mm512_extractf32x8_ps (values, 1));
}

#include "VectorLanes.h"
#include "GrainLoop.h"
} // namespace avx512
LUMORA_END_TARGET
#endif
} // namespace

std::vector<GrainKernel> GrainKernel::available()
{
    std::vector<GrainKernel> kernels { { "plain", plain::run } };

#ifdef LUMORA_HAS_SSE2
    kernels.push_back ({ "SSE2", sse2::run });
#endif

#ifdef LUMORA_BEGIN_TARGET
    if (__builtin_cpu_supports ("avx2"))
        kernels.push_back ({ "AVX2", avx2::run });

    // The first AVX-512 CPUs, which lack VBMI2, lower their clock for it and would slow the whole host.
    if (__builtin_cpu_supports ("avx512dq") && __builtin_cpu_supports ("avx512vbmi2"))
        kernels.push_back ({ "AVX-512", avx512::run });
#endif

    return kernels;
}
} // namespace quillsong
