/*
 * Checks StringTable, which reads lines of an id, a tab and a text, and the helpers fillIn and
 * placesIn, which work on {name} places inside such texts. A read takes effect as a whole or not
 * at all, and reports its first bad line by number. Lookups fall back to the id, and one table can
 * be laid over another.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/data/string_table.h"
#include "support/engine_fixture.h"

namespace {

using engine::StringTable;

TEST(StringTables, ReadIdsTabsAndEscapesAndSkipCommentsAndBlankLines) {
    StringTable table;
    std::string error;
    // The doubled backslashes are C++ escapes: the table sees a backslash and an n and turns them
    // into a line break. The source also holds a line ending in \r\n, an empty text and a last
    // line without a newline.
    ASSERT_TRUE(
        table.read("# a comment\n"
                   "\n"
                   "hero.01\t普通の勇者\n"
                   "result.learned\t{hero}\\nの倒しかたをおぼえた！\r\n"
                   "path\tC:\\\\games\\\\milkatos\n"
                   "empty\t\n"
                   "tabs\ta\tb\n"
                   "last_line.without_newline\tend",
                   &error))
        << error;
    // Eight lines give six entries, since the comment and the blank line do not count.
    EXPECT_EQ(table.size(), 6u);
    EXPECT_EQ(table.get("hero.01"), "普通の勇者");
    EXPECT_EQ(table.get("result.learned"), "{hero}\nの倒しかたをおぼえた！");
    EXPECT_EQ(table.get("path"), "C:\\games\\milkatos");
    EXPECT_EQ(table.get("empty"), "");
    // Only the first tab separates; later ones belong to the text.
    EXPECT_EQ(table.get("tabs"), "a\tb");
    EXPECT_EQ(table.get("last_line.without_newline"), "end");
    // The ids come back sorted, not in the order of the source.
    EXPECT_EQ(table.ids(),
              (std::vector<std::string>{"empty", "hero.01", "last_line.without_newline", "path",
                                        "result.learned", "tabs"}));
}

TEST(StringTables, RefuseABadLineByItsNumberAndKeepWhatTheyHeld) {
    const struct {
        const char* source;
        const char* error;
    } cases[] = {
        {"a\tfine\nno tab here\n", "2: expected an id, a tab and the text"},
        {"\ttext\n", "1: the line has no id before its tab"},
        {"a b\ttext\n", "1: the id 'a b' may only hold letters, digits, '.' and '_'"},
        {"../x\ttext\n", "1: the id '../x' may only hold letters, digits, '.' and '_'"},
        {"a\tone\n# between\na\ttwo\n", "3: the id 'a' was given before"},
        {"a\tbad \\t escape\n", "1: unknown escape \\t (only \\n and \\\\ are known)"},
        {"a\tends in \\", "1: a backslash ends the text (write \\\\ for a backslash)"},
        {"a\tok\nb\t\xff\xfe\n", "2: the bytes are not UTF-8"},
        {"a\t\xe3\x81\n", "1: the bytes are not UTF-8"},          // cut short
        {"a\t\xc0\xaf\n", "1: the bytes are not UTF-8"},          // overlong '/'
        {"a\t\xed\xa0\x80\n", "1: the bytes are not UTF-8"},      // a surrogate
        {"a\t\xf4\x90\x80\x80\n", "1: the bytes are not UTF-8"},  // above U+10FFFF
    };
    for (const auto& c : cases) {
        StringTable table;
        // The table is filled first so that a refused read can be seen to change nothing, even
        // when good lines come before the bad one, as "a\tfine" does in the first case.
        ASSERT_TRUE(table.read("kept\tstill here\n"));
        std::string error;
        EXPECT_FALSE(table.read(c.source, &error)) << c.source;
        EXPECT_EQ(error, c.error) << c.source;
        EXPECT_EQ(table.size(), 1u);
        EXPECT_EQ(table.get("kept"), "still here");
    }
}

TEST(StringTables, AMissingIdShowsTheIdItself) {
    StringTable table;
    ASSERT_TRUE(table.read("a\tA\n"));
    EXPECT_FALSE(table.has("hero.41"));
    EXPECT_EQ(table.get("hero.41"), "hero.41");
    const std::string& again = table.get("hero.41");
    // Asking twice for the same missing id gives a reference to the same string, not to a new one
    // per call.
    EXPECT_EQ(&again, &table.get("hero.41"));
}

TEST(StringTables, AnOverlayReplacesTheTextsItHasAndKeepsTheRest) {
    StringTable base, own;
    ASSERT_TRUE(base.read("a\tあ\nb\tい\n"));
    ASSERT_TRUE(own.read("b\tB\nc\tC\n"));
    // An id in both tables takes the overlay's text, one found only in the overlay is added, and
    // the others stay.
    base.overlay(own);
    EXPECT_EQ(base.get("a"), "あ");
    EXPECT_EQ(base.get("b"), "B");
    EXPECT_EQ(base.get("c"), "C");
}

class StringTableFiles : public milkatos::test::EngineTest {};

TEST_F(StringTableFiles, NameTheFileInTheirErrors) {
    StringTable table;
    std::string error;
    EXPECT_FALSE(table.readFile(writableDir + "missing.tsv", &error));
    // A file that cannot be opened has no line to name, so only its path comes before the message;
    // a bad line adds its number after the path.
    EXPECT_EQ(error, writableDir + "missing.tsv: cannot be read");
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // readFile opens it.
    std::ofstream(writableDir + "bad.tsv") << "a\tA\nb\n";
    EXPECT_FALSE(table.readFile(writableDir + "bad.tsv", &error));
    EXPECT_EQ(error, writableDir + "bad.tsv:2: expected an id, a tab and the text");
    std::ofstream(writableDir + "good.tsv") << "a\tA\n";
    EXPECT_TRUE(table.readFile(writableDir + "good.tsv", &error));
    EXPECT_EQ(table.get("a"), "A");
}

TEST(FillingIn, ReplacesTheNamedPlacesAndKeepsEveryOtherBrace) {
    // Names without a value, empty braces and an unclosed brace stay as written. In {{stage}} only
    // the inner pair is the place, which leaves {07}, and {Stage} does not match stage.
    const struct {
        const char* text;
        const char* filled;
    } cases[] = {
        {"Lv{stage} {hero}", "Lv07 おてんば姫"},
        {"{hero}{hero}", "おてんば姫おてんば姫"},
        {"{other} {stage", "{other} {stage"},
        {"{} {{stage}} {Stage}", "{} {07} {Stage}"},
        {"no places", "no places"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::fillIn(c.text, {{"stage", "07"}, {"hero", "おてんば姫"}}), c.filled)
            << c.text;
    }
    // A value is not searched again.
    EXPECT_EQ(engine::fillIn("{a}", {{"a", "{b}"}, {"b", "x"}}), "{b}");
}

TEST(FillingIn, PlacesAreListedOnceEachInOrder) {
    // The order is that of first appearance, not the alphabet, and the second {hero} adds nothing.
    // Neither {No}, with its capital, nor the empty {} counts as a place.
    EXPECT_EQ(engine::placesIn("【{game}】{stage}: {hero} {hero} {No} {}"),
              (std::vector<std::string>{"game", "stage", "hero"}));
    EXPECT_TRUE(engine::placesIn("バージョンアップ").empty());
}

}  // namespace
