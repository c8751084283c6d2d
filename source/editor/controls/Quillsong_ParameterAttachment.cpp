/*
 * Carries values both ways between a control and its parameter. Writes come in normalised, are
 * snapped to what the parameter can hold, and are sent only if they differ from its present value.
 * Changes go out to the listener in the parameter's own units. Without a parameter the attachment
 * stays null, and no call reaches the host or the listener.
 */
#include "Quillsong_ParameterAttachment.h"

#include "processor/Quillsong_ParameterFunctions.h"

namespace quillsong
{
namespace
{
// Early versions of JUCE 7 compare exactly, and would tell the host of mere rounding.
bool isAlmostEqual (float a, float b)
{
    using Limits = std::numeric_limits<float>;
    // The tolerance is relative, with a floor for values near zero. NaN never passes, so setValue
    // can overwrite a parameter that holds it.
    return std::abs (a - b) <= std::max (Limits::min(), Limits::epsilon() * std::max (std::abs (a), std::abs (b)));
}
} // namespace

Quillsong_ParameterAttachment::Quillsong_ParameterAttachment (juce::AudioProcessorValueTreeState& state,
                                                              juce::String parameterID)
    : parameter (state.getParameter (parameterID))
{
    const auto callback = [this] (float value) { parameterChangeCallback (value); };

    if (parameter != nullptr)
        attachment = std::make_unique<juce::ParameterAttachment> (*parameter, callback);
}

void Quillsong_ParameterAttachment::setListener (Quillsong_ParameterListener* newListener)
{
    listener = newListener;

    if (isAttached())
        attachment->sendInitialUpdate();
}

void Quillsong_ParameterAttachment::sendBeginGesture()
{
    if (isAttached() && ! std::exchange (inGesture, true))
        attachment->beginGesture();
}

void Quillsong_ParameterAttachment::setValue (float normalisedValue)
{
    if (! isAttached())
        return;

    const float value = parameter->convertFrom0to1 (normalisedValue);

    // With linear whole steps from 0 to 5, an input of 0.49 snaps to 2, which is 0.4; if the
    // parameter is already there, nothing is sent.
    if (! isAlmostEqual (parameter->convertTo0to1 (value), parameter->getValue()))
        attachment->setValueAsPartOfGesture (value);
}

void Quillsong_ParameterAttachment::resetToDefault()
{
    if (isAttached())
        setValue (parameter->getDefaultValue());
}

void Quillsong_ParameterAttachment::sendEndGesture()
{
    // The flag is set only when attached, so it also guards the pointer here.
    if (std::exchange (inGesture, false))
        attachment->endGesture();
}

void Quillsong_ParameterAttachment::parameterChangeCallback (float value)
{
    // Settings::read puts the default in place of NaN too, so display and sound agree.
    if (listener != nullptr)
        listener->parameterChanged (parameter, std::isnan (value) ? defaultValueOf (*parameter) : value);
}
} // namespace quillsong
