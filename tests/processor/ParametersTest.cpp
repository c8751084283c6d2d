/*
 * Pins down what hosts and users see of the parameters: their order, ranges and curves, the text
 * for a value, and the value for a text. The table and the unit cases fix exact results. The tests
 * after them go back and forth between text and value, where rounding and odd input matter.
 */
#include "processor/Quillsong_ParameterFunctions.h"
#include "support/PluginTest.h"

using Parameters = PluginTest;
using Unit = quillsong::ParameterUnit;

TEST_F (Parameters, StandInHostOrderWithTheirRangesCurvesAndDefaults)
{
    const struct
    {
        // The last three numbers are the values at 0, 0.5 and 1 of the normalised range, and the
        // middle one gives away the curve. Rate is cubic: 0.05 + 19.95 * 0.125 = 2.54375. Depth is
        // quadratic: 100 * 0.25 = 25. Grains would be 32.5 and drops to 32.
        const char *id, *name, *defaultText;
        float normalisedDefault, lowest, middle, highest;
    } expected[] {
        { "Grains", "Grains", "32", 0.4921f, 1, 32, 64 },
        { "Size", "Size", "200 ms", 0.3333f, 50, 275, 500 },
        { "Speed", "Speed", "+ 1.00 x FWD", 0.75f, -2, 0, 2 },
        { "Detune", "Detune", "0.0 %", 0, 0, 5, 10 },
        { "HighDensity", "High Density", "On", 1, 0, 1, 1 },
        { "HighQuality", "High Quality", "On", 1, 0, 1, 1 },
        { "Rate", "Rate", "1.00 Hz", 0.3625f, 0.05f, 2.54375f, 20 },
        { "Depth", "Depth", "0.0 %", 0, 0, 25, 100 },
        { "Filter", "Filter", "2.0 kHz", 0.4628f, 20, 2517.5f, 20000 },
        { "FilterType", "Filter Type", "Bypass", 0, 0, 2, 5 },
        { "Feedback", "Feedback", "50.0 %", 0.5f, 0, 50, 100 },
        { "Freeze", "Freeze", "Off", 0, 0, 1, 1 },
        { "StereoLink", "Stereo Link", "Off", 0, 0, 1, 1 },
        { "Input", "Input", "100.0 %", 1, 0, 25, 100 },
        { "Send", "Send", "100.0 %", 1, 0, 25, 100 },
        { "Return", "Return", "25.0 %", 0.5f, 0, 25, 100 },
    };

    ASSERT_EQ (processor.getParameters().size(), 16);
    int index = 0;

    for (const auto& row : expected)
    {
        SCOPED_TRACE (row.id);
        const auto& actual = parameter (row.id);

        EXPECT_EQ (actual.getParameterIndex(), index++);
        EXPECT_EQ (actual.getName (100), row.name);
        EXPECT_EQ (actual.getCurrentValueAsText(), row.defaultText);
        // Half a unit of the fourth decimal, to which the table is rounded.
        EXPECT_NEAR (actual.getDefaultValue(), row.normalisedDefault, 0.00005f);
        EXPECT_EQ (actual.convertFrom0to1 (0.0f), row.lowest);
        EXPECT_FLOAT_EQ (actual.convertFrom0to1 (0.5f), row.middle);
        EXPECT_EQ (actual.convertFrom0to1 (1.0f), row.highest);
        EXPECT_TRUE (actual.isAutomatable() && actual.getVersionHint() == 0 && actual.getLabel().isEmpty());
    }

    EXPECT_EQ (parameter ("FilterType").getAllValueStrings().joinIntoString (","),
               "Bypass,LP -24 dB,HP -24 dB,BP -12 dB,BP -24 dB,BR -12 dB");
}

TEST (ValueTexts, FollowTheirUnit)
{
    // Many cases sit on either side of a change of format. The format follows the value before
    // rounding, so 9.996 shows as "10.00 Hz" but 10 as "10 Hz". 123.6 ms loses its fraction, while
    // 123.96 shows as 124. A negative zero counts as zero.
    const std::map<Unit, std::vector<std::pair<float, const char*>>> expected {
        { Unit::Text, { { 63.9f, "63" }, { -2.7f, "-2" } } },
        { Unit::Decibel, { { -0.0f, "0.0 dB" }, { 6, "+ 6.0 dB" }, { -0.04f, "- 0.0 dB" } } },
        { Unit::Degree, { { -90, "90.0 deg" } } },
        { Unit::Hertz, { { 0.05f, "0.05 Hz" }, { 9.996f, "10.00 Hz" }, { 10, "10 Hz" }, { 999.49f, "999 Hz" } } },
        { Unit::Millisecond, { { 49.96f, "50.0 ms" }, { 50, "50 ms" }, { 123.6f, "123 ms" }, { 123.96f, "124 ms" } } },
        { Unit::Percent, { { -12.5f, "-12.5 %" } } },
        { Unit::BipolarPercent, { { -0.0f, "Neutral" }, { 0.04f, "+ 0.0 %" }, { -3, "- 3.0 %" } } },
        { Unit::Semitone, { { 0, "0 st" }, { 0.5f, "+ 0.5 st" }, { -12, "- 12 st" } } },
        { Unit::Speed, { { -0.0f, "STOP" }, { 0.004f, "+ 0.00 x FWD" }, { -0.5f, "- 0.50 x REV" } } },
        { Unit::Interpolation, { { 0, "Lo-Fi" }, { 1, "Vintage" }, { 2, "Modern" }, { 0.5f, "" } } },
    };

    for (const auto& [unit, cases] : expected)
        for (const auto& [value, text] : cases)
            EXPECT_EQ (quillsong::getStringFromValueFunction (unit) (value, 1), text);

    // Just above the 999.49 of the table, which still shows in Hz.
    EXPECT_EQ (quillsong::createHzValue (999.5f, 1), "1.0 kHz");
}

TEST_F (Parameters, ReadBackEveryTextTheyShow)
{
    // A few texts have a twin for the same value.
    const auto plain = [] (const juce::String& text)
    { return text.contains (" 0.00 x") ? "STOP" : text.replace ("10.00 Hz", "10 Hz"); };

    for (const auto* each : processor.getParameters())
    {
        for (int step = 0; step <= 2000; ++step)
        {
            const auto shown = each->getText ((float) step / 2000.0f, 100);
            // Compares texts and not values, since a text holds fewer digits than the value it
            // came from. "+ 0.00 x FWD" reads back as 0 and then shows as "STOP".
            ASSERT_EQ (plain (each->getText (each->getValueForText (shown), 100)), plain (shown));
        }
    }
}

TEST_F (Parameters, ReadOtherTextsByTheirLeadingNumber)
{
    // What is not a number reads as 0 and is then clamped, which gives 20 for Filter and 1 for
    // Grains but 0 for Speed. The unit "khz" counts in any case, so 1.5 becomes 1500. The last
    // exponent is 2 above the 32-bit range: if it wrapped round, the result would be 100 and not
    // 500.
    const std::tuple<const char*, const char*, float> cases[] {
        { "Filter", "440", 440 },        { "Filter", " 1e3 Hz", 1000 }, { "Filter", "2", 20 },
        { "Filter", "1.5khz", 1500 },    { "Filter", "nan", 20 },       { "Speed", "-0.5", -0.5f },
        { "Speed", "NaN", 0 },           { "Speed", "fast", 0 },        { "Size", "9000", 500 },
        { "Size", "inf", 500 },          { "Grains", "12.9", 12 },      { "Grains", "nan", 1 },
        { "Size", "1e4294967298", 500 },
    };

    // The text turns into a normalised value, so it is converted back to compare in the
    // parameter's own unit.
    for (const auto& [id, text, expected] : cases)
        EXPECT_NEAR (parameter (id).convertFrom0to1 (parameter (id).getValueForText (text)), expected, 0.001f) << text;
}
