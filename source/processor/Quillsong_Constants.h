/*
 * Fixes the texts that name the parameters, the product and its preset files. Each source file
 * that includes them gets its own copies, built during static initialisation.
 */
#pragma once

#include "Platform.h"

namespace quillsong
{
// Hosts, projects and presets know the parameters by these texts, so they can never change.
static const juce::String kParameter_Grains = "Grains";
static const juce::String kParameter_Size = "Size";
static const juce::String kParameter_Speed = "Speed";
static const juce::String kParameter_Detune = "Detune";
static const juce::String kParameter_HighDensity = "HighDensity";
static const juce::String kParameter_HighQuality = "HighQuality";
// The text is what gets stored, not the constant's name, and here the two differ.
static const juce::String kParameter_Frequency = "Rate";
static const juce::String kParameter_Depth = "Depth";
static const juce::String kParameter_Feedback = "Feedback";
static const juce::String kParameter_Filter = "Filter";
static const juce::String kParameter_FilterType = "FilterType";
static const juce::String kParameter_Freeze = "Freeze";
static const juce::String kParameter_Stereo = "StereoLink";
static const juce::String kParameter_Input = "Input";
static const juce::String kParameter_Send = "Send";
static const juce::String kParameter_Return = "Return";

// Also the root tag of presets and host state. PresetManager turns away documents with any other.
static const juce::String kManufacturer = "Quillsong";
static const juce::String kProductName = "Lumora";
static const juce::String kProductVersion = "1.1.3";
// A wildcard pattern for matching whole file names, not a bare extension.
static const juce::String kPresetExtension = "*.qlp";
// Built from the constants above, so it has to stay below them.
static const juce::String kProductPresetPath = platform::presetFolder (kManufacturer, kProductName);
static const juce::String kDefaultPresetPath = kProductPresetPath + "/Factory/Default.qlp";
} // namespace quillsong
