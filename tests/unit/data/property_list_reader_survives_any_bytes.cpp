/*
 * Feeds the property list parser broken, extreme and random text and checks that it answers with
 * null and a message, or with a sound dictionary. Small builders wrap a body in the XML head and
 * tail, and the tests damage or nest what they return. The table of malformed texts runs through
 * the parser directly and again through a file, since the two report failure differently. The last
 * tests cut a valid document at each length and overwrite random bytes in it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <random>
#include <string>

#include "engine/data/array.h"
#include "engine/data/deep_copy.h"
#include "engine/data/dictionary.h"
#include "engine/data/double.h"
#include "engine/data/integer.h"
#include "engine/data/property_list.h"
#include "engine/data/string.h"
#include "support/engine_fixture.h"

namespace {

using engine::Dictionary;
using engine::parsePropertyList;

const char kHead[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">";
const char kTail[] = "</plist>\n";

std::string plist(const std::string& body) {
    return kHead + body + kTail;
}

// Three top-level keys: item, n and on. The mutation test relies on that number as its upper
// bound.
std::string valid() {
    return plist(
        "<dict><key>item</key><array><string>1</string><string>2</string></array>"
        "<key>n</key><integer>5</integer><key>on</key><true/></dict>");
}

// The arrays sit inside one dictionary, so the text has containers + 1 levels. nested(2) is a
// dictionary holding an array that holds an array.
std::string nested(int containers) {
    std::string open, close;
    for (int i = 0; i < containers; ++i) {
        open += "<array>";
        close += "</array>";
    }
    return plist("<dict><key>k</key>" + open + close + "</dict>");
}

class PropertyListReader : public milkatos::test::EngineTest {};

// The label becomes part of the test name, so it has to be unique within the table. The text is a
// std::string because some cases contain zero bytes.
struct Malformed {
    const char* what;
    std::string text;
};

class MalformedInput : public PropertyListReader,
                       public ::testing::WithParamInterface<Malformed> {};

TEST_P(MalformedInput, GivesNothingAndSaysWhy) {
    std::string error;
    // The parser itself signals bad input with null and fills in the message.
    EXPECT_EQ(parsePropertyList(GetParam().text, &error), nullptr);
    EXPECT_FALSE(error.empty());

    const std::string file = writableDir + "bad.plist";
    std::ofstream(file, std::ios::binary) << GetParam().text;
    Dictionary* read = Dictionary::createWithContentsOfFile(file);
    // The file loader hides the failure: callers get an empty dictionary instead of null and may
    // use it without a check.
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->count(), 0u);
}

// The cases go from unreadable input, through XML of the wrong shape, to values that do not fit
// their element. Zero bytes need care: the binary text is given its length of 18, and the single
// NUL is added as its own string, because a plain literal would stop there. The 100000-level text
// must come back as an error and not use up the call stack.
INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedInput,
    ::testing::Values(
        Malformed{"empty", ""}, Malformed{"blank", "   \n"},
        Malformed{"truncated", valid().substr(0, valid().size() / 2)},
        Malformed{"binary", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe", 18)},
        Malformed{"nul inside", std::string(kHead) + "<dict><key>a</key><string>x" +
                                    std::string(1, '\0') + "</string></dict>" + kTail},
        Malformed{"not xml", "item = 1, 2, 3"},
        Malformed{"array at the top", plist("<array><string>1</string></array>")},
        Malformed{"foreign root", "<html><body/></html>"}, Malformed{"two roots", "<dict/><dict/>"},
        Malformed{"two dicts in plist", plist("<dict/><dict/>")},
        Malformed{"key without value", plist("<dict><key>a</key></dict>")},
        Malformed{"two keys", plist("<dict><key>a</key><key>b</key><true/></dict>")},
        Malformed{"value without key", plist("<dict><string>x</string></dict>")},
        Malformed{"text in dict", plist("<dict>loose<key>a</key><true/></dict>")},
        Malformed{"text in array", plist("<dict><key>a</key><array>1</array></dict>")},
        Malformed{"unknown element", plist("<dict><key>a</key><date>2020</date></dict>")},
        Malformed{"markup in string", plist("<dict><key>a</key><string>x<b/></string></dict>")},
        Malformed{"markup in key", plist("<dict><key>a<b/></key><true/></dict>")},
        Malformed{"word as integer", plist("<dict><key>a</key><integer>ten</integer></dict>")},
        Malformed{"empty integer", plist("<dict><key>a</key><integer/></dict>")},
        Malformed{"integer with tail", plist("<dict><key>a</key><integer>1x</integer></dict>")},
        Malformed{"bad real", plist("<dict><key>a</key><real>1.5.2</real></dict>")},
        Malformed{"text in true", plist("<dict><key>a</key><true>no</true></dict>")},
        Malformed{"mismatched tags", plist("<dict><key>a</key><string>x</integer></dict>")},
        Malformed{"too deep", nested(engine::kMaxNestingDepth)},
        Malformed{"far too deep", nested(100000)}),
    [](const ::testing::TestParamInfo<Malformed>& info) {
        // GoogleTest accepts letters, digits and underscores in a parameter name, so "two roots"
        // becomes "two_roots".
        std::string name = info.param.what;
        for (char& c : name) {
            if (c == ' ') c = '_';
        }
        return name;
    });

TEST_F(PropertyListReader, NestingJustInsideTheLimitReads) {
    // With the outer dictionary this makes exactly kMaxNestingDepth levels, the most that is
    // accepted. One array more is the "too deep" case above.
    Dictionary* dict = parsePropertyList(nested(engine::kMaxNestingDepth - 1));
    ASSERT_NE(dict, nullptr);
    EXPECT_NE(dict->objectForKeyAs<engine::Array>("k"), nullptr);
}

TEST_F(PropertyListReader, HugeNumbersClampInsteadOfOverflowing) {
    // The integers have 26 digits while int64_t holds at most 19, so they stop at its ends and
    // keep their sign. 1e999 is beyond the range of a double, about 1.8e308, and becomes infinity.
    Dictionary* dict =
        parsePropertyList(plist("<dict><key>big</key><integer>99999999999999999999999999</integer>"
                                "<key>small</key><integer>-99999999999999999999999999</integer>"
                                "<key>real</key><real>1e999</real></dict>"));
    ASSERT_NE(dict, nullptr);
    EXPECT_EQ(dict->objectForKeyAs<engine::Integer>("big")->getValue(),
              std::numeric_limits<int64_t>::max());
    EXPECT_EQ(dict->objectForKeyAs<engine::Integer>("small")->getValue(),
              std::numeric_limits<int64_t>::min());
    EXPECT_TRUE(std::isinf(dict->objectForKeyAs<engine::Double>("real")->getValue()));
}

TEST_F(PropertyListReader, AnEmptyPlistAndABareDictAreEmptyDictionaries) {
    // Three spellings of nothing: no dictionary in the plist, an empty one, and one without the
    // plist element around it. Each is a success, unlike the wholly empty text in the table.
    for (const std::string& text : {plist(""), plist("<dict/>"), std::string("<dict></dict>")}) {
        Dictionary* dict = parsePropertyList(text);
        ASSERT_NE(dict, nullptr) << text;
        EXPECT_EQ(dict->count(), 0u);
    }
}

TEST_F(PropertyListReader, EveryTruncationOfAValidFileIsRejected) {
    const std::string text = valid();
    ASSERT_NE(parsePropertyList(text), nullptr);
    // Cutting off just the newline after the last '>' would leave a complete document, so the
    // lengths stop before that bracket.
    const size_t end = text.rfind('>');
    for (size_t length = 0; length < end; ++length) {
        EXPECT_EQ(parsePropertyList(text.substr(0, length)), nullptr) << length;
    }
}

TEST_F(PropertyListReader, RandomBytesAndMutatedFilesNeverCrash) {
    // The fixed seed gives the same sequence on each run, so a failing round can be repeated.
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> byte(0, 255);
    const std::string text = valid();
    for (int round = 0; round < 2000; ++round) {
        std::string noise(static_cast<size_t>(random() % 200), '\0');
        for (char& c : noise) c = static_cast<char>(byte(random));
        parsePropertyList(noise);

        std::string mutated = text;
        // One to four bytes are overwritten. The same place can be hit twice, and a byte can be
        // replaced by itself, so the text may still be valid.
        for (int flips = 1 + static_cast<int>(random() % 4); flips > 0; --flips) {
            mutated[random() % mutated.size()] = static_cast<char>(byte(random));
        }
        // A changed digit, for example, still parses. Overwriting bytes does not lengthen the
        // text, and the result may not hold more than the original three keys.
        if (Dictionary* dict = parsePropertyList(mutated)) {
            EXPECT_LE(dict->count(), 3u);
        }
        // Parsed dictionaries wait in the pool, so without this they would pile up over 2000
        // rounds. It must come after the last use of dict.
        engine::AutoreleasePool::shared().drain();
    }
}

}  // namespace
