/*
 * Pins down the exact bytes of the save file and its signature, as well as the event logged for
 * each write. The store keeps one element per key under a single root and rewrites the document on
 * each set, signing it with a new salt. The tests read both files directly from the disk after
 * going through the store, and one of them rebuilds the digest by hand to check the signature
 * independently of the code that tests it.
 */
#include <regex>
#include <sstream>

#include "game/persistence/file_signature.h"
#include "game/persistence/md5_digest.h"
#include "unit/persistence/persistence_test.h"

namespace {
const std::string kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
}

class SaveFileLayout : public PersistenceTest {};

TEST_F(SaveFileLayout, FirstLaunchWritesTheEmptyRootAndItsSignature) {
    SaveData* store = SaveData::sharedSaveData();
    EXPECT_EQ(SaveData::getXMLFilePath(), savePath());
    EXPECT_EQ(readFile(savePath()), kDeclaration + "<saveDataRoot/>\n");
    // The first line is the salt in decimal, without a sign or leading zeros; the second is the
    // digest as 32 lowercase hex digits. Both lines end in a newline.
    EXPECT_TRUE(std::regex_match(readFile(saveSignaturePath()),
                                 std::regex("(0|[1-9][0-9]*)\n[0-9a-f]{32}\n")));
    EXPECT_TRUE(FileSignature::testFileSignature(savePath(), saveSignaturePath()));
    EXPECT_EQ(store->getIntegerForKey("BoardStageProgress"), 0);
    EXPECT_EQ(store->getStringForKey("anything", "fallback"), "fallback");
    // Reading absent keys, with or without a default, must not add elements to the file.
    EXPECT_EQ(readFile(savePath()), kDeclaration + "<saveDataRoot/>\n");
}

TEST_F(SaveFileLayout, KeysKeepTheOrderOfTheirFirstWriteOneElementEach) {
    SaveData* store = SaveData::sharedSaveData();
    store->setBoolForKey("ending40", true);
    store->setIntegerForKey("BoardStageProgress", 12);
    store->setBoolForKey("update.notifiy1", true);
    // Setting a key again changes its element in place, so ending40 stays first although it was
    // written after the other two.
    store->setBoolForKey("ending40", false);
    store->setIntegerForKey("BoardStageProgress", 13);
    EXPECT_EQ(readFile(savePath()), kDeclaration +
                                        "<saveDataRoot>\n"
                                        "    <ending40>false</ending40>\n"
                                        "    <BoardStageProgress>13</BoardStageProgress>\n"
                                        "    <update.notifiy1>true</update.notifiy1>\n"
                                        "</saveDataRoot>\n");
    EXPECT_EQ(store->getIntegerForKey("BoardStageProgress"), 13);
    EXPECT_EQ(store->getLongLongForKey("BoardStageProgress"), 13);
    EXPECT_TRUE(store->getBoolForKey("update.notifiy1"));
}

TEST_F(SaveFileLayout, TheSignatureIsTheDigestOfTheDataWithItsFirstByteSalted) {
    SaveData::sharedSaveData()->setIntegerForKey("BoardStageProgress", 4);
    std::istringstream signature(readFile(saveSignaturePath()));
    unsigned long salt = 0;
    std::string digest;
    signature >> salt >> digest;
    std::string data = readFile(savePath());
    // Repeats the masking by hand: the mask of the stored salt goes into the first byte, and the
    // plain MD5 of the result must equal the stored digest.
    data[0] = static_cast<char>(data[0] ^ FileSignature::saltMask(static_cast<unsigned>(salt)));
    std::string expected;
    ASSERT_TRUE(md5Hex(reinterpret_cast<const unsigned char*>(data.data()), data.size(), expected));
    EXPECT_EQ(digest, expected);
}

TEST_F(SaveFileLayout, EveryWriteDrawsANewSaltAndBothSignaturesHold) {
    SaveData* store = SaveData::sharedSaveData();
    store->setIntegerForKey("BoardTimeAttack000", 5000);
    const std::string data = readFile(savePath());
    const std::string first = readFile(saveSignaturePath());
    // The same value again gives the same data bytes, so any difference between the two signatures
    // comes from the new salt.
    store->setIntegerForKey("BoardTimeAttack000", 5000);
    const std::string second = readFile(saveSignaturePath());
    EXPECT_EQ(readFile(savePath()), data);
    EXPECT_NE(first, second);
    EXPECT_TRUE(FileSignature::testFileSignature(savePath(), saveSignaturePath()));
    // The older signature still holds, because it carries its own salt and covers bytes that have
    // not changed.
    writeFile(saveSignaturePath(), first);
    EXPECT_TRUE(FileSignature::testFileSignature(savePath(), saveSignaturePath()));
    EXPECT_EQ(store->getIntegerForKey("BoardTimeAttack000"), 5000);
}

TEST_F(SaveFileLayout, TextIsEscapedByTheXmlWriter) {
    SaveData* store = SaveData::sharedSaveData();
    const std::string tricky = "a<b & \"c\" > 'd'";
    store->setStringForKey("name", tricky);
    // Characters such as < and & are stored as entities, so the raw text must not appear in the
    // file, while reading it back gives the original.
    EXPECT_EQ(readFile(savePath()).find(tricky), std::string::npos);
    EXPECT_EQ(store->getStringForKey("name"), tricky);
}

TEST_F(SaveFileLayout, EveryWriteGoesToTheEventLog) {
    // Capturing starts before the store exists, so this also shows that creating the empty file is
    // not logged as a save.
    captureEvents();
    SaveData* store = SaveData::sharedSaveData();
    store->setIntegerForKey("BoardStageProgress", 1);
    store->setBoolForKey("ending40", true);
    store->setStringForKey("note", "two words");
    // A read adds no event, hence three entries for four calls. In the log the string is quoted,
    // while the number and the boolean are not.
    store->getIntegerForKey("BoardStageProgress");
    EXPECT_EQ(events, (std::vector<std::string>{"0.000 save BoardStageProgress 1",
                                                "0.000 save ending40 true",
                                                "0.000 save note \"two words\""}));
}
