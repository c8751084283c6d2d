/*
 * Builds the editor's layout and handles its two scale buttons. The constructor calls one method
 * per group of controls, and these go through small helpers that set text, fonts and colours and
 * end in place(), which sets the bounds and adds the child. Coordinates are unscaled and mostly
 * counted from the bottom edge, so a larger layout height gives more room at the top. A click on a
 * scale button goes through setScale, which resizes the window, and the result is then stored as a
 * preference.
 */
#include "Quillsong_Editor.h"

#include "processor/PluginProcessor.h"

namespace quillsong
{
namespace
{
// Two columns, each of which also splits into two narrow halves.
constexpr int leftColumn = 40, rightColumn = 280, wide = 200, narrow = 92, secondHalf = wide - narrow;
// A label starts 15 units above its slider and is 20 high, so its lowest 5 units overlap the
// slider.
constexpr int rowHeight = 20, toggleHeight = 22, labelWidth = 80, labelRise = 15, labelOverhang = 3;
} // namespace

void Quillsong_EditorInfo::setScale (float newScale)
{
    // A NaN would pass through jlimit, since every comparison with it is false, and could not be
    // converted to a size below.
    scale = std::isnan (newScale) ? minScale : juce::jlimit (minScale, maxScale, newScale);
    // The scale has to be stored before this call, because setSize leads to the editor's
    // resized(), which reads it. Fractions are cut off: at 0.8, a height of 521 becomes 416.
    editor.setSize ((int) ((float) width * scale), (int) ((float) height * scale));
}

// Controls overlap here and there, and the one placed later takes the clicks.
Quillsong_Editor::Quillsong_Editor (QuillsongTemplateAudioProcessor& processor, Quillsong_EditorInfo& info)
    : parameters (processor.getValueTreeState()),
      preferenceManager (processor.getPreferenceManager()),
      editorInfo (info),
      presetController (*this, processor.getPresetManager(), info.width)
{
    // The preset strip has already added its controls while the members were constructed, so they
    // lie beneath those placed from here on. The title, for instance, ends at x = 165 and covers
    // the first 15 units of the preset name.
    placeFrame();
    placeGrainsGroup();
    placeModulationGroup();
    placeBufferGroup();
    placeMixGroup();
}

void Quillsong_Editor::buttonClicked (juce::Button* button)
{
    if (button != &scaleDownButton && button != &scaleUpButton)
        return;

    // With a step of 0.2, a scale of 1.0 becomes 1.2 or 0.8. At a limit it stays as it is.
    editorInfo.setScale (editorInfo.scale + (button == &scaleUpButton ? editorInfo.scaleStep : -editorInfo.scaleStep));
    // Reads the scale back, so that the limited value is stored and not the requested one.
    preferenceManager.setPreference (kPreference_Scale, editorInfo.scale);
}

void Quillsong_Editor::placeFrame()
{
    constexpr int side = Quillsong_ShapeButton::side;
    placeScaleButton (scaleDownButton, Quillsong_ShapeButton::shrink, { 0, 0 });
    placeScaleButton (scaleUpButton, Quillsong_ShapeButton::grow,
                      { editorInfo.width - side, editorInfo.height - side });

    titleLabel.setText (kProductName + " " + kProductVersion, juce::dontSendNotification);
    titleLabel.setFont (fonts->title);
    placeLabel (titleLabel, { 15, 15, 150, rowHeight }, juce::Justification::left, Colours::grey);

    canvas.setColour (activeColourId, Colours::blue);
    canvas.setColour (inactiveColourId, Colours::dark);
    // Spans the full width from y = 70 to 190. At a height of 521 the upper headings follow at
    // 221.
    place (canvas, { 0, 70, editorInfo.width, 120 });
}

void Quillsong_Editor::placeGrainsGroup()
{
    const GroupColours colours { Colours::blue, Colours::darkBlue };
    const int height = editorInfo.height;

    placeHeading (grainsHeading, "Grains", { rightColumn, height - 300 }, colours);
    placeSlider (grains, "Number", { rightColumn, height - 260 }, wide, colours);
    placeSlider (size, "Size", { rightColumn, height - 225 }, wide, colours);
    // A lamp takes its position from the slider's bounds, so the slider has to be placed first.
    placeLamp (sizeLamp, size);
    placeSlider (speed, "Speed", { rightColumn, height - 190 }, wide, colours);
    placeLamp (speedLamp, speed);
    placeSlider (detune, "Detune", { rightColumn, height - 155 }, wide, colours);
    placeToggle (highDensity, "High Density", { rightColumn, height - 127 }, colours);
    placeToggle (highQuality, "High Quality", { rightColumn + secondHalf, height - 127 }, colours);

    grains.slider.setDiscrete();
    speed.slider.setCentreMark();
    // A negative trim moves the left edge out by 10 and leaves the right edge alone. This has to
    // follow placeSlider, which sets the bounds.
    speed.value.setBounds (speed.value.getBounds().withTrimmedLeft (-10)); // it has the longest text
    detune.name.setSize (60, rowHeight);
}

void Quillsong_Editor::placeModulationGroup()
{
    const GroupColours colours { Colours::yellow, Colours::darkYellow };
    const int height = editorInfo.height;

    placeHeading (modulationHeading, "Modulation", { rightColumn, height - 90 }, colours);
    placeSlider (rate, "Rate", { rightColumn, height - 50 }, narrow, colours);
    // The first half ends at 372 and this one runs from 388 to 480, the right edge of a wide
    // slider.
    placeSlider (depth, "Depth", { rightColumn + secondHalf, height - 50 }, narrow, colours);
}

void Quillsong_Editor::placeBufferGroup()
{
    const GroupColours colours { Colours::orange, Colours::darkOrange };
    const int height = editorInfo.height;

    placeHeading (bufferHeading, "Buffer", { leftColumn, height - 300 }, colours);
    placeSlider (filter, "Filter", { leftColumn, height - 260 }, narrow, colours);

    const juce::Rectangle<int> typeArea { leftColumn + secondHalf, height - 260, narrow, rowHeight };
    filterType.setColour (thumbColourId, colours.bright);
    filterType.setColour (trackColourId, colours.dark);
    place (filterType, typeArea.expanded (2, 0)); // so that the outer dots end on the column's edges
    // Raised like the labels of a slider, but centred, as there is no name beside it.
    placeLabel (filterTypeValue, typeArea.translated (0, -labelRise), juce::Justification::centred, colours.bright);

    placeSlider (feedback, "Feedback", { leftColumn, height - 225 }, wide, colours);
    placeToggle (freeze, "Freeze", { leftColumn, height - 197 }, colours);
    placeToggle (stereoLink, "Stereo Link", { leftColumn + secondHalf, height - 197 }, colours);
}

void Quillsong_Editor::placeMixGroup()
{
    const GroupColours colours { Colours::red, Colours::darkRed };
    const int height = editorInfo.height;

    placeHeading (mixHeading, "Mix", { leftColumn, height - 160 }, colours);
    placeSlider (inputLevel, "Input", { leftColumn, height - 120 }, wide, colours);
    placeSlider (sendLevel, "Send", { leftColumn, height - 85 }, wide, colours);
    placeSlider (returnLevel, "Return", { leftColumn, height - 50 }, wide, colours);
}

void Quillsong_Editor::place (juce::Component& child, juce::Rectangle<int> area)
{
    child.setBounds (area);
    // Adds the child in front of its siblings, so the order of these calls decides what covers
    // what.
    addAndMakeVisible (child);
}

void Quillsong_Editor::placeLabel (juce::Label& label, juce::Rectangle<int> area, juce::Justification justification,
                                   juce::Colour colour)
{
    label.setJustificationType (justification);
    label.setColour (juce::Label::textColourId, colour);
    place (label, area);
}

void Quillsong_Editor::placeHeading (juce::Label& heading, const juce::String& text, juce::Point<int> corner,
                                     GroupColours colours)
{
    heading.setText (text, juce::dontSendNotification);
    heading.setFont (fonts->group);
    placeLabel (heading, { corner.x, corner.y, wide, rowHeight }, juce::Justification::centred, colours.bright);
}

void Quillsong_Editor::placeSlider (SliderRow& row, const juce::String& name, juce::Point<int> corner, int width,
                                    GroupColours colours)
{
    // Wide sliders keep the thumb width they were constructed with.
    if (width == narrow)
        row.slider.setThumbWidth (18.0f);

    row.slider.setColour (thumbColourId, colours.bright);
    row.slider.setColour (trackColourId, colours.dark);
    place (row.slider, { corner.x, corner.y, width, rowHeight });

    // A wide slider at x = 40 gives a strip from 37 to 243, with the name in 37 to 117 and the
    // value in 163 to 243. Over a narrow one the strip is only 98 wide, so the two labels overlap
    // and the value, placed later, is in front.
    const auto labels = row.slider.getBounds().translated (0, -labelRise).expanded (labelOverhang, 0);
    row.name.setText (name, juce::dontSendNotification);
    row.name.setFont (fonts->label);
    placeLabel (row.name, labels.withWidth (labelWidth), juce::Justification::left, colours.bright);
    placeLabel (row.value, labels.withLeft (labels.getRight() - labelWidth), juce::Justification::right,
                colours.bright);
}

void Quillsong_Editor::placeToggle (Quillsong_ToggleButton& toggle, const juce::String& text, juce::Point<int> corner,
                                    GroupColours colours)
{
    toggle.setText (text);
    toggle.setColour (toggleAccentColourId, colours.bright);
    toggle.setColour (toggleBackgroundColourId, Colours::background);
    place (toggle, { corner.x, corner.y, narrow, toggleHeight });
}

void Quillsong_Editor::placeLamp (Quillsong_Indicator& lamp, const SliderRow& beside)
{
    // Lamps follow the Depth parameter, so they wear the modulation group's yellow although they
    // sit beside blue sliders.
    lamp.setColour (activeColourId, Colours::yellow);
    lamp.setColour (inactiveColourId, Colours::darkYellow);
    // An offset of 8 centres the 4 units of the lamp in the slider's height of 20.
    place (lamp, { beside.slider.getRight() + 10, beside.slider.getY() + 8, 4, 4 });
}

void Quillsong_Editor::placeScaleButton (Quillsong_ShapeButton& button, Quillsong_ShapeButton::Shape shape,
                                         juce::Point<int> corner)
{
    button.setShape (shape);
    button.setColour (buttonColourId, Colours::grey);
    button.setColour (buttonDownColourId, Colours::white);
    // Both buttons report to buttonClicked, which tells them apart by address.
    button.addListener (this);
    place (button, { corner.x, corner.y, Quillsong_ShapeButton::side, Quillsong_ShapeButton::side });
}
} // namespace quillsong
