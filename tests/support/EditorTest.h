#pragma once

#include "PluginTest.h"

/** A test with the editor open in a real window. Its mouse events take JUCE's whole route from that window,
    with hit tests and click counts. Points are in the layout's unscaled units. */
class EditorTest : public PluginTest
{
protected:
    using Keys = juce::ModifierKeys;
    using Point = juce::Point<float>;

    EditorTest() { openEditor(); }

    void openEditor()
    {
        editor.reset();
        editor.reset (processor.createEditor());
        editor->addToDesktop (0);
        editor->setVisible (true);
        pumpMessages();
    }

    juce::Component& view() { return *editor->getChildComponent (0); }
    juce::Colour pixel (int x, int y) { return picture().getPixelAt (x, y); }

    juce::Image picture()
    {
        juce::Image image (juce::Image::RGB, editor->getWidth(), editor->getHeight(), true, juce::SoftwareImageType());
        juce::Graphics g (image);
        editor->paintEntireComponent (g, true);
        return image;
    }

    void press (Point point, int keys = 0, bool isSecondClick = false)
    {
        clockMs += isSecondClick ? 10 : 10000;
        release (point, keys); // the pointer arrives before the button goes down
        drag (point, keys);
    }

    void drag (Point point, int keys = 0) { release (point, keys | Keys::leftButtonModifier); }

    void release (Point point, int keys = 0)
    {
        Keys::currentModifiers = Keys (keys);
        editor->getPeer()->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse,
                                             editor->getLocalPoint (&view(), point), Keys (keys), 0.0f, 0.0f,
                                             ++clockMs);
    }

    void click (Point point, int keys = 0)
    {
        press (point, keys);
        release (point, keys);
    }

    std::unique_ptr<juce::AudioProcessorEditor> editor;

private:
    juce::int64 clockMs = juce::Time::currentTimeMillis();
};
