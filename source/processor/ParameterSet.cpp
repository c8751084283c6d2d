/*
 * Defines the parameters and turns their raw values into numbers for the sound engine.
 * addParameters must run first, since read looks each parameter up by its identifier and
 * dereferences the result. read replaces NaN by the default, clamps, and then converts units. A
 * filter choice becomes a mode and a number of stages through the same table that names the
 * choices.
 */
#include "ParameterSet.h"

#include "Quillsong_Constants.h"
#include "Quillsong_ParameterFunctions.h"
#include "engine/StateVariableFilter.h"

namespace quillsong
{
namespace
{
struct FilterType
{
    const char* name;
    StateVariableFilter::Mode mode;
    int stages;
};

// A row's position is the raw value of its choice, so reordering the rows would change what a
// stored choice means. In the names each stage counts for 12 dB, so two stages make -24 dB. Bypass
// works by its zero stages, not by its mode.
constexpr FilterType filterTypes[] = {
    { "Bypass", StateVariableFilter::lowPassMode, 0 },     { "LP -24 dB", StateVariableFilter::lowPassMode, 2 },
    { "HP -24 dB", StateVariableFilter::highPassMode, 2 }, { "BP -12 dB", StateVariableFilter::bandPassMode, 1 },
    { "BP -24 dB", StateVariableFilter::bandPassMode, 2 }, { "BR -12 dB", StateVariableFilter::notchMode, 1 },
};

// Taking the names from the table keeps the choices and the rows equal in number and order.
juce::StringArray filterTypeNames()
{
    juce::StringArray names;

    for (const auto& type : filterTypes)
        names.add (type.name);

    return names;
}
} // namespace

void addParameters (juce::AudioProcessorValueTreeState& tree)
{
    using Unit = ParameterUnit;
    using Curve = ParameterMapping;

    const auto add = [&] (std::unique_ptr<juce::RangedAudioParameter> parameter)
    { tree.createAndAddParameter (std::move (parameter)); };

    const auto addContinuous =
        [&] (const juce::String& id, juce::Range<float> range, float initial, Unit unit, Curve curve)
    { add (createContinuousParameter (id, id, range, initial, unit, curve)); };

    // Some hosts store automation by position, so this order can never change.
    add (createIntParameter (kParameter_Grains, kParameter_Grains, { 1, 64 }));
    // read clamps to the same 50 to 500 and scales that span to 0..1, so a wider range here would
    // not reach the engine unless read changes too.
    addContinuous (kParameter_Size, { 50.0f, 500.0f }, 200.0f, Unit::Millisecond, Curve::Linear);
    addContinuous (kParameter_Speed, { -2.0f, 2.0f }, 1.0f, Unit::Speed, Curve::Linear);
    addContinuous (kParameter_Detune, { 0.0f, 10.0f }, 0.0f, Unit::Percent, Curve::Linear);
    add (createBoolParameter (kParameter_HighDensity, "High Density", true));
    add (createBoolParameter (kParameter_HighQuality, "High Quality", true));
    addContinuous (kParameter_Frequency, { 0.05f, 20.0f }, 1.0f, Unit::Hertz, Curve::Cubic);
    addContinuous (kParameter_Depth, { 0.0f, 100.0f }, 0.0f, Unit::Percent, Curve::Quadratic);
    addContinuous (kParameter_Filter, { 20.0f, 20000.0f }, 2000.0f, Unit::Hertz, Curve::Cubic);
    add (createChoiceParameter (kParameter_FilterType, "Filter Type", filterTypeNames()));
    addContinuous (kParameter_Feedback, { 0.0f, 100.0f }, 50.0f, Unit::Percent, Curve::Linear);
    add (createBoolParameter (kParameter_Freeze, kParameter_Freeze, false));
    add (createBoolParameter (kParameter_Stereo, "Stereo Link", false));
    addContinuous (kParameter_Input, { 0.0f, 100.0f }, 100.0f, Unit::Percent, Curve::Quadratic);
    addContinuous (kParameter_Send, { 0.0f, 100.0f }, 100.0f, Unit::Percent, Curve::Quadratic);
    addContinuous (kParameter_Return, { 0.0f, 100.0f }, 25.0f, Unit::Percent, Curve::Quadratic);

    // JUCE wants all parameters created before the tree has a valid state, so this stays last.
    tree.state = juce::ValueTree ("Parameters");
}

Settings Settings::read (const juce::AudioProcessorValueTreeState& tree)
{
    const auto value = [&] (const juce::String& id, float lowest, float highest)
    {
        // One load of the atomic, so that the NaN test and the clamp see the same number even if
        // another thread writes meanwhile.
        const float raw = *tree.getRawParameterValue (id);
        // NaN must be replaced first: jlimit's comparisons are false for it and would let it
        // through.
        return juce::jlimit (lowest, highest, std::isnan (raw) ? defaultValueOf (*tree.getParameter (id)) : raw);
    };

    // The clamp comes before the cast, which drops any fraction: 3.9 becomes 3.
    const auto whole = [&] (const juce::String& id, int lowest, int highest)
    { return (int) value (id, (float) lowest, (float) highest); };

    // The limit is in percent and the result a fraction, so a detune of 10 becomes 0.1.
    const auto percent = [&] (const juce::String& id, float highest = 100.0f)
    { return value (id, 0.0f, highest) * 0.01f; };

    Settings settings;
    settings.grains = whole (kParameter_Grains, 1, 64);
    // The default of 200 gives 150 / 450, about 0.33.
    settings.size = (value (kParameter_Size, 50.0f, 500.0f) - 50.0f) / 450.0f;
    settings.speed = value (kParameter_Speed, -2.0f, 2.0f);
    settings.detune = percent (kParameter_Detune, 10.0f);
    settings.highDensity = whole (kParameter_HighDensity, 0, 1);
    settings.highQuality = whole (kParameter_HighQuality, 0, 1);
    settings.rateHz = value (kParameter_Frequency, 0.01f, 10.0f); // the control goes to 20, but projects rely on 10
    settings.depth = percent (kParameter_Depth);
    settings.cutoffHz = value (kParameter_Filter, 20.0f, 20000.0f);

    // The upper limit follows the table's length, so even an out-of-range value picks an existing
    // row.
    const auto& filterType = filterTypes[whole (kParameter_FilterType, 0, (int) std::size (filterTypes) - 1)];
    settings.filterMode = filterType.mode;
    settings.filterStages = filterType.stages;

    settings.feedback = percent (kParameter_Feedback);
    settings.freeze = whole (kParameter_Freeze, 0, 1);
    settings.stereoLink = whole (kParameter_Stereo, 0, 1);
    settings.inputGain = percent (kParameter_Input);
    settings.sendGain = percent (kParameter_Send);
    settings.returnGain = percent (kParameter_Return);
    return settings;
}
} // namespace quillsong
