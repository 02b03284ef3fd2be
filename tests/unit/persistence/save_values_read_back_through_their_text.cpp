/*
 * Checks that the save store keeps each value as text and that the getters parse that text again
 * when asked. The early tests set a key through one type and read it through another, which
 * exposes the stored text, the clamping and the cases that fall back to a default. The later ones
 * write the XML file by hand, sign it so that the store accepts it, then set a key and compare
 * what lands on disk.
 */
#include <cfloat>
#include <climits>
#include <cstdio>

#include "game/persistence/file_signature.h"
#include "unit/persistence/persistence_test.h"

class SaveValues : public PersistenceTest {
  protected:
    // Fetched after the base SetUp, which purges the shared store. Tests that relaunch ask
    // sharedSaveData() again instead of using this pointer.
    SaveData* store = nullptr;
    void SetUp() override {
        PersistenceTest::SetUp();
        store = SaveData::sharedSaveData();
    }
};

TEST_F(SaveValues, EachTypeIsStoredAsItsText) {
    store->setBoolForKey("yes", true);
    store->setBoolForKey("no", false);
    store->setIntegerForKey("int", -5);
    store->setLongLongForKey("long", 1000000000000000LL);
    store->setDoubleForKey("double", 2.25);
    store->setFloatForKey("float", 0.5f);
    const std::pair<const char*, const char*> stored[] = {
        {"yes", "true"},        {"no", "false"},       {"int", "-5"}, {"long", "1000000000000000"},
        {"double", "2.250000"}, {"float", "0.500000"},
    };
    // Reading through the string getter shows the stored text itself; floating-point values carry
    // six decimals, so 2.25 is "2.250000".
    for (const auto& [key, text] : stored) EXPECT_EQ(store->getStringForKey(key), text) << key;
    EXPECT_TRUE(store->getBoolForKey("yes"));
    // The default is the opposite of the stored value, so a false here can come from the text
    // alone.
    EXPECT_FALSE(store->getBoolForKey("no", true));
    EXPECT_EQ(store->getIntegerForKey("int"), -5);
    EXPECT_EQ(store->getLongLongForKey("long"), 1000000000000000LL);
    EXPECT_DOUBLE_EQ(store->getDoubleForKey("double"), 2.25);
    EXPECT_FLOAT_EQ(store->getFloatForKey("float"), 0.5f);
}

TEST_F(SaveValues, OnlyTheExactTextTrueReadsTrue) {
    for (const char* text : {"TRUE", "1", " true", "True", "true ", "yes"}) {
        store->setStringForKey("flag", text);
        // With a default of true, a false result shows that an unrecognised text counts as a
        // stored false and not as an absent key.
        EXPECT_FALSE(store->getBoolForKey("flag", true)) << '"' << text << '"';
    }
    store->setStringForKey("flag", "true");
    EXPECT_TRUE(store->getBoolForKey("flag"));
}

TEST_F(SaveValues, AbsentOrEmptyKeysReadTheCallersDefault) {
    // An empty text counts as no value, even for the string getter, which returns "d" and not "".
    store->setStringForKey("empty", "");
    EXPECT_EQ(store->getStringForKey("empty", "d"), "d");
    EXPECT_EQ(store->getIntegerForKey("empty", 7), 7);
    EXPECT_EQ(store->getLongLongForKey("absent", -3), -3);
    EXPECT_DOUBLE_EQ(store->getDoubleForKey("absent", 1.5), 1.5);
    EXPECT_FLOAT_EQ(store->getFloatForKey("absent", 2.5f), 2.5f);
    EXPECT_TRUE(store->getBoolForKey("absent", true));
    EXPECT_EQ(store->getIntegerForKey("absent"), 0);
}

TEST_F(SaveValues, NumbersReadAsTheirLeadingDigitsClampedToTheirType) {
    struct Case {
        const char* text;
        int asInt;
        long long asLongLong;
    };
    // Leading blanks are skipped and reading stops at the first character that is no digit; with
    // no digits at all the result is 0. The two getters clamp separately: 99999999999 is beyond
    // INT_MAX but fits a long long, while the 24 nines exceed both.
    const Case cases[] = {
        {"12", 12, 12},
        {"12abc", 12, 12},
        {"abc", 0, 0},
        {"  -7", -7, -7},
        {"99999999999", INT_MAX, 99999999999LL},
        {"-99999999999", INT_MIN, -99999999999LL},
        {"999999999999999999999999", INT_MAX, LLONG_MAX},
        {"-999999999999999999999999", INT_MIN, LLONG_MIN},
    };
    for (const Case& c : cases) {
        store->setStringForKey("BoardStageProgress", c.text);
        EXPECT_EQ(store->getIntegerForKey("BoardStageProgress"), c.asInt) << c.text;
        EXPECT_EQ(store->getLongLongForKey("BoardStageProgress"), c.asLongLong) << c.text;
    }
}

TEST_F(SaveValues, FormattedNumbersStopAtFortyNineCharacters) {
    // 1e300 prints as 301 digits, a point and six decimals, 308 characters in all, of which the
    // first 49 are kept. The cut text is still a number, but a far smaller one. For -DBL_MAX the
    // minus sign takes one of the 49 places.
    for (double value : {1e300, -DBL_MAX, 1e48}) {
        // The longest text here, that of -DBL_MAX, takes 317 characters and a terminator, so the
        // reference copy is never cut itself.
        char full[400];
        std::snprintf(full, sizeof full, "%f", value);
        store->setDoubleForKey("big", value);
        EXPECT_EQ(store->getStringForKey("big"), std::string(full).substr(0, 49)) << full;
    }
    // LLONG_MIN needs 20 characters, well below the cut, so it reads back whole.
    store->setLongLongForKey("ll", LLONG_MIN);
    EXPECT_EQ(store->getLongLongForKey("ll"), LLONG_MIN);
}

TEST_F(SaveValues, ANullKeyReadsTheDefaultAndTouchesNoFile) {
    // One real set first, so that a file and a signature exist whose bytes can be compared
    // afterwards.
    store->setIntegerForKey("BoardStageProgress", 12);
    const std::string data = readFile(savePath());
    const std::string signature = readFile(saveSignaturePath());
    store->setIntegerForKey(nullptr, 1);
    store->setStringForKey(nullptr, "x");
    store->setBoolForKey(nullptr, true);
    store->setDoubleForKey(nullptr, 1);
    store->setLongLongForKey(nullptr, 1);
    store->setFloatForKey(nullptr, 1);
    EXPECT_EQ(readFile(savePath()), data);
    EXPECT_EQ(readFile(saveSignaturePath()), signature);

    // Even with the signature gone, a null-key read does not reach the verification that would
    // reset the file.
    removeFile(saveSignaturePath());
    EXPECT_EQ(store->getIntegerForKey(nullptr, 9), 9);
    EXPECT_EQ(store->getStringForKey(nullptr, "d"), "d");
    EXPECT_EQ(readFile(savePath()), data);
}

// Whatever a signed key element held besides its text, a set leaves the value as its whole
// content, in a file that is still well-formed and reads back the value at the next launch.
TEST_F(SaveValues, ASetReplacesEverythingTheKeysElementHeld) {
    const struct {
        const char* what;
        std::string content;
    } held[] = {
        {"a child element", "<x>1</x>"},
        {"a child element before text", "<x/>12"},
        {"a comment", "<!--note-->12"},
        {"text between elements", "1<x/>2<y>3</y>"},
    };
    for (const auto& element : held) {
        SCOPED_TRACE(element.what);
        // Empties the memory left by the case before, so the set below has to start from the file
        // written here.
        relaunch();
        writeFile(savePath(),
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<saveDataRoot>\n"
                  "    <BoardStageProgress>" +
                      element.content +
                      "</BoardStageProgress>\n    <ending40>true</ending40>\n"
                      "</saveDataRoot>\n");
        // The signature covers the file's bytes, so it must be made after they are written.
        // Without a matching one the store would reset the file, and ending40 would be lost with
        // it.
        FileSignature::writeFileSignature(savePath(), saveSignaturePath());

        SaveData::sharedSaveData()->setIntegerForKey("BoardStageProgress", 13);

        // Comparing the whole file also shows that the neighbouring key, the indentation and the
        // XML declaration survive the set.
        EXPECT_EQ(readFile(savePath()),
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<saveDataRoot>\n"
                  "    <BoardStageProgress>13</BoardStageProgress>\n"
                  "    <ending40>true</ending40>\n</saveDataRoot>\n");
        // The values above could still come from memory; after this they have to be parsed from
        // the file just written.
        relaunch();
        EXPECT_EQ(SaveData::sharedSaveData()->getIntegerForKey("BoardStageProgress"), 13);
        EXPECT_TRUE(SaveData::sharedSaveData()->getBoolForKey("ending40"));
    }
}

// The XML library reads text after the root when a stray closing tag follows it, but cannot read
// back what it prints of it (text that ends the document); such text holds nothing of the store
// and is not written again.
TEST_F(SaveValues, TextOutsideTheRootIsNotWrittenBack) {
    writeFile(savePath(),
              "before\n<saveDataRoot>\n    <ending40>true</ending40>\n</saveDataRoot>"
              "\n after</stray>");
    // Signing the odd file lets it pass verification, so the test reaches the parsing of the text
    // around the root.
    FileSignature::writeFileSignature(savePath(), saveSignaturePath());

    // The set makes the store write the document out again, which is when the outside text has to
    // be dropped.
    SaveData::sharedSaveData()->setIntegerForKey("BoardStageProgress", 13);

    EXPECT_EQ(SaveData::sharedSaveData()->getIntegerForKey("BoardStageProgress"), 13);
    EXPECT_TRUE(SaveData::sharedSaveData()->getBoolForKey("ending40"));
    EXPECT_EQ(readFile(savePath()).find("after"), std::string::npos);
}
