/*
 * Pins down how the editor looks: where its children stand, what they say, their colours, and
 * whether each label has room for its text. It then covers the window's scale, which the two
 * corner buttons change and the preferences file keeps, and the fonts that open editors share. The
 * view keeps its own 520 by 521 units at each scale and is enlarged by a transform, so positions
 * are given in those units and only the window's size varies.
 */
#include "editor/Quillsong_Editor.h"
#include "support/EditorTest.h"

namespace
{
class Layout : public EditorTest
{
protected:
    juce::String windowSize() { return juce::String (editor->getWidth()) + "x" + juce::String (editor->getHeight()); }

    /** Where a label's text is drawn, which must be at its natural width. */
    static juce::Range<float> textSpan (const juce::Label& label)
    {
        // Takes off the border, then places a box of the text's own width in what remains, as the
        // label's justification would. With no border, a text 40 wide at the right of an area from
        // 403 to 483 spans 443 to 483.
        const auto area = label.getBorderSize().subtractedFrom (label.getBounds()).toFloat();
        const float width = label.getFont().getStringWidthFloat (label.getText());
        const float x = label.getJustificationType().appliedToRectangle (area.withWidth (width), area).getX();

        EXPECT_LE (width, area.getWidth()) << label.getText();
        return { x, x + width };
    }
};
} // namespace

TEST_F (Layout, ChildrenHaveTheirPlacesTextsAndOrder)
{
    // One entry per child in child order: x, y, width and height, then the text if it is a label.
    // The order counts, since PresetStripTest takes child 0 for the preset's name.
    const juce::String expected = "150 15 220 20|409 16 20 20|434 16 20 20|459 16 20 20|486 16 20 20|"
                                  "0 0 20 20|500 501 20 20|15 15 150 20 Lumora 1.1.3|0 70 520 120|"
                                  "280 221 200 20 Grains|"
                                  "280 261 200 20|277 246 80 20 Number|403 246 80 20 7|"
                                  "280 296 200 20|277 281 80 20 Size|403 281 80 20 333 ms|490 304 4 4|"
                                  "280 331 200 20|277 316 80 20 Speed|393 316 90 20 - 0.75 x REV|490 339 4 4|"
                                  "280 366 200 20|277 351 60 20 Detune|403 351 80 20 3.5 %|"
                                  "280 394 92 22|388 394 92 22|"
                                  "280 431 200 20 Modulation|"
                                  "280 471 92 20|277 456 80 20 Rate|295 456 80 20 4.50 Hz|"
                                  "388 471 92 20|385 456 80 20 Depth|403 456 80 20 60.0 %|"
                                  "40 221 200 20 Buffer|"
                                  "40 261 92 20|37 246 80 20 Filter|55 246 80 20 880 Hz|"
                                  "146 261 96 20|148 246 92 20 BP -24 dB|"
                                  "40 296 200 20|37 281 80 20 Feedback|163 281 80 20 81.0 %|"
                                  "40 324 92 22|148 324 92 22|"
                                  "40 361 200 20 Mix|"
                                  "40 401 200 20|37 386 80 20 Input|163 386 80 20 12.0 %|"
                                  "40 436 200 20|37 421 80 20 Send|163 421 80 20 34.0 %|"
                                  "40 471 200 20|37 456 80 20 Return|163 456 80 20 56.0 %|";

    setValues (processor, unusualValues);
    juce::String actual;

    for (auto* child : view().getChildren())
    {
        const auto* label = dynamic_cast<juce::Label*> (child);
        actual << child->getBounds().toString() << (label != nullptr ? " " + label->getText() : "") << "|";
    }

    EXPECT_EQ (actual, expected);
}

TEST_F (Layout, EachGroupHasItsColour)
{
    const juce::Colour background (0xff2a2a2a);
    const std::pair<juce::Point<int>, juce::uint32> thumbs[] { { { 350, 306 }, 0xff52b4eb },
                                                               { { 316, 481 }, 0xffd9e360 },
                                                               { { 140, 306 }, 0xfff4824b },
                                                               { { 140, 481 }, 0xffe65758 } };

    // The thumbs stand where the default values put them: Size at 200 ms gives 291 + 178 * 150 /
    // 450, about 350. The point 25 units to the right is bare track, a faint tint of the same
    // colour, and the last point lies on the control's value label.
    for (const auto& [thumb, argb] : thumbs)
    {
        const juce::Colour colour (argb);
        EXPECT_EQ (pixel (thumb.x, thumb.y), colour);
        EXPECT_NEAR (pixel (thumb.x + 25, thumb.y).getRed(),
                     background.overlaidWith (colour.withAlpha ((juce::uint8) 0x16)).getRed(), 2);
        EXPECT_EQ (view().getComponentAt (thumb.x + 54, thumb.y - 15)->findColour (juce::Label::textColourId), colour);
    }

    EXPECT_GT (pixel (380, 340).getBlue(), 0x80) << "the mark in the middle of Speed";
}

TEST_F (Layout, EveryTextFitsAndNoNameRunsIntoItsValue)
{
    for (int step = 0; step <= 500; ++step)
    {
        // Changes made on the message thread reach the labels at once, so no messages need pumping
        // between steps.
        for (auto* each : processor.getParameters())
            each->setValueNotifyingHost ((float) step / 500.0f);

        std::multimap<int, juce::Range<float>> spansByLine;

        for (auto* child : view().getChildren())
        {
            if (const auto* label = dynamic_cast<juce::Label*> (child))
            {
                const auto span = textSpan (*label);

                // Only labels at the same height can collide. Widening the span asks for a gap of
                // 2 units, and each pair is compared once, when its second label comes up.
                for (const auto& [y, other] : spansByLine)
                    ASSERT_FALSE (y == label->getY() && other.intersects (span.expanded (2.0f))) << label->getText();

                spansByLine.emplace (label->getY(), span);
            }
        }
    }

    // Toggles draw these captions themselves, so the loop over the labels does not see them.
    for (const auto* caption : { "High Density", "High Quality", "Stereo Link" })
        EXPECT_LT (quillsong::SharedFonts()->toggle.getStringWidthFloat (caption), 92.0f - 12.0f);
}

TEST_F (Layout, ScaleButtonsStepTheWindowAndStoreTheScale)
{
    const auto pressAndExpect = [this] (Point button, const char* size)
    {
        click (button);
        pumpMessages();
        EXPECT_EQ (windowSize(), size);

        // The fallback of 0 can't equal a real scale, so a value that was never stored fails the
        // comparison below.
        const auto stored = quillsong::PreferenceManager().getPreference ("EditorScale", 0.0);
        EXPECT_EQ ((float) stored, view().getTransform().mat00);
    };

    EXPECT_EQ (windowSize(), "520x521");

    // Each click adds 0.2, up to 2.0. Sizes are cut to whole pixels, not rounded: 521 * 1.6 =
    // 833.6 gives 833. The repeated last entry is a click at the limit.
    for (const auto* size : { "624x625", "728x729", "832x833", "936x937", "1040x1042", "1040x1042" })
        pressAndExpect ({ 510, 511 }, size);

    // Stepping down in floating point lands a hair below 1.6, so 520 times that is cut to 831
    // instead of 832. The lower limit is exactly 0.8 and gives 416 again.
    for (const auto* size : { "936x937", "831x833", "727x729", "623x625", "519x520", "416x416", "416x416" })
        pressAndExpect ({ 8, 8 }, size);

    EXPECT_EQ (view().getBounds(), juce::Rectangle (0, 0, 520, 521));
}

TEST_F (Layout, OpensAtTheStoredScaleWithinItsLimits)
{
    // 520 * 1.37 = 712.4 is cut to 712. Numbers out of range go to the nearer limit, while text
    // and nan must end at the lower one.
    const std::pair<const char*, const char*> cases[] { { "1.37", "712x713" }, { "1.3", "676x677" },
                                                        { "0.5", "416x416" },  { "5", "1040x1042" },
                                                        { "big", "416x416" },  { "nan", "416x416" } };

    for (const auto& [stored, size] : cases)
    {
        write (preferencesFile,
               "<PROPERTIES><VALUE name='EditorScale' val='" + juce::String (stored) + "'/></PROPERTIES>");
        Processor other;
        editor.reset (other.createEditor());

        EXPECT_EQ (windowSize(), size) << stored;
        // The editor must go before its processor, which dies at the end of this pass.
        editor.reset();
    }
}

TEST_F (Layout, EditorsShareOneTypefaceThatGoesWithTheLast)
{
    // Holding this pointer keeps the old typeface alive, so a new one can't turn up at the same
    // address and pass for it in the last check.
    const auto typeface = quillsong::SharedFonts()->base.getTypefacePtr();
    std::unique_ptr<juce::Component> second (processor.createEditor());
    editor.reset();
    EXPECT_EQ (quillsong::SharedFonts()->group.getTypefacePtr(), typeface);

    second.reset();
    // No editor holds the fonts any more, so this call has to build them afresh.
    EXPECT_NE (quillsong::SharedFonts()->group.getTypefacePtr(), typeface);
}
