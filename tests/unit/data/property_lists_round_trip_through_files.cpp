/*
 * Writes dictionaries to property list files, reads them back and compares the contents, so that
 * the writer and the reader are checked against each other. A hand-written file covers forms that
 * the writer need not produce, such as comments and CDATA. The remaining tests cover what cannot
 * be read or written: missing files, folders, objects of an unknown kind and nesting that is too
 * deep. All files go into the fixture's writable folder.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "engine/data/array.h"
#include "engine/data/bool.h"
#include "engine/data/deep_copy.h"
#include "engine/data/dictionary.h"
#include "engine/data/double.h"
#include "engine/data/file_utils.h"
#include "engine/data/integer.h"
#include "engine/data/string.h"
#include "support/engine_fixture.h"

namespace {

using engine::Array;
using engine::Dictionary;
using engine::String;

class PropertyLists : public milkatos::test::EngineTest {
  protected:
    std::string path(const std::string& name) const { return writableDir + name; }
    // The marker keeps a missing key, or a value of another kind, apart from an empty string,
    // which is one of the texts tested.
    static std::string text(Dictionary* dict, const std::string& key) {
        String* s = dict->objectForKeyAs<String>(key);
        return s ? s->getString() : "<missing>";
    }
    std::string slurp(const std::string& file) const {
        // Binary mode keeps line ends as they are in the file.
        std::ifstream in(file, std::ios::binary);
        std::stringstream buffer;
        buffer << in.rdbuf();
        return buffer.str();
    }
};

TEST_F(PropertyLists, TheInventoryShapeRoundTrips) {
    Dictionary* dict = Dictionary::create();
    Array* items = Array::createWithCapacity(5);
    // The ids are stored as strings, not integers, and out of numeric order, so a reader that
    // sorted them would be noticed.
    for (int id : {3, 1, 2}) items->addObject(String::createWithFormat("%d", id));
    dict->setObject(items, "item");
    ASSERT_TRUE(dict->writeToFile(path("inventory.xml")));

    // The extra slash gives a doubled separator in the path, and the file must still be found.
    Dictionary* read = Dictionary::createWithContentsOfFile(path("/inventory.xml"));
    Array* readItems = read->objectForKeyAs<Array>("item");
    ASSERT_NE(readItems, nullptr);
    std::vector<int> ids;
    for (engine::Ref* object : readItems->objects()) {
        // The cast is not checked at run time. It relies on the array having been written with
        // strings alone.
        ids.push_back(static_cast<String*>(object)->intValue());
    }
    EXPECT_EQ(ids, (std::vector<int>{3, 1, 2}));

    // Looks at the raw text too, because a round trip alone would pass even if writer and reader
    // agreed on some other format.
    const std::string written = slurp(path("inventory.xml"));
    EXPECT_NE(written.find("<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\""),
              std::string::npos);
    EXPECT_NE(written.find("<plist version=\"1.0\">"), std::string::npos);
}

TEST_F(PropertyLists, EveryKindAndAwkwardTextSurvivesTheTrip) {
    // Each text breaks a different shortcut: blanks are lost if the reader trims, '<' and '&' must
    // be escaped, "]]>" is not allowed as it stands in XML text, and the Japanese word needs its
    // UTF-8 bytes kept.
    const std::vector<std::string> texts = {
        "", " ", "\n\t", "  padded  ", "a < b && c > \"d\" 'e'", "ようこそ", "]]>", "line\nbreak"};
    Dictionary* dict = Dictionary::create();
    for (size_t i = 0; i < texts.size(); ++i) {
        dict->setObject(String::create(texts[i]), "text" + std::to_string(i));
    }
    dict->setObject(engine::Integer::create(std::numeric_limits<int64_t>::max()), "max");
    dict->setObject(engine::Integer::create(std::numeric_limits<int64_t>::min()), "min");
    dict->setObject(engine::Double::create(0.1), "real");
    dict->setObject(engine::Bool::create(true), "yes");
    dict->setObject(engine::Bool::create(false), "no");
    dict->setObject(Array::create(), "empty array");
    Dictionary* inner = Dictionary::create();
    // Keys need the same escaping as values.
    inner->setObject(String::create("deep"), "<&>");
    dict->setObject(inner, "inner");
    ASSERT_TRUE(dict->writeToFile(path("all.plist")));

    Dictionary* read = Dictionary::createWithContentsOfFile(path("all.plist"));
    EXPECT_EQ(read->allKeys(), dict->allKeys());
    for (size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(text(read, "text" + std::to_string(i)), texts[i]) << i;
    }
    // The kind must survive as well as the value: the lookup gives null if the number came back as
    // something other than an Integer.
    ASSERT_NE(read->objectForKeyAs<engine::Integer>("max"), nullptr);
    EXPECT_EQ(read->objectForKeyAs<engine::Integer>("max")->getValue(),
              std::numeric_limits<int64_t>::max());
    EXPECT_EQ(read->objectForKeyAs<engine::Integer>("min")->getValue(),
              std::numeric_limits<int64_t>::min());
    ASSERT_NE(read->objectForKeyAs<engine::Double>("real"), nullptr);
    // Compared exactly, not within a tolerance: the written digits must read back as the very same
    // double.
    EXPECT_EQ(read->objectForKeyAs<engine::Double>("real")->getValue(), 0.1);
    EXPECT_TRUE(read->objectForKeyAs<engine::Bool>("yes")->getValue());
    EXPECT_FALSE(read->objectForKeyAs<engine::Bool>("no")->getValue());
    ASSERT_NE(read->objectForKeyAs<Array>("empty array"), nullptr);
    // An empty array stays a present, empty array and is not dropped.
    EXPECT_EQ(read->objectForKeyAs<Array>("empty array")->count(), 0u);
    ASSERT_NE(read->objectForKeyAs<Dictionary>("inner"), nullptr);
    EXPECT_EQ(text(read->objectForKeyAs<Dictionary>("inner"), "<&>"), "deep");
}

TEST_F(PropertyLists, AHandWrittenFileWithCommentsAndTabsReads) {
    // The stream is a temporary, so it is closed at the end of this statement and the text is in
    // the file before the read below.
    std::ofstream(path("hand.plist")) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                         "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                                         "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
                                         "<!-- edited by hand -->\n"
                                         "<plist version=\"1.0\">\n<dict>\n"
                                         "\t<key>item</key>\n\t<array>\n"
                                         "\t\t<string>2</string><!-- two -->\n"
                                         "\t\t<string><![CDATA[<3>]]></string>\n"
                                         "\t</array>\n"
                                         "\t<key>count</key> <integer> 12 </integer>\n"
                                         "\t<key>ratio</key><real>-1.5e2</real>\n"
                                         "</dict>\n</plist>\n";
    Dictionary* read = Dictionary::createWithContentsOfFile(path("hand.plist"));
    Array* items = read->objectForKeyAs<Array>("item");
    ASSERT_NE(items, nullptr);
    // The comment between the strings is not an element, so the count is 2 and the CDATA text has
    // index 1.
    ASSERT_EQ(items->count(), 2u);
    EXPECT_STREQ(static_cast<String*>(items->objectAtIndex(1))->getCString(), "<3>");
    // Blanks around a number are ignored, although blanks in a string are kept.
    EXPECT_EQ(read->objectForKeyAs<engine::Integer>("count")->getValue(), 12);
    // -1.5e2 is -1.5 times 100.
    EXPECT_EQ(read->objectForKeyAs<engine::Double>("ratio")->getValue(), -150.0);
}

TEST_F(PropertyLists, AMissingFileReadsAsAnEmptyDictionary) {
    Dictionary* read = Dictionary::createWithContentsOfFile(path("absent.plist"));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->count(), 0u);
    // The path of a folder is treated like that of a missing file.
    EXPECT_EQ(Dictionary::createWithContentsOfFile(writableDir)->count(), 0u);
}

// A Ref of a kind that has no property list element.
class Opaque : public engine::Ref {};

TEST_F(PropertyLists, WritingFailsCleanlyForBadPlacesAndUnwritableContent) {
    Dictionary* dict = Dictionary::create();
    dict->setObject(String::create("v"), "k");
    // The writer does not create missing folders.
    EXPECT_FALSE(dict->writeToFile(path("no/such/folder/file.plist")));
    EXPECT_FALSE(dict->writeToFile(""));
    EXPECT_FALSE(dict->writeToFile(writableDir));

    Dictionary* odd = Dictionary::create();
    Opaque* opaque = new Opaque();
    odd->setObject(opaque, "opaque");
    // Gives up the reference from new, which leaves the dictionary as the owner.
    opaque->release();
    EXPECT_FALSE(odd->writeToFile(path("odd.plist")));

    Dictionary* deep = Dictionary::create();
    Dictionary* level = deep;
    // Hangs kMaxNestingDepth dictionaries below the first, so there is one level more than the
    // reader accepts. Writing must fail here, or it would leave a file that cannot be read back.
    for (int i = 0; i < engine::kMaxNestingDepth; ++i) {
        Dictionary* next = Dictionary::create();
        level->setObject(next, "down");
        level = next;
    }
    EXPECT_FALSE(deep->writeToFile(path("deep.plist")));
}

}  // namespace
