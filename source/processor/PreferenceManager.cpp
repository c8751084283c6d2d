#include "PreferenceManager.h"

#include "Platform.h"

namespace quillsong
{
PreferenceManager::PreferenceManager()
{
    juce::PropertiesFile::Options options;
    options.applicationName = productName;
    options.filenameSuffix = ".settings";
    options.folderName = platform::preferencesFolder (manufacturerName, productName);
    options.osxLibrarySubFolder = "Application Support";
    options.storageFormat = juce::PropertiesFile::storeAsXML;

    applicationProperties.setStorageParameters (options);
}

double PreferenceManager::getPreference (juce::String key, double defaultValue)
{
    const auto& settings = *applicationProperties.getUserSettings();
    return settings.isValidFile() ? settings.getDoubleValue (key, defaultValue) : defaultValue;
}

void PreferenceManager::setPreference (juce::String key, double value)
{
    auto& settings = *applicationProperties.getUserSettings();

    if (! settings.isValidFile())
        return;

    settings.setValue (key, value);
    settings.saveIfNeeded();
}
} // namespace quillsong
