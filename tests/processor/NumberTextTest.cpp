/*
 * Checks that stored and shown numbers keep their characters whatever the locale, and that stored
 * ones match JUCE's own notation.
 */
#include "processor/NumberText.h"
#include "support/PluginTest.h"

#include <clocale>
#include <locale>

namespace
{
/** Writes two thousand and a half as 2.000,5. */
struct GermanNumbers : std::numpunct<char>
{
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};
} // namespace

using NumberText = PluginTest;

TEST_F (NumberText, DoesNotDependOnTheHostsLocale)
{
    setValues (processor, unusualValues);
    // With German rules 12345 would gain a separator, as 12.345.
    setValues (processor, { { "Filter", 12345 }, { "Depth", 1.0e-6f } });

    const auto allThatIsWritten = [this]
    {
        // Without this the second call would find the preference unchanged and write nothing, so
        // the old file would be compared with itself.
        preferencesFile.deleteFile();
        quillsong::PreferenceManager().setPreference ("EditorScale", 1.8f);
        presets.savePreset (home.getChildFile ("a.qlp"));

        auto text = preferencesFile.loadFileAsString() + presets.getPresetFile().loadFileAsString();
        text << stateOf (processor).begin() + 8;

        for (const auto* each : processor.getParameters())
            text << each->getCurrentValueAsText();

        return text;
    };

    const auto expected = allThatIsWritten();
    // The locale owns the facet and deletes it.
    const std::locale german (std::locale::classic(), new GermanNumbers);
    const auto usual = std::locale::global (german);
    std::setlocale (LC_NUMERIC, "German"); // the C library's too, on a system that has this one

    EXPECT_EQ (allThatIsWritten(), expected);
    // Puts the former locale back, and checks that the plug-in has not replaced the German one
    // meanwhile.
    EXPECT_TRUE (std::locale::global (usual) == german);
}

TEST_F (NumberText, IsStoredInTheSameBytesAsJuceWouldWrite)
{
    std::vector<float> values { 0.0f, -0.0f };
    juce::Random random (1);

    // Runs from the subnormal numbers up to 1e37. Powers of ten and their direct neighbours are
    // where the count of digits or the exponent may tip.
    for (int exponent = -44; exponent < 38; ++exponent)
    {
        const auto power = (float) std::pow (10.0, exponent);
        values.insert (values.end(), { power, std::nextafter (power, 0.0f), std::nextafter (power, INFINITY) });

        for (int count = 0; count < 100; ++count)
            values.push_back (power * (2.0f * random.nextFloat() - 1.0f));
    }

    for (const float each : values)
        ASSERT_EQ (quillsong::writeNumber (each), juce::var (each).toString());
}
