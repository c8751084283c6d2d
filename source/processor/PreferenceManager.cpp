/*
 * Keeps numeric preferences in an XML settings file, read at the first use and written after a
 * change. A lookup tries the user's settings, then those common to all users, then the caller's
 * default. Each access first asks open, which reads the files once and remembers the result: if
 * the user's file is damaged, lookups give the default and changes are dropped.
 */
#include "PreferenceManager.h"

#include "NumberText.h"
#include "Platform.h"
#include "SafeXml.h"

// The file has juce::PropertiesFile's place and format. That class itself would parse the XML unguarded,
// and let a write that was cut short replace a good file.
namespace quillsong
{
namespace
{
constexpr auto rootTag = "PROPERTIES";

// The fifth byte stays zero and ends the text for the comparison. A missing file, or one shorter
// than four bytes, counts as not binary.
bool isInBinaryFormat (const juce::File& file)
{
    juce::FileInputStream stream (file);
    char magic[5] {};

    return stream.openedOk() && stream.read (magic, 4) == 4
           && (std::string_view (magic) == "PROP" || std::string_view (magic) == "CPRP");
}

/** False if the file is damaged. */
bool readInto (juce::PropertySet& settings, const juce::PropertiesFile::Options& options)
{
    const auto file = options.getDefaultFile();

    if (isInBinaryFormat (file))
        settings.addAllPropertiesFrom (juce::PropertiesFile (options));
    else if (const auto document = readXmlFromFile (file, IfTooLarge::refuse);
             document && document->hasTagName (rootTag))
        settings.restoreFromXml (*document);
    else
        return ! file.exists();

    return true;
}
} // namespace

PreferenceManager::PreferenceManager()
{
    options.applicationName = productName;
    options.filenameSuffix = ".settings";
    options.folderName = platform::preferencesFolder (manufacturerName, productName);
    options.osxLibrarySubFolder = "Application Support";

    userSettings.setFallbackPropertySet (&commonSettings);
}

double PreferenceManager::getPreference (juce::String key, double defaultValue)
{
    return open() ? userSettings.getDoubleValue (key, defaultValue) : defaultValue;
}

void PreferenceManager::setPreference (juce::String key, double value)
{
    if (! open())
        return;

    // Compared as text, the form in which it is stored. An unchanged value causes no write of its
    // own, but the save below still runs, to retry one that failed earlier.
    if (const auto text = writeNumber (value); userSettings.getAllProperties()[key] != text)
    {
        userSettings.setValue (key, text);
        needsSaving = true;
    }

    saveIfNeeded();
}

bool PreferenceManager::open()
{
    if (! isValid.has_value())
    {
        auto forAllUsers = options;
        forAllUsers.commonToAllUsers = true;

        // The result is dropped on purpose: damage to the common file must not block the user's
        // own.
        readInto (commonSettings, forAllUsers);
        isValid = readInto (userSettings, options);
    }

    return *isValid;
}

void PreferenceManager::saveIfNeeded()
{
    if (! needsSaving)
        return;

    if (const auto file = options.getDefaultFile(); file != juce::File() && file.getParentDirectory().createDirectory())
        needsSaving = ! writeXmlToFile (*userSettings.createXml (rootTag), file);
}
} // namespace quillsong
