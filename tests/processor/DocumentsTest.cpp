// The host's state, and what it has in common with preset files: the reading of a document.

#include "support/PluginTest.h"

namespace
{
std::string repeated (const char* text, int times)
{
    return juce::String::repeatedString (text, times).toStdString();
}

/** A document that serves both as a state and as a preset. */
std::string document (const std::string& content)
{
    return R"(<Quillsong product="Lumora" presetPath="/Other.qlp">)" + content + "</Quillsong>";
}

// Differs from the default of 32 grains, so it shows whether a document was applied.
const std::string fiveGrains = R"(<Parameters><PARAM id="Grains" value="5"/></Parameters>)";

// Feeds the same text to the processor as a host state and as a preset file, because both have to
// accept and refuse the same documents. Both ways lead to the preset name "Other" when the text is
// accepted, as the file and the path inside the document share that name.
class Documents : public PluginTest
{
protected:
    void readAsState (const std::string& text) { restore (processor, asState (text)); }

    void readAsPreset (const std::string& text)
    {
        const auto file = home.getChildFile ("Other.qlp");
        // The data is appended, so an earlier file has to go first. Raw bytes are written because
        // some texts hold invalid UTF-8 or zeros.
        file.deleteFile();
        file.appendData (text.data(), text.size());
        presets.loadPreset (file);
    }

    /** Reads the text both ways, each time over unusual values, and checks the result. */
    void afterReading (const std::string& text, const std::function<void()>& check)
    {
        SCOPED_TRACE (text.substr (0, 200));

        for (const auto read : { &Documents::readAsState, &Documents::readAsPreset })
        {
            // Set anew for each way of reading, so that the second cannot pass on what the first
            // has left behind.
            setValues (processor, unusualValues);
            presets.setPresetPath ("/Before.qlp");
            (this->*read) (text);
            check();
            EXPECT_EQ (takeWarning(), "");
        }
    }

    void expectNothingChanged()
    {
        expectValues (processor, unusualValues);
        EXPECT_EQ (presets.getPresetName(), "Before");
    }
};
} // namespace

using State = PluginTest;

TEST_F (State, CarriesValuesSetJustBeforeAndThePresetPath)
{
    // Holds the characters that XML has to escape, and one from beyond ASCII.
    const juce::String path (juce::CharPointer_UTF8 ("/R&B \"1\" <\xe2\x99\xab>.qlp"));
    setValues (processor, unusualValues);
    presets.setPresetPath (path);

    Processor other;
    restore (other, stateOf (processor));
    expectValues (other, unusualValues);
    EXPECT_EQ (other.getPresetManager().getPresetPath(), path);
}

TEST_F (State, CarriesAllValuesWhateverThePath)
{
    std::vector<std::string> paths { "/p/\xf5\x80\x80\x80.qlp", repeated (">", 20000) };
    // Among them are a control character that XML 1.0 forbids, an encoded surrogate and the last
    // code point of Unicode.
    const std::string pieces[] { "a", "/", "\"", "&", "\n", "\x01", "\xc3\xa9", "\xed\xa0\x80", "\xf4\x8f\xbf\xbf" };
    std::mt19937 random (1);

    // Half of them lie around the longest that can be read. The others are short, and end in arbitrary bytes.
    for (int round = 0; round < 200; ++round)
    {
        const bool isLong = round % 2 == 0;
        // The reference holds until the vector grows again, which happens in the next round at the
        // earliest.
        auto& path = paths.emplace_back();

        // Even rounds join 12000 to 13999 pieces, odd ones at most 19.
        for (auto count = isLong ? 12000 + random() % 2000 : random() % 20; count > 0; --count)
            path += pieces[random() % std::size (pieces)];

        // Up to seven bytes from 0x80 to 0xff, so a short path may end in the middle of a UTF-8
        // sequence.
        for (auto count = isLong ? 0 : random() % 8; count > 0; --count)
            path += (char) (0x80 | random());
    }

    setValues (processor, unusualValues);

    for (const auto& path : paths)
    {
        SCOPED_TRACE (&path - paths.data());
        presets.setPresetPath (
            { juce::CharPointer_UTF8 (path.data()), juce::CharPointer_UTF8 (path.data() + path.size()) });

        Processor other;
        restore (other, stateOf (processor));
        // Only the values are compared. Such a path need not survive, but it must not take the
        // parameters down with it.
        expectValues (other, unusualValues);
    }
}

TEST_F (State, IsOneLineOfXmlInAFrame)
{
    setValues (processor, { { "Rate", 20 }, { "Filter", 20 } });
    presets.setPresetPath ("/a.qlp");

    // The parameters are sorted by their id here, not in the order in which the host sees them.
    const auto expected = asState (
        R"(<?xml version="1.0" encoding="UTF-8"?> <Quillsong presetPath="/a.qlp"><Parameters>)"
        R"(<PARAM id="Depth" value="0.0"/><PARAM id="Detune" value="0.0"/><PARAM id="Feedback" value="50.0"/>)"
        R"(<PARAM id="Filter" value="20.0"/><PARAM id="FilterType" value="0.0"/><PARAM id="Freeze" value="0.0"/>)"
        R"(<PARAM id="Grains" value="32.0"/><PARAM id="HighDensity" value="1.0"/><PARAM id="HighQuality" value="1.0"/>)"
        R"(<PARAM id="Input" value="100.0"/><PARAM id="Rate" value="20.0"/><PARAM id="Return" value="25.0"/>)"
        R"(<PARAM id="Send" value="100.0"/><PARAM id="Size" value="200.0"/><PARAM id="Speed" value="1.0"/>)"
        R"(<PARAM id="StereoLink" value="0.0"/></Parameters></Quillsong>)");

    // Compares whole blocks, frame included. The message skips the eight bytes of the frame to
    // print the text alone.
    EXPECT_TRUE (stateOf (processor) == expected) << stateOf (processor).begin() + 8;
}

TEST_F (State, AppliesWhicheverHalfItHolds)
{
    setValues (processor, unusualValues);
    // A state with no parameters sets the path and leaves the values as they are.
    restore (processor, asState (R"(<Quillsong presetPath="/Path.qlp"/>)"));
    expectValues (processor, unusualValues);

    auto overlong = asState (R"(<Quillsong presetPath="">)" + fiveGrains + "</Quillsong>");
    // Byte 6 is the third of the little-endian length, so the frame now claims 65536 bytes more
    // than it has. The text is still read, up to the end of the data.
    overlong[6] = 1;
    restore (processor, overlong);
    EXPECT_EQ (value ("Grains"), 5.0f);
    EXPECT_EQ (presets.getPresetName(), "Path");
}

TEST_F (Documents, ABadFrameOrRootChangesNothing)
{
    const auto good = asState (document (fiveGrains));
    // Changes one byte in a copy. Bytes 0 to 3 are the mark of the frame, 4 to 7 the length of the
    // text, and the text starts at 8.
    const auto withByte = [&] (int index, int byte)
    {
        auto bytes = good;
        bytes[index] = (char) byte;
        return bytes;
    };

    setValues (processor, unusualValues);
    presets.setPresetPath ("/Before.qlp");

    // In order: no data, a frame without text, a wrong mark, a length whose lowest byte is zero, a
    // length of 60 that ends inside the Parameters tag, a negative length, and a root spelt
    // "quillsong".
    for (const auto& state : { {},
                               { good.getData(), 8 },
                               withByte (0, 'X'),
                               withByte (4, 0),
                               withByte (4, 60),
                               withByte (7, 0x80),
                               withByte (9, 'q') })
        restore (processor, state);

    presets.loadPreset (home.getChildFile ("missing.qlp"));
    presets.loadPreset (home);
    // Tried as a preset only. A state without parameters may still set the path, but a preset
    // without them has nothing to load.
    readAsPreset (document ("<Other/>"));

    expectNothingChanged();
    EXPECT_EQ (takeWarning(), "");
}

TEST_F (Documents, UnusableOnesChangeNothing)
{
    const auto good = document (fiveGrains);
    // Most of these hold a sound Parameters element ahead of the fault, so a reader that applied
    // values as it went along would be caught with 5 grains. The cut at 51 falls just before the
    // end of the root tag, and the cut at 90 just after the quote that opens the value. The long
    // ones go for nesting depth and value length, some with closing tags hidden in comments, CDATA
    // or quotes to mislead a simple count. A hundred nested elements are already too many.
    const std::string unusable[] {
        "",
        "\xef\xbb\xbf",
        "not XML " + good,
        good.substr (0, 51),
        good.substr (0, 90),
        document (fiveGrains + "<a b='&#x"),
        document (fiveGrains + "<a b='&#xffffffff;'/>"),
        document (fiveGrains + "<1a/>"),
        R"(<!DOCTYPE Quillsong [<!ENTITY a "x&a;">]>)" + document (fiveGrains + "<a b='&a;'/>"),
        R"(<!DOCTYPE Quillsong [<!entity a "x">]>)" + good,
        document (fiveGrains + repeated ("<a>", 300000) + repeated ("</a>", 300000)),
        document (fiveGrains + repeated ("<a b='/>'><!--</a>--><![CDATA[</a>]]>", 100000)),
        document (fiveGrains + repeated ("<a b='&'/>;'>", 100000)),
        document (fiveGrains + repeated ("<a>", 100) + repeated ("</a>", 100)),
        document (fiveGrains + "<a b=\"\xc0\xa2>" + repeated ("<a>", 300000) + "\"/>"), // an overlong quotation mark
        document (fiveGrains + "<a b='" + repeated ("&lt;", 100000) + "'/>"),
        "<Other>" + repeated ("<a/>", 20000),
    };

    // No warning is expected either, even for the unclosed foreign root at the end. A foreign root
    // raises one only in a document that can be read.
    for (const auto& text : unusable)
        afterReading (text, [this] { expectNothingChanged(); });
}

TEST_F (Documents, UnusualButSoundOnesAreRead)
{
    const auto good = document (fiveGrains);
    std::string utf16 = "\xff\xfe";

    // Little-endian UTF-16 after its byte order mark. Adding a zero to each byte is enough because
    // the document is plain ASCII.
    for (const char character : good)
        utf16 += { character, '\0' };

    // Covers text around and after the root, a Parameters element in lower case, an unknown id and
    // an empty second Parameters. The 5000 elements side by side show that number alone is no
    // reason to refuse, as depth is.
    const std::string sound[] {
        "\xef\xbb\xbf<?xml version='1.0' encoding='ISO-8859-1'?>\n<!-- <!ENTITY -->\n" + good + "trailing",
        utf16,
        "<!DOCTYPE Quillsong [<!ELEMENT a ANY>]>" + good,
        document ("<?note?>text<Notes by='R&amp;B &#233;'>a > b</Notes>" + fiveGrains + "<Parameters/>"),
        document ("<parameters>\n<PARAM value = '5.0' id = 'Grains' ></PARAM><PARAM id='New' value='1'/></parameters>"),
        document (repeated ("<a></a>", 5000) + fiveGrains),
    };

    // None of these documents names Size, so it has to return to its default of 200 instead of
    // keeping the unusual value.
    for (const auto& text : sound)
        afterReading (text, [this] { expectValues (processor, { { "Grains", 5 }, { "Size", 200 } }); });
}

TEST_F (Documents, NoFileThatTheyNameIsOpened)
{
    write (home.getChildFile ("other.dtd"), R"(<!ENTITY count "5">)");

    // The file defines the entity as 5. A result of 1, the bottom of the range, shows that the
    // entity stayed without a value.
    afterReading (R"(<!DOCTYPE Quillsong SYSTEM "other.dtd">)"
                      + document (R"(<Parameters><PARAM id="Grains" value="&count;"/></Parameters>)"),
                  [this] { EXPECT_EQ (value ("Grains"), 1.0f); });
}

TEST_F (Documents, NanAndMissingValuesTakeTheDefaultAndOthersAreClamped)
{
    // Starts from the defaults of a fresh processor, which Speed, Grains, HighQuality and Rate
    // have to take. The three lines below are the nearest ends of the ranges.
    auto expected = valuesOf (processor);
    expected["Size"] = 500;
    expected["Input"] = 0;
    expected["FilterType"] = 5;

    const auto text =
        document (R"(<Parameters><PARAM id="Speed" value="nan"/><PARAM id="Grains" value="-NaN"/>)"
                  R"(<PARAM id="HighQuality" value="nan"/><PARAM id="Rate"/><PARAM id="Size" value="9000"/>)"
                  R"(<PARAM id="Input" value="-inf"/><PARAM id="FilterType" value="1e300"/></Parameters>)");

    afterReading (text, [&] { expectValues (processor, expected); });
}

TEST_F (Documents, ThousandsOfMutationsNeitherCrashNorSpoilTheSound)
{
    const std::string pieces[] { "nan",
                                 "inf",
                                 "-",
                                 "e99",
                                 "<",
                                 ">",
                                 "/",
                                 "\"",
                                 "'",
                                 "&",
                                 "&#",
                                 ";",
                                 "<!--",
                                 "<?",
                                 "?>",
                                 "<a>",
                                 "</a>",
                                 "<![CDATA[",
                                 "<!DOCTYPE",
                                 "\xff",
                                 "\xe2",
                                 { '\0' },
                                 " base64:a=\"-1.\"" };
    setValues (processor, unusualValues);
    // Built from the processor's own tree, so the edits can strike every parameter.
    const auto sound = document (processor.getValueTreeState()
                                     .copyState()
                                     .toXmlString (juce::XmlElement::TextFormat().withoutHeader())
                                     .toStdString());
    const size_t rootTagLength = sound.find ('>') + 1;
    std::mt19937 random (1);
    int numAccepted = 0;
    processor.prepareToPlay (8000.0, 64);

    for (int round = 0; round < 4000; ++round)
    {
        // A preset keeps its root tag, since a foreign one would only raise the warning.
        const bool asPreset = round % 2 == 0;
        auto text = sound;

        for (auto edits = 1 + random() % 3; edits > 0; --edits)
        {
            // For a preset, positions inside the root tag move to the first place after it.
            auto at = std::max<size_t> (asPreset ? rootTagLength : 0, random() % text.size());

            // Half of the time the edit jumps to just behind the next opening quote of a value,
            // seven characters on, because numbers are where the sound could be spoilt.
            if (const auto number = text.find ("value=\"", at); number != text.npos && random() % 2 == 0)
                at = number + 7;

            text.replace (at, random() % 4,
                          random() % 4 == 0 ? std::string (1, (char) random()) : pieces[random() % std::size (pieces)]);
        }

        // Both ways of reading name the preset "Other", so a name that is no longer "Before" tells
        // that the document was accepted.
        presets.setPresetPath ("/Before.qlp");
        asPreset ? readAsPreset (text) : readAsState (text);
        numAccepted += presets.getPresetName() != "Before";

        // Values are not reset between rounds, so each block is played with whatever the documents
        // so far have left.
        for (const auto& channel : process (processor, { noise (64), noise (64) }))
            ASSERT_TRUE (std::isfinite (peak (channel))) << text;
    }

    // Between a tenth and nine tenths must be accepted. Outside of that the edits would be too
    // harsh or too mild to test both outcomes.
    EXPECT_GT (numAccepted, 400);
    EXPECT_LT (numAccepted, 3600);
}
