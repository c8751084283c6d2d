/*
 * Maps the pointer to a normalised parameter value and paints the thumb from the stored copy. A
 * plain press or drag sends the pointer's place, and the thumb moves when the parameter reports
 * back; a fine drag changes the copy itself and then sends it. mouseDown opens the gesture and
 * sets the latch, and mouseUp ends both.
 */
#include "Quillsong_Slider.h"

#include "Pointer.h"
#include "editor/Quillsong_Colours.h"

namespace quillsong
{
Quillsong_Slider::Quillsong_Slider (juce::AudioProcessorValueTreeState& state, juce::String parameterID)
    : attachment (state, parameterID)
{
    setColour (trackColourId, Colours::grey);
    setColour (thumbColourId, Colours::white);
    attachment.setListener (this);
}

void Quillsong_Slider::mouseDown (const juce::MouseEvent& event)
{
    lastMouseX = event.position.x;
    resetLatch = isResetClick (event);
    attachment.sendBeginGesture();

    // A fine press sends nothing, so the value does not jump to the pointer before the drag.
    if (resetLatch)
        attachment.resetToDefault();
    else if (! isFine (event))
        attachment.setValue (pointerPosition (event, thumbWidth));
}

void Quillsong_Slider::mouseDrag (const juce::MouseEvent& event)
{
    constexpr float fineStepPerUnit = 0.0002f;

    if (resetLatch)
        return;

    if (isFine (event))
    {
        const float distance = event.position.x - std::exchange (lastMouseX, event.position.x);
        // At 0.0002 per unit, 50 units move the value by 0.01. Keeping the sum here lets movements
        // too small for a stepped parameter add up until they reach its next step.
        value = juce::jlimit (0.0f, 1.0f, value + distance * fineStepPerUnit);
        repaint();
        attachment.setValue (value);
    }
    else
    {
        attachment.setValue (pointerPosition (event, thumbWidth));
    }
}

void Quillsong_Slider::mouseUp (const juce::MouseEvent& event)
{
    // With Shift still held, sending the pointer's place would undo the fine drag.
    if (! resetLatch && ! event.mods.isShiftDown())
        attachment.setValue (pointerPosition (event, thumbWidth));

    resetLatch = false;
    attachment.sendEndGesture();
}

void Quillsong_Slider::paint (juce::Graphics& g)
{
    const auto area = getLocalBounds().toFloat();
    const auto steps = (float) (attachment.getNumSteps() - 1);
    // With 5 steps the divisor is 4, so a value of 0.3 is drawn at 0.25.
    const float shown = discrete ? std::round (value * steps) / steps : value;

    g.setColour (findColour (trackColourId));
    g.fillRoundedRectangle (area.reduced (0.0f, 8.0f), 2.0f);

    g.setColour (findColour (thumbColourId));
    g.fillRoundedRectangle (thumbTravel (*this, thumbWidth) * shown, 5.0f, thumbWidth, area.getHeight() - 10.0f, 5.0f);

    if (centreMark)
        g.fillRoundedRectangle (area.getCentreX(), area.getCentreY() - 1.0f, 2.0f, 2.0f, 1.0f);
}

void Quillsong_Slider::parameterChanged (juce::RangedAudioParameter* parameter, float newValue)
{
    value = parameter->convertTo0to1 (newValue);
    repaint();
}
} // namespace quillsong
