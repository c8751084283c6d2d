#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace quillsong
{
class Quillsong_ParameterListener
{
public:
    virtual ~Quillsong_ParameterListener() = default;

    /** Comes on the message thread, whichever thread made the change. The value is in the parameter's own units. */
    virtual void parameterChanged (juce::RangedAudioParameter*, float value) = 0;
};

/** Binds a control to one parameter, or does nothing at all if the identifier names none. Message thread only. */
class Quillsong_ParameterAttachment
{
public:
    Quillsong_ParameterAttachment (juce::AudioProcessorValueTreeState&, juce::String parameterID);

    /** Ends a gesture that is still open, or the host would go on taking the parameter for touched. */
    ~Quillsong_ParameterAttachment() { sendEndGesture(); }

    bool isAttached() const { return attachment != nullptr; }

    /** Delivers the present value before it returns, so a control calls it last in its constructor. */
    void setListener (Quillsong_ParameterListener*);

    // Writes belong between the begin and the end of a gesture, which tell the host when to record automation.
    void sendBeginGesture();
    void setValue (float normalisedValue);
    void resetToDefault();
    void sendEndGesture();

    juce::String getParameterID() const { return isAttached() ? parameter->paramID : juce::String(); }
    int getNumSteps() const { return isAttached() ? parameter->getNumSteps() : 0; }

private:
    void parameterChangeCallback (float value);

    juce::RangedAudioParameter* const parameter;
    Quillsong_ParameterListener* listener = nullptr;
    std::unique_ptr<juce::ParameterAttachment> attachment;
    bool inGesture = false;

    JUCE_DECLARE_NON_COPYABLE (Quillsong_ParameterAttachment)
};
} // namespace quillsong
