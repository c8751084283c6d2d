#include "PresetController.h"

#include "processor/Quillsong_Constants.h"

namespace quillsong
{
namespace
{
constexpr auto presetSuffix = ".qlp";

/** The current preset, with the user's folder in place of the factory's or of one that this machine lacks. */
juce::File prepareSaveFile (const PresetManager& presets)
{
    const juce::String slash (juce::File::getSeparatorString());
    const juce::File file (
        presets.getPresetFile().getFullPathName().replace (slash + "Factory" + slash, slash + "User" + slash));

    if (file != juce::File() && file.getParentDirectory().isDirectory())
        return file;

    const auto userFolder = kProductPresetPath + "/User/";
    juce::File (userFolder).createDirectory(); // it is missing if the plug-in was only copied into place
    return userFolder + juce::File::createLegalFileName (presets.getPresetName()) + presetSuffix;
}
} // namespace

PresetController::PresetController (juce::Component& parentToFill, PresetManager& presets, int width)
    : parent (parentToFill),
      presetManager (presets)
{
    presetName.setBounds (150, 15, width - 300, 20);
    presetName.addMouseListener (this, false);
    parent.addAndMakeVisible (presetName);

    placeButton (previousButton, Quillsong_ShapeButton::previous, width - 111);
    placeButton (nextButton, Quillsong_ShapeButton::next, width - 86);
    placeButton (loadButton, Quillsong_ShapeButton::load, width - 61);
    placeButton (saveButton, Quillsong_ShapeButton::save, width - 34);

    // Listening comes first, so that a restore on another thread cannot slip in between.
    presetManager.addChangeListener (this);
    presetName.setText (presetManager.getPresetName());
}

PresetController::~PresetController()
{
    presetManager.removeChangeListener (this);
    presetName.removeMouseListener (this);
    replaceQuestion.deleteAndZero();
}

PresetController::MessageBoxCloser::~MessageBoxCloser()
{
    while (auto* box = dynamic_cast<juce::AlertWindow*> (juce::Component::getCurrentlyModalComponent()))
        delete box;
}

void PresetController::placeButton (Quillsong_ShapeButton& button, Quillsong_ShapeButton::Shape shape, int x)
{
    button.setBounds (x, 16, Quillsong_ShapeButton::side, Quillsong_ShapeButton::side);
    button.setShape (shape);
    button.setColour (buttonColourId, Colours::white);
    button.setColour (buttonDownColourId, Colours::grey);
    button.addListener (this);
    parent.addAndMakeVisible (button);
}

void PresetController::buttonClicked (juce::Button* button)
{
    if (button == &saveButton)
        openSavePresetDialog();
    else if (button == &previousButton)
        presetManager.loadPreviousPreset();
    else if (button == &nextButton)
        presetManager.loadNextPreset();
    else if (button == &loadButton)
        openLoadPresetDialog (false);
}

void PresetController::changeListenerCallback (juce::ChangeBroadcaster*)
{
    presetName.setText (presetManager.getPresetName());
}

void PresetController::mouseDown (const juce::MouseEvent& event)
{
    if (event.mods.isCommandDown())
        platform::reveal (presetManager.getPresetFile());
    else
        openLoadPresetDialog (! event.mods.isAltDown());
}

void PresetController::openLoadPresetDialog (bool startAtCurrentPreset)
{
    const auto current = presetManager.getPresetFile();
    const auto start = startAtCurrentPreset && current != juce::File() ? current : juce::File (kProductPresetPath);

    openDialog ("Load Preset", start, juce::FileBrowserComponent::openMode,
                [this] (juce::File file) { presetManager.loadPreset (file); });
}

void PresetController::openSavePresetDialog()
{
    // Where the dialog cannot tell which file would be replaced, saveAs does the asking.
    constexpr int warning = platform::saveDialogKnowsFinalName ? juce::FileBrowserComponent::warnAboutOverwriting : 0;

    openDialog ("Save Preset", prepareSaveFile (presetManager), juce::FileBrowserComponent::saveMode | warning,
                [this] (juce::File file) { saveAs (file); });
}

void PresetController::openDialog (const juce::String& title, const juce::File& start, int flags,
                                   std::function<void (juce::File)> onChosen)
{
    const auto onClosed = [onChosen] (const juce::FileChooser& closed)
    {
        if (closed.getResult() != juce::File())
            onChosen (closed.getResult());
    };

    chooser = std::make_unique<juce::FileChooser> (title, start, kPresetExtension);
    chooser->launchAsync (flags | juce::FileBrowserComponent::canSelectFiles, onClosed);
}

void PresetController::saveAs (const juce::File& chosen)
{
    // Without its extension, a preset would be missing from the list and from the load dialog.
    const bool isComplete = platform::saveDialogKnowsFinalName || chosen.hasFileExtension (presetSuffix);
    const auto file = isComplete ? chosen : juce::File (chosen.getFullPathName() + presetSuffix);

    if (! platform::saveDialogKnowsFinalName && file.exists())
        askToReplace (file);
    else
        presetManager.savePreset (file);
}

void PresetController::askToReplace (const juce::File& file)
{
    // The answer arrives later, when the editor may be gone.
    const auto onAnswer = [strip = juce::WeakReference<PresetController> (this), file] (int overwrite)
    {
        if (strip != nullptr && overwrite != 0)
            strip->presetManager.savePreset (file);
    };

    // Made here so that it can go with the editor: a box that JUCE is asked to show may only exist later.
    constexpr int numButtons = 2;
    replaceQuestion = parent.getLookAndFeel().createAlertWindow (
        kManufacturer + " " + kProductName,
        file.getFileName().quoted() + " already exists. Do you want to overwrite it?", "Overwrite", "Cancel", {},
        juce::MessageBoxIconType::WarningIcon, numButtons, &parent);
    replaceQuestion->enterModalState (true, juce::ModalCallbackFunction::create (onAnswer), true);
}
} // namespace quillsong
