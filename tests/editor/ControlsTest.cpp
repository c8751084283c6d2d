/*
 * Plays mouse gestures on the editor's controls and checks the parameter values, host
 * notifications, labels and pixels that result. The fixture listens to the processor and adds one
 * character to a string for each notification, so a plain click reads "(v)". Taking the string
 * empties it, and whatever a test leaves there stands in front of its next events. The last tests
 * go the other way, from parameters to the screen.
 */
#include "editor/Quillsong_Editor.h"
#include "support/EditorTest.h"

#include <thread>

namespace
{
/** Writes down what the host is told: ( and ) for a gesture's ends, v for a value. */
class Controls : public EditorTest, private juce::AudioProcessorListener
{
protected:
    Controls() { processor.addListener (this); }
    // The processor belongs to the base class and outlives this part of the object, so it must
    // forget the listener here.
    ~Controls() override { processor.removeListener (this); }

    std::string takeEvents() { return std::exchange (events, {}); }

    juce::String labelAt (int x, int y) { return dynamic_cast<juce::Label&> (*view().getComponentAt (x, y)).getText(); }

    /** The Size slider's thumb travels 178 units from x = 291, and its range is 50 to 500. */
    static Point sizeAt (float share) { return { 291.0f + 178.0f * share, 306.0f }; }

private:
    void audioProcessorParameterChanged (juce::AudioProcessor*, int, float) override { events += 'v'; }
    void audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int) override { events += '('; }
    void audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int) override { events += ')'; }
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}

    std::string events;
};

const juce::Colour background (0xff2a2a2a), blue (0xff52b4eb), orange (0xfff4824b), yellow (0xffd9e360);
} // namespace

TEST_F (Controls, EachOneChangesItsOwnParameterInOneGesture)
{
    const std::tuple<const char*, Point, float> clicks[] {
        { "Grains", { 469, 271 }, 64 },     { "Size", { 380, 306 }, 275 },       { "Speed", { 285, 341 }, -2 },
        { "Detune", { 380, 376 }, 5 },      { "HighDensity", { 300, 400 }, 0 },  { "HighQuality", { 400, 400 }, 0 },
        { "Rate", { 326, 481 }, 2.54375f }, { "Depth", { 415.5f, 481 }, 6.25f }, { "Filter", { 123, 271 }, 20000 },
        { "FilterType", { 202, 271 }, 3 },  { "Feedback", { 51, 306 }, 0 },      { "Freeze", { 60, 330 }, 1 },
        { "StereoLink", { 160, 330 }, 1 },  { "Input", { 140, 411 }, 25 },       { "Send", { 95.5f, 446 }, 6.25f },
        { "Return", { 235, 481 }, 100 },
    };

    auto expected = valuesOf (processor);

    // Results pile up in the expected values, so a click that also moved an earlier control's
    // parameter would fail. Size is clicked halfway, (380 - 291) / 178 = 0.5, which gives 50 + 0.5
    // * 450 = 275.
    for (const auto& [id, point, result] : clicks)
    {
        click (point);
        expected[id] = result;
        expectValues (processor, expected);
        EXPECT_EQ (takeEvents(), "(v)") << id;
    }
}

TEST_F (Controls, SliderFollowsTheDragAndHoldsItsEnds)
{
    press (sizeAt (0.5f));
    drag (sizeAt (0.25f));
    // 50 + 0.25 * 450 = 162.5, of which the label shows the whole part. The thumb's centre is then
    // at 291 + 0.25 * 178 = 335.5.
    expectValues (processor, { { "Size", 162.5f } });
    EXPECT_EQ (labelAt (470, 290), "162 ms");
    EXPECT_EQ (pixel (335, 306), blue);

    drag (sizeAt (1.1f));
    // Both drags lie beyond the end. The first stops at 500 and the second changes nothing, so a
    // press and three drags give the host only three values.
    drag (sizeAt (1.2f));
    release (sizeAt (1.2f));
    EXPECT_EQ (value ("Size"), 500.0f);
    EXPECT_EQ (takeEvents(), "(vvv)");
}

TEST_F (Controls, ShiftDragsFinelyFromTheLastFinePosition)
{
    press (sizeAt (0.0f), Keys::shiftModifier);
    drag (sizeAt (0.5f), Keys::shiftModifier);
    // A fine drag moves the value by 0.0002 of its range per unit. Half the travel is 89 units, or
    // 8.01 ms on top of the 200 that Size starts from.
    expectValues (processor, { { "Size", 200.0f + 89 * 0.0002f * 450 } });

    drag (sizeAt (0.0f));
    EXPECT_EQ (value ("Size"), 50.0f);

    // The distance counts from the last fine position, at 0.5, and not from the coarse one at 0.
    // It is therefore 89 units again rather than 178, added to the current 50.
    drag (sizeAt (1.0f), Keys::shiftModifier);
    release (sizeAt (1.0f), Keys::shiftModifier);
    expectValues (processor, { { "Size", 50.0f + 89 * 0.0002f * 450 } });
    EXPECT_EQ (takeEvents(), "(vvv)");

    click ({ 291, 271 }, Keys::shiftModifier);
    EXPECT_EQ (value ("Grains"), 1.0f) << "a discrete slider has no fine mode";
}

TEST_F (Controls, DoubleClickOrAltResetsAndIgnoresTheRestOfTheGesture)
{
    const auto defaults = valuesOf (processor);

    for (const auto point : { sizeAt (0.9f), Point (218, 271) })
    {
        for (const bool useAlt : { false, true })
        {
            click (point);
            press (point, useAlt ? Keys::altModifier : 0, ! useAlt);
            // On Size, 30 units are worth about 76 ms, and on the selector about two dots. A drag
            // that still counted would show in the values and add a v.
            drag (point.translated (-30, 0));
            release (point.translated (-30, 0));

            expectValues (processor, defaults);
            EXPECT_EQ (takeEvents(), "(v)(v)");
        }
    }
}

TEST_F (Controls, DottedSelectorLightsTheDotUnderThePointer)
{
    press ({ 147, 271 });

    for (int dot = 0; dot < 6; ++dot)
    {
        drag ({ 154.0f + 16.0f * (float) dot, 271 });
        EXPECT_EQ (value ("FilterType"), (float) dot);

        // Exactly one dot may be lit, so the one that the pointer has left must go dark again.
        for (int other = 0; other < 6; ++other)
            EXPECT_EQ (pixel (154 + 16 * other, 271) == orange, other == dot);
    }

    release ({ 234, 271 });
    // There are five values for six dots, because the filter type stood at dot 0 already.
    EXPECT_EQ (takeEvents(), "(vvvvv)");
    EXPECT_EQ (labelAt (200, 255), "BR -12 dB");
}

TEST_F (Controls, ToggleFlipsAtMouseDownWhereverItIsReleased)
{
    EXPECT_EQ (pixel (48, 335), background);
    press ({ 60, 330 });
    EXPECT_EQ (pixel (48, 335), orange);

    drag ({ 5, 200 });
    release ({ 5, 200 });
    EXPECT_EQ (value ("Freeze"), 1.0f);

    click ({ 60, 330 });
    EXPECT_EQ (value ("Freeze"), 0.0f);
    EXPECT_EQ (takeEvents(), "(v)(v)");
}

TEST_F (Controls, ClosingTheEditorDuringADragEndsTheGesture)
{
    press (sizeAt (0.5f));
    editor.reset();
    EXPECT_EQ (takeEvents(), "(v)");

    openEditor();
    release ({ 5, 200 });
}

TEST_F (Controls, AutomationFromAnotherThreadArrivesOnTheMessageThread)
{
    // After the join the parameters have surely changed. An old label then means that the update
    // is waiting in the message queue, not that the thread is late.
    std::thread ([this] { setValues (processor, { { "Size", 500 }, { "Depth", 0.1f } }); }).join();
    EXPECT_EQ (labelAt (470, 290), "200 ms");
    EXPECT_NE (pixel (492, 306), yellow);

    pumpMessages();
    EXPECT_EQ (labelAt (470, 290), "500 ms");
    EXPECT_EQ (pixel (469, 306), blue);
    EXPECT_EQ (pixel (492, 306), yellow);
    EXPECT_EQ (pixel (492, 341), yellow);
}

TEST_F (Controls, AnUnknownIdentifierLeavesAControlIdle)
{
    quillsong::Quillsong_Slider slider (processor.getValueTreeState(), "Frequency");
    slider.setBounds (0, 195, 200, 20);
    view().addAndMakeVisible (slider);

    click ({ 150, 205 });
    click ({ 150, 205 }, Keys::altModifier);
    EXPECT_EQ (takeEvents(), "");
    // The thumb rests at the left end, 11 units in from the slider's edge, just as Size starts at
    // 280 + 11 = 291.
    EXPECT_EQ (pixel (11, 205), juce::Colour (0xffdcdcdc));
}

TEST_F (Controls, CanvasFollowsGrainsSizeAndStereoLink)
{
    // The canvas starts at y = 70, and has a row of 60 units for each channel.
    const auto litPixels = [this] (int row)
    {
        const auto image = picture();
        std::vector<int> lit;

        // One index runs over the row's 520 by 60 units, so 1045 is x = 5, y = 2. Two equal lists
        // mean the same picture.
        for (int i = 0; i < 520 * 60; ++i)
            if (image.getPixelAt (i % 520, 70 + 60 * row + i / 520).getBlue() > 0x70)
                lit.push_back (i);

        return lit;
    };

    std::srand (3);
    float draws[6];

    for (auto& draw : draws)
        draw = (float) std::rand() / (float) RAND_MAX;

    // Seeding again gives the new editor the same numbers that were just drawn, so nothing else
    // may call rand() in between. Numbers 0 and 1 place the grain in each row, 2 and 3 set its
    // height, 4 and 5 its width. Only the width follows Size: a draw of 0.5 gives 13.5 units at 50
    // ms and 27 at 500 ms.
    std::srand (3);
    openEditor();

    for (const auto& [size, stretch] : { std::pair { 50.0f, 0.25f }, { 500.0f, 1.0f } })
    {
        setValues (processor, { { "Grains", 1 }, { "Size", size } });

        for (const int row : { 0, 1 })
        {
            juce::Rectangle<int> outline;

            for (const int i : litPixels (row))
                outline = outline.getUnion ({ i % 520, i / 520, 1, 1 });

            EXPECT_NEAR (outline.toFloat().getCentreX(), 54 + 420 * draws[row], 1.0f);
            EXPECT_NEAR (outline.toFloat().getCentreY(), 26, 1.0f);
            EXPECT_NEAR (outline.getHeight(), 17 + 32 * draws[2 + row], 1.6f);
            EXPECT_NEAR (outline.getWidth(), 9 + 36 * draws[4 + row] * stretch, 1.6f);
        }
    }

    const auto oneGrain = litPixels (0);
    setValues (processor, { { "StereoLink", 1 } });
    EXPECT_EQ (litPixels (1), oneGrain);

    setValues (processor, { { "Grains", 64 } });
    EXPECT_GT (litPixels (0).size(), 10 * oneGrain.size());
}
