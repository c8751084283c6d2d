// The operations that read alike in SSE2, AVX2 and AVX-512. GrainKernel.cpp includes this file once for each,
// with LUMORA_X86 putting that set's prefix before an instruction's name.

constexpr int lanes = sizeof (Floats) / sizeof (float);

inline Floats splat (float value) { return LUMORA_X86 (set1_ps) (value); }
inline Floats load (const float* values) { return LUMORA_X86 (loadu_ps) (values); }
inline Floats min (Floats a, Floats b) { return LUMORA_X86 (min_ps) (a, b); }
inline Floats max (Floats a, Floats b) { return LUMORA_X86 (max_ps) (a, b); }
inline Floats zipLow (Floats a, Floats b) { return LUMORA_X86 (unpacklo_ps) (a, b); }
inline Floats zipHigh (Floats a, Floats b) { return LUMORA_X86 (unpackhi_ps) (a, b); }

inline Floats truncate (Floats value, int* wholes)
{
    const auto whole = LUMORA_X86 (cvttps_epi32) (value);
    std::memcpy (wholes, &whole, sizeof (whole));
    return LUMORA_X86 (cvtepi32_ps) (whole);
}

struct Taps
{
    Floats before, here, next, afterNext;
};

// One load fetches all four samples of a grain. Two rounds of zips then sort them into one vector per tap,
// which is much cheaper than gathering each tap from memory.
inline Taps readTaps (const Recording& buffer, const int* slots)
{
    const Floats a = loadFours (buffer, slots), b = loadFours (buffer, slots + 1);
    const Floats c = loadFours (buffer, slots + 2), d = loadFours (buffer, slots + 3);
    const Floats lowAC = zipLow (a, c), lowBD = zipLow (b, d), highAC = zipHigh (a, c), highBD = zipHigh (b, d);

    return { zipLow (lowAC, lowBD), zipHigh (lowAC, lowBD), zipLow (highAC, highBD), zipHigh (highAC, highBD) };
}

#undef LUMORA_X86
