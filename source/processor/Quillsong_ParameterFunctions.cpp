/*
 * Builds the plug-in's parameters and converts their values between normalised, plain and text
 * form. A continuous parameter gets a curve, the inverse of that curve and a formatter, each
 * picked from a table by its mapping or unit. Text typed by the user comes back through readValue,
 * which undoes what the formatters add.
 */
#include "Quillsong_ParameterFunctions.h"

#include "NumberText.h"

namespace quillsong
{
namespace
{
// The sign is set apart from the number by a space, so -6 gives "- " followed by 6. Zero gets no
// sign.
juce::String withSignWord (float value, int decimals)
{
    const auto* signWord = value > 0.0f ? "+ " : (value < 0.0f ? "- " : "");
    return signWord + decimal (std::abs (value), decimals);
}

/** Reads the leading number, or 0 without one, and understands the unit's own sign words and kilohertz. */
float readValue (ParameterUnit unit, juce::String text)
{
    const bool hasSignWords = unit == ParameterUnit::Decibel || unit == ParameterUnit::BipolarPercent
                              || unit == ParameterUnit::Semitone || unit == ParameterUnit::Speed;
    text = text.trim();

    // Removes the space after the sign, so that "- 6.0 dB" becomes "-6.0 dB" and reads as a
    // negative number.
    if (hasSignWords && (text.startsWith ("+ ") || text.startsWith ("- ")))
        text = text.replaceSection (1, 1, {});

    const float factor = unit == ParameterUnit::Hertz && text.endsWithIgnoreCase ("kHz") ? 1000.0f : 1.0f;
    const float value = readNumber (text) * factor;

    // Words such as "Neutral" and "STOP" hold no number, and 0 is the very value they stand for.
    return std::isnan (value) ? 0.0f : value;
}
} // namespace

juce::String createTextValue (float value, int)
{
    return juce::String ((int) value);
}

juce::String createDecibelValue (float value, int)
{
    return withSignWord (value, 1) + " dB";
}

juce::String createDegreeValue (float value, int)
{
    return decimal (std::abs (value), 1) + " deg";
}

juce::String createHzValue (float value, int)
{
    // Rounding comes before the choice of unit: 999.7 is rounded to 1000 and shown as "1.0 kHz",
    // not as "1000 Hz". Below 10 Hz two decimals are kept.
    const bool wholeHertz = value >= 10.0f && value < 1000.0f;
    const float shown = wholeHertz ? std::round (value) : value;

    if (shown >= 1000.0f)
        return decimal (shown * 0.001f, 1) + " kHz";

    return decimal (shown, wholeHertz ? 0 : 2) + " Hz";
}

juce::String createMillisecondValue (float value, int)
{
    const auto tenths = decimal (value, 1);
    // From 50 ms up the point and the tenth are cut off, so 72.4 shows as "72 ms".
    return (value >= 50.0f ? tenths.dropLastCharacters (2) : tenths) + " ms";
}

juce::String createPercentValue (float value, int)
{
    return decimal (value, 1) + " %";
}

juce::String createBipolarPercentValue (float value, int)
{
    return value == 0.0f ? "Neutral" : withSignWord (value, 1) + " %";
}

juce::String createSemitoneValue (float value, int)
{
    return withSignWord (value, 0) + " st";
}

juce::String createSpeedValue (float value, int)
{
    return value == 0.0f ? "STOP" : withSignWord (value, 2) + (value > 0.0f ? " x FWD" : " x REV");
}

juce::String createInterpolationValue (float value, int)
{
    // The values are compared exactly, so anything but 0, 1 or 2 gives an empty text.
    return value == 0.0f ? "Lo-Fi" : value == 1.0f ? "Vintage" : value == 2.0f ? "Modern" : "";
}

float quillsongLinearMapFunction (float start, float end, float normalised)
{
    return start + juce::jlimit (0.0f, 1.0f, normalised) * (end - start);
}

// The inverse of the linear map. The start must lie below the end, since the length of the range
// is the divisor.
float quillsongLinearUnMapFunction (float start, float end, float value)
{
    return (juce::jlimit (start, end, value) - start) / (end - start);
}

// Gives the lower values more of the control's travel: from 0 to 100, the middle position 0.5 maps
// to 25. The inverse takes 25 to 0.25, and its square root is 0.5 again.
float quillsongQuadraticMapFunction (float start, float end, float normalised)
{
    return quillsongLinearMapFunction (start, end, normalised * normalised);
}

float quillsongQuadraticUnMapFunction (float start, float end, float value)
{
    return std::sqrt (quillsongLinearUnMapFunction (start, end, value));
}

// Bends further than the quadratic curve: from 0 to 100, 0.5 maps to 12.5.
float quillsongCubicMapFunction (float start, float end, float normalised)
{
    return quillsongLinearMapFunction (start, end, normalised * normalised * normalised);
}

float quillsongCubicUnMapFunction (float start, float end, float value)
{
    return std::cbrt (quillsongLinearUnMapFunction (start, end, value));
}

std::function<juce::String (float, int)> getStringFromValueFunction (ParameterUnit unit)
{
    // The unit is the index, so the entries must follow the order of ParameterUnit, and a new unit
    // needs its entry here.
    constexpr std::array formatters {
        createTextValue,    createDecibelValue,        createDegreeValue,   createHzValue,    createMillisecondValue,
        createPercentValue, createBipolarPercentValue, createSemitoneValue, createSpeedValue, createInterpolationValue
    };
    return formatters[(size_t) unit];
}

std::function<float (float, float, float)> getMapFunction (ParameterMapping mapping)
{
    // In the order of ParameterMapping, as is the table of inverses in getUnMapFunction. If the
    // two disagreed, a value would change on its way to normalised form and back.
    constexpr std::array curves { quillsongLinearMapFunction, quillsongQuadraticMapFunction,
                                  quillsongCubicMapFunction };
    return curves[(size_t) mapping];
}

std::function<float (float, float, float)> getUnMapFunction (ParameterMapping mapping)
{
    constexpr std::array curves { quillsongLinearUnMapFunction, quillsongQuadraticUnMapFunction,
                                  quillsongCubicUnMapFunction };
    return curves[(size_t) mapping];
}

std::unique_ptr<juce::AudioParameterFloat> createContinuousParameter (juce::String id, juce::String name,
                                                                      juce::Range<float> range, float defaultValue,
                                                                      ParameterUnit unit, ParameterMapping mapping)
{
    const juce::NormalisableRange<float> curve { range.getStart(), range.getEnd(), getMapFunction (mapping),
                                                 getUnMapFunction (mapping) };
    // The unit is captured by value, because the parameter calls this long after the function has
    // returned.
    const auto fromText = [unit] (const juce::String& text) { return readValue (unit, text); };
    const auto attributes = juce::AudioParameterFloatAttributes()
                                .withStringFromValueFunction (getStringFromValueFunction (unit))
                                .withValueFromStringFunction (fromText);

    return std::make_unique<juce::AudioParameterFloat> (id, name, curve, defaultValue, attributes);
}

std::unique_ptr<juce::AudioParameterBool> createBoolParameter (juce::String id, juce::String name, bool defaultValue)
{
    return std::make_unique<juce::AudioParameterBool> (id, name, defaultValue);
}

std::unique_ptr<juce::AudioParameterInt> createIntParameter (juce::String id, juce::String name, juce::Range<int> range)
{
    // The same for every integer parameter, so the range passed in has to contain 32.
    constexpr int defaultValue = 32;
    const auto toText = [] (int value, int maximumLength) { return createTextValue ((float) value, maximumLength); };
    const auto attributes = juce::AudioParameterIntAttributes().withStringFromValueFunction (toText);

    return std::make_unique<juce::AudioParameterInt> (id, name, range.getStart(), range.getEnd(), defaultValue,
                                                      attributes);
}

std::unique_ptr<juce::AudioParameterChoice> createChoiceParameter (juce::String id, juce::String name,
                                                                   juce::StringArray choices)
{
    // The first choice is the default, so the order of the list matters.
    return std::make_unique<juce::AudioParameterChoice> (id, name, choices, 0);
}

float defaultValueOf (const juce::RangedAudioParameter& parameter)
{
    // JUCE reports the default in normalised form, from 0 to 1, while callers such as
    // PresetManager need the plain value.
    return parameter.convertFrom0to1 (parameter.getDefaultValue());
}
} // namespace quillsong
