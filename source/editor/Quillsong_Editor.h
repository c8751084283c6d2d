/*
 * Declares the view that holds the plug-in's controls, and the scaling state that it shares with
 * the window around it. The window owns the Quillsong_EditorInfo and passes it by reference. The
 * view takes the unscaled width and height from it for its layout, and changes the scale through
 * setScale, which resizes the window and not the view. Controls receive the parameter state and an
 * id when they are constructed, and the view's constructor then only has to style and place them.
 */
#pragma once

#include "PresetController.h"
#include "controls/Quillsong_Canvas.h"
#include "controls/Quillsong_DottedSlider.h"
#include "controls/Quillsong_Indicator.h"
#include "controls/Quillsong_Label.h"
#include "controls/Quillsong_Slider.h"
#include "controls/Quillsong_ToggleButton.h"
#include "processor/PreferenceManager.h"
#include "processor/Quillsong_Constants.h"

class QuillsongTemplateAudioProcessor;

namespace quillsong
{
// The window reads the saved scale under this key and the view writes it, so a changed key would
// lose the user's setting.
constexpr auto kPreference_Scale = "EditorScale";

/** The layout's unscaled size, and the scale at which the host-facing editor shows it. */
struct Quillsong_EditorInfo
{
    /** Keeps the scale within its limits, and sizes the editor to match. */
    void setScale (float newScale);

    // This is the window, whose size follows the scale.
    juce::Component& editor;
    // The window fills this struct by position, so the order of the fields matters. Its values
    // allow scales from 0.8 to 2.0 in steps of 0.2.
    int width, height;
    float scale, scaleStep, minScale, maxScale;
};

/** Owns and places every control, always in unscaled units. Message thread only. */
class Quillsong_Editor : public juce::Component, public juce::Button::Listener
{
public:
    Quillsong_Editor (QuillsongTemplateAudioProcessor&, Quillsong_EditorInfo&);

    void buttonClicked (juce::Button*) override;

private:
    struct GroupColours
    {
        // Text and thumbs use the bright colour, slider tracks the dark one.
        juce::Colour bright, dark;
    };

    /** A slider with its name above its left end and its value above its right. */
    struct SliderRow
    {
        SliderRow (juce::AudioProcessorValueTreeState& state, const juce::String& id)
            : slider (state, id),
              value (state, id)
        {
        }

        Quillsong_Slider slider;
        juce::Label name;
        Quillsong_Label value;
    };

    void placeFrame();
    void placeGrainsGroup();
    void placeModulationGroup();
    void placeBufferGroup();
    void placeMixGroup();

    void place (juce::Component&, juce::Rectangle<int>);
    void placeLabel (juce::Label&, juce::Rectangle<int>, juce::Justification, juce::Colour);
    void placeHeading (juce::Label&, const juce::String& text, juce::Point<int>, GroupColours);
    void placeSlider (SliderRow&, const juce::String& name, juce::Point<int>, int width, GroupColours);
    void placeToggle (Quillsong_ToggleButton&, const juce::String& text, juce::Point<int>, GroupColours);
    void placeLamp (Quillsong_Indicator&, const SliderRow& beside);
    void placeScaleButton (Quillsong_ShapeButton&, Quillsong_ShapeButton::Shape, juce::Point<int>);

    // Has to stay ahead of the controls: members are constructed in the order of their
    // declaration, and the controls' initialisers use this reference.
    juce::AudioProcessorValueTreeState& parameters;
    PreferenceManager& preferenceManager;
    Quillsong_EditorInfo& editorInfo;
    SharedFonts fonts;

    Quillsong_Canvas canvas { parameters, kParameter_Grains, kParameter_Size, kParameter_Stereo };
    Quillsong_ShapeButton scaleDownButton, scaleUpButton;
    juce::Label titleLabel;
    PresetController presetController;

    juce::Label grainsHeading;
    SliderRow grains { parameters, kParameter_Grains }, size { parameters, kParameter_Size };
    SliderRow speed { parameters, kParameter_Speed }, detune { parameters, kParameter_Detune };
    Quillsong_ToggleButton highDensity { parameters, kParameter_HighDensity };
    Quillsong_ToggleButton highQuality { parameters, kParameter_HighQuality };

    juce::Label modulationHeading;
    SliderRow rate { parameters, kParameter_Frequency }, depth { parameters, kParameter_Depth };
    // Both follow Depth. Their names only tell which slider each one sits beside.
    Quillsong_Indicator sizeLamp { parameters, kParameter_Depth }, speedLamp { parameters, kParameter_Depth };

    juce::Label bufferHeading;
    Quillsong_DottedSlider filterType { parameters, kParameter_FilterType };
    // Shows as text the same parameter that the dotted slider sets.
    Quillsong_Label filterTypeValue { parameters, kParameter_FilterType };
    SliderRow filter { parameters, kParameter_Filter }, feedback { parameters, kParameter_Feedback };
    Quillsong_ToggleButton freeze { parameters, kParameter_Freeze }, stereoLink { parameters, kParameter_Stereo };

    juce::Label mixHeading;
    SliderRow inputLevel { parameters, kParameter_Input }, sendLevel { parameters, kParameter_Send };
    SliderRow returnLevel { parameters, kParameter_Return };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Quillsong_Editor)
};
} // namespace quillsong
