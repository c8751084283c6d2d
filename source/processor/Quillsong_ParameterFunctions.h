#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

// How parameters are made, shown as text and spread over a control's travel.
// Nothing here keeps state, so any thread may call it; only the curves and defaultValueOf never allocate.
namespace quillsong
{
enum class ParameterUnit
{
    Text,
    Decibel,
    Degree,
    Hertz,
    Millisecond,
    Percent,
    BipolarPercent,
    Semitone,
    Speed,
    Interpolation
};

enum class ParameterMapping
{
    Linear,
    Quadratic,
    Cubic
};

// A text is always given whole, whatever length the host asks for.
juce::String createTextValue (float value, int maximumLength);
juce::String createDecibelValue (float value, int maximumLength);
juce::String createDegreeValue (float value, int maximumLength);
juce::String createHzValue (float value, int maximumLength);
juce::String createMillisecondValue (float value, int maximumLength);
juce::String createPercentValue (float value, int maximumLength);
juce::String createBipolarPercentValue (float value, int maximumLength);
juce::String createSemitoneValue (float value, int maximumLength);
juce::String createSpeedValue (float value, int maximumLength);
juce::String createInterpolationValue (float value, int maximumLength);

float quillsongLinearMapFunction (float start, float end, float normalised);
float quillsongLinearUnMapFunction (float start, float end, float value);
float quillsongQuadraticMapFunction (float start, float end, float normalised);
float quillsongQuadraticUnMapFunction (float start, float end, float value);
float quillsongCubicMapFunction (float start, float end, float normalised);
float quillsongCubicUnMapFunction (float start, float end, float value);

std::function<juce::String (float, int)> getStringFromValueFunction (ParameterUnit);
std::function<float (float, float, float)> getMapFunction (ParameterMapping);
std::function<float (float, float, float)> getUnMapFunction (ParameterMapping);

std::unique_ptr<juce::AudioParameterFloat> createContinuousParameter (juce::String id, juce::String name,
                                                                      juce::Range<float>, float defaultValue,
                                                                      ParameterUnit, ParameterMapping);
std::unique_ptr<juce::AudioParameterBool> createBoolParameter (juce::String id, juce::String name, bool defaultValue);

/** Defaults to 32. */
std::unique_ptr<juce::AudioParameterInt> createIntParameter (juce::String id, juce::String name, juce::Range<int>);

/** Defaults to the first choice. */
std::unique_ptr<juce::AudioParameterChoice> createChoiceParameter (juce::String id, juce::String name,
                                                                   juce::StringArray choices);

/** In real units. It stands in for NaN, which a host or a file can supply and which slips through every clamp. */
float defaultValueOf (const juce::RangedAudioParameter&);
} // namespace quillsong
