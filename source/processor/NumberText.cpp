#include "NumberText.h"

#include <cstdio>

namespace quillsong
{
namespace
{
// A stream would not do: with MinGW it switches the whole process's locale while it prints.
juce::String print (const char* format, int precision, double value)
{
    char printed[64];
    std::snprintf (printed, sizeof (printed), format, precision, value);

    // All that a locale changes here is the decimal point, which may take several bytes.
    constexpr auto notThePoint = "0123456789+-aefin"; // digits, signs, the exponent, nan and inf
    std::string text (printed);

    if (const auto point = text.find_first_not_of (notThePoint); point != text.npos)
        text.replace (point, text.find_first_of (notThePoint, point) - point, ".");

    return text;
}

juce::String withoutTrailingZeros (const juce::String& digits)
{
    const auto trimmed = digits.trimCharactersAtEnd ("0");
    return trimmed.endsWithChar ('.') ? trimmed + "0" : trimmed;
}
} // namespace

juce::String decimal (double value, int decimals)
{
    return decimals > 0 ? print ("%.*f", decimals, value) : print ("%.*g", 6, value);
}

juce::String writeNumber (double value)
{
    constexpr int digitsAfterFirst = 15;
    const auto scientific = print ("%.*e", digitsAfterFirst, value);
    const int exponent = scientific.fromFirstOccurrenceOf ("e", false, false).getIntValue();

    if (exponent >= -5 && exponent <= 5)
        return withoutTrailingZeros (decimal (value, digitsAfterFirst - exponent));

    return withoutTrailingZeros (scientific.upToFirstOccurrenceOf ("e", false, false)) + "e" + juce::String (exponent);
}

float readNumber (const juce::String& text)
{
    // JUCE overflows on a longer exponent. What is left of one still lies far beyond any float.
    constexpr int longestExponent = 9;
    const int exponent = text.indexOfAnyOf ("eE");

    return (exponent < 0 ? text : text.substring (0, exponent + longestExponent)).getFloatValue();
}
} // namespace quillsong
