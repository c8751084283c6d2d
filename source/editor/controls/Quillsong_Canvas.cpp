/*
 * Draws two rows of rounded rectangles that picture the number and size of the grains and whether
 * the rows are linked. Their shapes are drawn at random once, in the constructor, so they stay put
 * while parameters change. A parameter change stores a normalised value and asks for a repaint,
 * which draws all the grains in the inactive colour and the active ones over them.
 */
#include "Quillsong_Canvas.h"

#include "editor/Quillsong_Colours.h"
#include "processor/engine/Random.h"

namespace quillsong
{
Quillsong_Canvas::Quillsong_Canvas (juce::AudioProcessorValueTreeState& state, juce::String grainsID,
                                    juce::String sizeID, juce::String stereoLinkID)
    : grainsAttachment (state, grainsID),
      sizeAttachment (state, sizeID),
      stereoLinkAttachment (state, stereoLinkID)
{
    setColour (activeColourId, Colours::grey);

    for (auto* attachment : { &grainsAttachment, &sizeAttachment, &stereoLinkAttachment })
        attachment->setListener (this);

    for (int grain = 0; grain < numGrains; ++grain)
    {
        for (auto& row : grainX)
            row[grain] = drawRandom (50.0f, 420.0f);

        for (auto& row : grainHeight)
            row[grain] = drawRandom (-16.0f, 32.0f);

        for (auto& row : grainWidth)
            row[grain] = drawRandom (0.0f, 36.0f);
    }
}

void Quillsong_Canvas::paint (juce::Graphics& g)
{
    g.setColour (findColour (inactiveColourId));
    drawGrains (g, numGrains);

    g.setColour (findColour (activeColourId));
    // A normalised 0 gives one grain and 1 gives numGrains, so at least one is lit.
    drawGrains (g, (int) (grainsValue * (numGrains - 1) + 1.0f));
}

void Quillsong_Canvas::drawGrains (juce::Graphics& g, int count) const
{
    // The smallest size still keeps a quarter of each grain's random width.
    const float middle = (float) getHeight() * 0.5f, stretch = sizeValue * 0.75f + 0.25f;

    const auto draw = [&] (int row, int grain, float top)
    {
        const float width = grainWidth[row][grain] * stretch, height = grainHeight[row][grain];
        // The width grows evenly to both sides, so a grain's centre stays at its x plus 4 whatever
        // the size.
        g.drawRoundedRectangle (grainX[row][grain] - width / 2.0f, top - height / 2.0f, width + 8.0f, height + 32.0f,
                                2.0f, 1.0f);
    };

    for (int grain = 0; grain < count; ++grain)
    {
        draw (0, grain, middle - 50.0f);
        // When linked, the lower row repeats the shapes of the upper one.
        draw (stereoLinkValue != 0.0f ? 0 : 1, grain, middle + 10.0f);
    }
}

void Quillsong_Canvas::parameterChanged (juce::RangedAudioParameter* parameter, float value)
{
    const auto follow = [&] (const Quillsong_ParameterAttachment& attachment, float& stored)
    {
        // The value arrives in the parameter's own range, and only the attachment with the
        // matching id stores it.
        if (attachment.getParameterID() == parameter->paramID)
            stored = parameter->convertTo0to1 (value);
    };

    follow (grainsAttachment, grainsValue);
    follow (sizeAttachment, sizeValue);
    follow (stereoLinkAttachment, stereoLinkValue);
    repaint();
}
} // namespace quillsong
