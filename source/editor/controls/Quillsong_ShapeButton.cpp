/*
 * Draws one of six icons in place of the base button's look, in a colour that depends on whether
 * the mouse is down. setShape stores the number and asks for a repaint; paint then has createIcon
 * build the path afresh and strokes it.
 */
#include "Quillsong_ShapeButton.h"

namespace quillsong
{
Quillsong_ShapeButton::Quillsong_ShapeButton() : TextButton ("Shape")
{
    setTriggeredOnMouseDown (true);
    // Qualified, because TextButton has a buttonColourId of its own that would be found first.
    setColour (quillsong::buttonColourId, juce::Colours::white);
    setColour (quillsong::buttonDownColourId, juce::Colours::grey);
}

void Quillsong_ShapeButton::setShape (int newShape)
{
    if (std::exchange (shape, newShape) != newShape)
        repaint();
}

void Quillsong_ShapeButton::paint (juce::Graphics& g)
{
    g.setColour (findColour (isMouseButtonDown() ? quillsong::buttonDownColourId : quillsong::buttonColourId));
    g.strokePath (createIcon(), { 2.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded });
}

juce::Path Quillsong_ShapeButton::createIcon() const
{
    const int w = getWidth(), h = getHeight();
    juce::Path icon;

    const auto addLine = [&icon] (juce::Point<int> start, std::initializer_list<juce::Point<int>> points)
    {
        icon.startNewSubPath (start.toFloat());

        for (const auto point : points)
            icon.lineTo (point.toFloat());
    };

    switch (shape)
    {
        // Only the first two icons follow the component's size. At 20 by 20 this one runs from (7,
        // 12) up to (7, 7) and across to (12, 7).
        case shrink: addLine ({ 7, h - 8 }, { { 7, 7 }, { w - 8, 7 } }); break;
        case grow: addLine ({ 8, h - 7 }, { { w - 7, h - 7 }, { w - 7, 8 } }); break;
        case previous: addLine ({ 12, 6 }, { { 8, 10 }, { 12, 14 } }); break;
        case next: addLine ({ 8, 6 }, { { 12, 10 }, { 8, 14 } }); break;
        case load: icon.addRoundedRectangle (5.0f, 6.0f, 10.0f, 8.0f, 1.5f); break;
        case save:
            addLine ({ 8, 6 }, { { 8, 14 } });
            addLine ({ 4, 10 }, { { 12, 10 } });
            break;
        // An unknown number leaves the path empty, and nothing is drawn.
        default: break;
    }

    return icon;
}
} // namespace quillsong
