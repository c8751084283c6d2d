/*
 * Turns a press or drag into a normalised value for one parameter and draws a row of dots from the
 * index that comes back. The mouse handlers write to the attachment and leave the stored index
 * alone, which parameterChanged sets.
 */
#include "Quillsong_DottedSlider.h"

#include "Pointer.h"
#include "editor/Quillsong_Colours.h"

namespace quillsong
{
Quillsong_DottedSlider::Quillsong_DottedSlider (juce::AudioProcessorValueTreeState& state, juce::String parameterID)
    : attachment (state, parameterID)
{
    setColour (trackColourId, Colours::grey);
    setColour (thumbColourId, Colours::white);
    attachment.setListener (this);
}

void Quillsong_DottedSlider::mouseDown (const juce::MouseEvent& event)
{
    resetLatch = isResetClick (event);
    attachment.sendBeginGesture();

    if (resetLatch)
        attachment.resetToDefault();
    else
        mouseDrag (event);
}

void Quillsong_DottedSlider::mouseDrag (const juce::MouseEvent& event)
{
    if (! resetLatch)
        attachment.setValue (pointerPosition (event, thumbWidth));
}

void Quillsong_DottedSlider::mouseUp (const juce::MouseEvent& event)
{
    // The release position still counts as a drag, so this comes before the latch is cleared and
    // the gesture ends.
    mouseDrag (event);
    resetLatch = false;
    attachment.sendEndGesture();
}

void Quillsong_DottedSlider::paint (juce::Graphics& g)
{
    const int numDots = attachment.getNumSteps();

    for (int dot = 0; dot < numDots; ++dot)
    {
        // Each dot sits in the middle of its cell: a width of 120 with 4 dots puts the centres at
        // 15, 45, 75 and 105.
        const float centre = ((float) dot + 0.5f) * (float) getWidth() / (float) numDots;

        g.setColour (findColour (dot == (int) value ? thumbColourId : trackColourId));
        g.fillRoundedRectangle (centre - 6.0f, 8.0f, 12.0f, 4.0f, 2.0f);
    }
}

void Quillsong_DottedSlider::parameterChanged (juce::RangedAudioParameter*, float newValue)
{
    value = newValue;
    repaint();
}
} // namespace quillsong
