#include "SafeXml.h"

#include <charconv>
#include <optional>
#include <string_view>

namespace quillsong
{
namespace
{
/** Copies the tags out of a document, checking each, so that JUCE's parser sees nothing that could mislead it. */
class TagFilter
{
public:
    explicit TagFilter (std::string_view document) : rest (document) {}

    std::optional<std::string> run (IfTooLarge ifTooLarge)
    {
        if (! skipProlog())
            return {};

        do
        {
            rest.remove_prefix (std::min (rest.find ('<'), rest.size()));

            if (! (skipRemark() || skipBetween ("<![CDATA[", "]]>") || copyEndTag() || copyStartTag()))
                return {};
        }
        while (depth > 0);

        if (tags.size() <= maxLength)
            return tags;

        if (ifTooLarge == IfTooLarge::refuse)
            return {};

        return rootAlone();
    }

private:
    // A real document has three levels and a thousand bytes. JUCE's time grows with the square of the length,
    // which counts all tags together.
    static constexpr int maxDepth = 32;
    static constexpr size_t maxLength = 64 << 10;
    static constexpr std::string_view whitespace = " \t\r\n";
    static constexpr std::string_view nameCharacters =
        "-.0123456789:_abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

    /** Keeps the root's attributes unless they are too long themselves. */
    std::string rootAlone() const
    {
        if (rootLength <= maxLength)
            return tags.substr (0, rootLength) + "</>";

        return tags.substr (0, tags.find_first_not_of (nameCharacters, 1)) + "/>";
    }

    bool skipProlog()
    {
        do
            skipAny (whitespace);
        while (skipRemark() || skipDoctype());

        return rest.substr (0, 1) == "<";
    }

    bool skipRemark() { return skipBetween ("<!--", "-->") || skipBetween ("<?", "?>"); }

    /** Leaves a document type that declares entities in place, where it then fails as a tag. */
    bool skipDoctype()
    {
        if (rest.substr (0, 9) != "<!DOCTYPE")
            return false;

        size_t length = 1;

        for (int open = 1; open > 0 && length < rest.size(); ++length)
            open += (rest[length] == '<') - (rest[length] == '>');

        return ! juce::String::fromUTF8 (rest.data(), (int) length).containsIgnoreCase ("<!ENTITY")
               && skip (rest.substr (0, length));
    }

    bool copyEndTag()
    {
        if (! skip ("</"))
            return false;

        tags += "</>"; // JUCE does not look at the name
        --depth;
        return true;
    }

    bool copyStartTag()
    {
        const auto start = rest;

        if (! skip ("<") || ! skipName())
            return false;

        while (! skip ("/>"))
        {
            if (skip (">"))
            {
                ++depth;
                break;
            }

            if (! (skipName() && skip ("=") && skipValue()))
                return false;
        }

        tags += start.substr (0, start.size() - rest.size());

        if (rootLength == 0)
            rootLength = tags.size();

        return depth <= maxDepth;
    }

    bool skipName()
    {
        const auto name = skipAny (nameCharacters);
        skipAny (whitespace);
        return ! name.empty() && juce::XmlElement::isValidXmlName (std::string (name));
    }

    bool skipValue()
    {
        skipAny (whitespace);
        const std::string_view quote = rest.substr (0, 1);

        if (! (skip ("\"") || skip ("'")))
            return false;

        while (! skip (quote))
            if (rest.empty() || ! (skip ("&") ? skipReference() : skip (rest.substr (0, 1))))
                return false;

        skipAny (whitespace);
        return true;
    }

    /** JUCE reads a malformed reference on to the next semicolon, past any quotes and tags on its way. */
    bool skipReference()
    {
        if (! skip ("#"))
            return ! skipAny (nameCharacters).empty() && skip (";");

        constexpr unsigned lastCharacter = 0x10ffff;
        const int base = skip ("x") || skip ("X") ? 16 : 10;
        unsigned character = 0;
        const char* end = std::from_chars (rest.data(), rest.data() + rest.size(), character, base).ptr;

        rest.remove_prefix ((size_t) (end - rest.data()));
        return character > 0 && character <= lastCharacter && skip (";");
    }

    bool skip (std::string_view text)
    {
        const bool found = rest.substr (0, text.size()) == text;
        rest.remove_prefix (found ? text.size() : 0);
        return found;
    }

    std::string_view skipAny (std::string_view characters)
    {
        const auto found = rest.substr (0, rest.find_first_not_of (characters));
        rest.remove_prefix (found.size());
        return found;
    }

    /** Without its closing, this takes all that is left of the document. */
    bool skipBetween (std::string_view opening, std::string_view closing)
    {
        if (! skip (opening))
            return false;

        rest.remove_prefix (std::min (rest.find (closing), rest.size()));
        return skip (closing);
    }

    std::string_view rest;
    std::string tags;
    size_t rootLength = 0;
    int depth = 0;
};

std::unique_ptr<juce::XmlElement> readXml (const void* bytes, int numBytes, IfTooLarge ifTooLarge = IfTooLarge::refuse)
{
    // No document is shorter than "<a/>", and JUCE reads past the end of a byte-order mark that stands alone.
    if (numBytes < 4)
        return nullptr;

    // Encoding the text afresh removes overlong forms, which JUCE would read as quotes and brackets that the filter
    // missed.
    const juce::String text (juce::String::createStringFromData (bytes, numBytes).toUTF32());

    if (! juce::CharPointer_UTF8::isValidString (text.toRawUTF8(), (int) text.getNumBytesAsUTF8()))
        return nullptr;

    const auto tags = TagFilter (text.toRawUTF8()).run (ifTooLarge);
    return tags ? juce::parseXML (juce::String (*tags)) : nullptr;
}
} // namespace

std::unique_ptr<juce::XmlElement> readXmlFromFile (const juce::File& file, IfTooLarge ifTooLarge)
{
    // A recording picked by mistake must not be read into memory.
    constexpr juce::int64 maxBytes = 16 << 20;
    juce::MemoryBlock bytes;

    if (file.getSize() == 0 || file.getSize() > maxBytes || ! file.loadFileAsData (bytes))
        return nullptr;

    return readXml (bytes.getData(), (int) bytes.getSize(), ifTooLarge);
}

std::unique_ptr<juce::XmlElement> readXmlFromState (const void* data, int sizeInBytes)
{
    constexpr std::string_view magic = "VC2!";
    constexpr int headerSize = 8;
    const auto* bytes = static_cast<const char*> (data);

    if (sizeInBytes <= headerSize || std::string_view (bytes, magic.size()) != magic)
        return nullptr;

    const auto textLength = (int) juce::ByteOrder::littleEndianInt (bytes + magic.size());
    return readXml (bytes + headerSize, std::min (textLength, sizeInBytes - headerSize));
}

bool canBeReadBack (const juce::XmlElement& document)
{
    const auto text = document.toString (juce::XmlElement::TextFormat().singleLine());
    return readXml (text.toRawUTF8(), (int) text.getNumBytesAsUTF8()) != nullptr;
}

bool writeXmlToFile (const juce::XmlElement& document, const juce::File& file)
{
    const juce::TemporaryFile draft (file);
    const auto text = document.toString();

    {
        juce::FileOutputStream stream (draft.getFile());

        if (file.isDirectory() || stream.failedToOpen())
            return false;

        stream << text;
        stream.flush();

        if (stream.getStatus().failed())
            return false;
    }

    return draft.getFile().getSize() == (juce::int64) text.getNumBytesAsUTF8()
           && draft.overwriteTargetFileWithTemporary();
}
} // namespace quillsong
