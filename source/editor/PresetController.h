#pragma once

#include "controls/Quillsong_ShapeButton.h"
#include "controls/Quillsong_TextButton.h"
#include "processor/PresetManager.h"

namespace quillsong
{
/** The strip at the top of the editor: the preset's name, and buttons to step, load and save.
    It puts these into a parent component and is none itself. Message thread only. */
class PresetController : public juce::Button::Listener, public juce::ChangeListener, public juce::MouseListener
{
public:
    PresetController (juce::Component& parent, PresetManager&, int width);
    ~PresetController() override;

    void buttonClicked (juce::Button*) override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override;
    void mouseDown (const juce::MouseEvent&) override;

    /** Starts at the current preset, or else in the product's preset folder. */
    void openLoadPresetDialog (bool startAtCurrentPreset);
    void openSavePresetDialog();

private:
    /** On Linux a message box is a window of JUCE's that nobody owns. It has to go with the last editor:
        later, while the module unloads, there is no message thread left to destroy it on. */
    struct MessageBoxCloser
    {
        ~MessageBoxCloser();
    };

    void placeButton (Quillsong_ShapeButton&, Quillsong_ShapeButton::Shape, int x);
    void openDialog (const juce::String& title, const juce::File& start, int flags, std::function<void (juce::File)>);
    void saveAs (const juce::File& chosen);
    void askToReplace (const juce::File&);

    juce::Component& parent;
    PresetManager& presetManager;
    juce::SharedResourcePointer<MessageBoxCloser> messageBoxCloser;
    Quillsong_TextButton presetName;
    Quillsong_ShapeButton previousButton, nextButton, saveButton, loadButton;
    std::unique_ptr<juce::FileChooser> chooser;
    juce::Component::SafePointer<juce::Component> replaceQuestion;

    JUCE_DECLARE_WEAK_REFERENCEABLE (PresetController)
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetController)
};
} // namespace quillsong
