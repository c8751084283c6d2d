#include "PresetManager.h"

#include "NumberText.h"
#include "Quillsong_Constants.h"
#include "Quillsong_ParameterFunctions.h"
#include "SafeXml.h"

namespace quillsong
{
namespace
{
void showWarning (const juce::String& message)
{
    // Where modal loops are permitted, JUCE would wait for a box that has no callback.
    juce::NativeMessageBox::showMessageBoxAsync (juce::MessageBoxIconType::WarningIcon,
                                                 kManufacturer + " " + kProductName, message, nullptr,
                                                 juce::ModalCallbackFunction::create ([] (int) {}));
}

float defaultIfNan (float value, const juce::RangedAudioParameter& parameter)
{
    return std::isnan (value) ? defaultValueOf (parameter) : value;
}

/** Always a value that the parameter can take. Of several entries the last one counts. */
float storedValue (const juce::XmlElement& storedParameters, const juce::RangedAudioParameter& parameter)
{
    float value = NAN;

    for (const auto* entry : storedParameters.getChildIterator())
        if (entry->compareAttribute ("id", parameter.paramID))
            value = readNumber (entry->getStringAttribute ("value", "nan"));

    return parameter.getNormalisableRange().snapToLegalValue (defaultIfNan (value, parameter));
}
} // namespace

PresetManager::PresetManager (juce::AudioProcessorValueTreeState* tree)
    : valueTreeState (tree),
      presetPath (kDefaultPresetPath)
{
}

void PresetManager::loadPreset (juce::File file)
{
    const auto document = readXmlFromFile (file, IfTooLarge::giveRootAlone); // enough to tell a foreign one

    if (document == nullptr)
        return;

    if (document->getTagName() != kManufacturer || document->getStringAttribute ("product") != kProductName)
        showAlertForPreset (file.getFileNameWithoutExtension());
    else if (restoreParameters (*document))
        setPresetPath (file.getFullPathName());
}

void PresetManager::savePreset (juce::File file)
{
    auto document = createDocument();
    document.setAttribute ("product", kProductName);
    document.setAttribute ("version", kProductVersion);

    if (writeXmlToFile (document, file))
        setPresetPath (file.getFullPathName());
    else
        showWarning ("Unable to save preset \"" + file.getFileNameWithoutExtension()
                     + "\": the file could not be written.");
}

void PresetManager::showAlertForPreset (juce::String presetName)
{
    showWarning ("Unable to read data from preset \"" + presetName
                 + "\": incompatible format. Please remove this file from the preset folder.");
}

juce::Array<juce::File> PresetManager::getPresetList() const
{
    const auto current = getPresetFile();

    if (current == juce::File())
        return {};

    auto files = platform::filesIn (current.getParentDirectory());
    files.removeIf ([] (const juce::File& file)
                    { return ! file.getFileName().matchesWildcard (kPresetExtension, true); });
    return files;
}

void PresetManager::loadNeighbour (int step)
{
    juce::StringArray paths;

    for (const auto& file : getPresetList())
        paths.add (file.getFullPathName());

    paths.sort (true);

    // The exact spelling goes first: where names can differ in case alone, stepping would stick between two such.
    const auto current = getPresetFile().getFullPathName();
    const int index = paths.indexOf (current, ! paths.contains (current));

    loadPreset (index < 0 ? kDefaultPresetPath : paths[(index + step + paths.size()) % paths.size()]);
}

juce::String PresetManager::getPresetName() const
{
    const auto path = getPresetPath();
    const auto name = platform::isFullPath (path) ? juce::File (path).getFileName()
                                                  : path.substring (path.lastIndexOfAnyOf ("/\\") + 1);
    const int dot = name.lastIndexOfChar ('.');

    return dot > 0 ? name.substring (0, dot) : name;
}

juce::String PresetManager::getPresetPath() const
{
    const juce::ScopedLock lock (presetPathLock);
    return presetPath;
}

void PresetManager::setPresetPath (juce::String path)
{
    {
        const juce::ScopedLock lock (presetPathLock);
        presetPath = std::move (path);
    }

    sendChangeMessage();
}

juce::File PresetManager::getPresetFile() const
{
    const auto path = getPresetPath();
    return platform::isFullPath (path) ? juce::File (path) : juce::File();
}

juce::XmlElement PresetManager::getStateXml() const
{
    auto document = createDocument();
    document.setAttribute ("presetPath", getPresetPath());

    // A path can be too long or too garbled to be read again, and must not take the values with it.
    if (! canBeReadBack (document))
        document.removeAttribute ("presetPath");

    return document;
}

void PresetManager::restoreStateXml (const juce::XmlElement* document)
{
    if (document == nullptr || document->getTagName() != kManufacturer)
        return;

    restoreParameters (*document);

    if (const auto path = document->getStringAttribute ("presetPath"); path.isNotEmpty())
        setPresetPath (path);
}

const juce::RangedAudioParameter& PresetManager::parameterOf (const juce::ValueTree& entry) const
{
    return *valueTreeState->getParameter (entry["id"].toString());
}

juce::XmlElement PresetManager::createDocument() const
{
    // The tree trails the parameters by up to half a second. copyState brings it up to date, under its lock.
    const auto tree = valueTreeState->copyState();

    for (auto entry : tree)
        entry.setProperty ("value", writeNumber (defaultIfNan (entry["value"], parameterOf (entry))), nullptr);

    juce::XmlElement document (kManufacturer);
    document.addChildElement (tree.createXml().release());
    return document;
}

// Only values are taken from the document, so that the tree keeps its form whatever else a file holds.
bool PresetManager::restoreParameters (const juce::XmlElement& document)
{
    auto tree = valueTreeState->copyState();

    for (const auto* stored : document.getChildIterator())
    {
        if (! stored->getTagName().equalsIgnoreCase (tree.getType()))
            continue;

        for (auto entry : tree)
            entry.setProperty ("value", storedValue (*stored, parameterOf (entry)), nullptr);

        valueTreeState->replaceState (tree);
        return true;
    }

    return false;
}
} // namespace quillsong
