/*
 * Damages the save file or its signature behind the store's back and checks that the store then
 * answers as empty, leaves an empty document under a valid signature and takes new values. SetUp
 * stores two keys, a test edits the files, and expectWiped reads through the store, which sets off
 * the reset, before it looks at the disk. Loops built on expectWiped store the progress again
 * after each round, so the next has something to lose. Further tests cover a refused reset, signed
 * files that hold no store, and files swapped after a read.
 */
#include <functional>
#include <sstream>

#include "game/persistence/file_signature.h"
#include "support/file_system_faults.h"
#include "unit/persistence/persistence_test.h"

namespace {
// Compared byte for byte, so the declaration, the self-closed root and the final line break all
// count.
const std::string kEmptySave = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<saveDataRoot/>\n";

// Replaces the first match and no other. Without a match the text comes back unchanged, and a test
// built on it would damage nothing.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// Both parts stay text, so an edit can also produce a salt that is no number or a digest of the
// wrong length.
struct SignatureLines {
    std::string salt, digest;
};

// Splits at white space: "12345\nabcd\n" gives salt "12345" and digest "abcd". A part that is not
// there stays empty.
SignatureLines linesOf(const std::string& signature) {
    std::istringstream in(signature);
    SignatureLines lines;
    in >> lines.salt >> lines.digest;
    return lines;
}

// std::stoul throws on text that does not start with a number, so this is for a signature not yet
// damaged.
unsigned int saltOf(const std::string& signature) {
    return static_cast<unsigned int>(std::stoul(linesOf(signature).salt));
}
}  // namespace

class DamagedSave : public PersistenceTest {
  protected:
    void SetUp() override {
        PersistenceTest::SetUp();
        SaveData* store = SaveData::sharedSaveData();
        // Two keys of different types, so that a wipe of everything can be told from the loss of
        // the edited value.
        store->setIntegerForKey("BoardStageProgress", 12);
        store->setBoolForKey("ending40", true);
    }

    // The reads come first because they make the store notice the damage and reset its files;
    // before them the disk would still show the damaged bytes.
    void expectWiped() {
        SaveData* store = SaveData::sharedSaveData();
        EXPECT_EQ(store->getIntegerForKey("BoardStageProgress"), 0);
        EXPECT_FALSE(store->getBoolForKey("ending40"));
        EXPECT_EQ(readFile(savePath()), kEmptySave);
        EXPECT_TRUE(FileSignature::testFileSignature(savePath(), saveSignaturePath()));
    }

    // Takes the signature as it is now, not one kept from earlier, because every reset or set in a
    // loop signs anew.
    void damageSignature(const std::function<std::string(const SignatureLines&)>& edit) {
        writeFile(saveSignaturePath(), edit(linesOf(readFile(saveSignaturePath()))));
    }
};

TEST_F(DamagedSave, AnEditedByteOfTheDataWipesEveryKey) {
    // The edited document has the same length and is still well-formed, so the signature has to
    // give the change away.
    writeFile(savePath(), replaced(readFile(savePath()), ">12<", ">40<"));
    expectWiped();
}

TEST_F(DamagedSave, AFlippedBitAnywhereInTheDataIsNoticed) {
    const std::string data = readFile(savePath());
    const std::string signature = readFile(saveSignaturePath());
    for (size_t i = 0; i < data.size(); ++i) {
        std::string edited = data;
        // Flipping the lowest bit turns '1' into '0', for example, so each round differs from the
        // signed data in a single bit.
        edited[i] = static_cast<char>(edited[i] ^ 0x01);
        writeFile(savePath(), edited);
        // Asks FileSignature directly: a read through the store would reset both files and spoil
        // the remaining rounds.
        EXPECT_FALSE(FileSignature::testFileSignature(savePath(), saveSignaturePath())) << i;
    }
    // With the original bytes back the same signature holds again, so the failures above came from
    // the flipped bits and not from a changed signature file.
    writeFile(savePath(), data);
    EXPECT_TRUE(FileSignature::testFileSignature(savePath(), saveSignaturePath()));
}

TEST_F(DamagedSave, EditsOfLengthWipeToo) {
    const std::string data = readFile(savePath());
    // One byte too long, cut in half, and empty.
    for (const std::string& edited : {data + " ", data.substr(0, data.size() / 2), std::string()}) {
        writeFile(savePath(), edited);
        expectWiped();
        SaveData::sharedSaveData()->setIntegerForKey("BoardStageProgress", 12);
    }
}

TEST_F(DamagedSave, AnEditedSaltOrDigestWipesEveryKey) {
    const std::function<std::string(const SignatureLines&)> edits[] = {
        [](const SignatureLines& s) {
            // Flipping the lowest bit gives a neighbouring number, such as 12344 for 12345, so the
            // salt stays readable and is merely the wrong one.
            return std::to_string(std::stoul(s.salt) ^ 1) + "\n" + s.digest + "\n";
        },
        [](const SignatureLines& s) {
            std::string digest = s.digest;
            // '0' becomes '1' and anything else becomes '0', so the character is sure to change.
            digest[5] = digest[5] == '0' ? '1' : '0';
            return s.salt + "\n" + digest + "\n";
        },
        [](const SignatureLines& s) { return s.salt + "\n" + s.digest.substr(0, 31) + "\n"; },
        [](const SignatureLines& s) { return s.salt + "\n" + s.digest + "0\n"; },
        [](const SignatureLines& s) { return s.salt + "\n"; },
        [](const SignatureLines&) { return std::string(); },
        [](const SignatureLines& s) { return "x" + s.salt + "\n" + s.digest + "\n"; },
    };
    for (const auto& edit : edits) {
        // A salt that is no number reads as 0, whose mask is 0.
        ASSERT_NE(FileSignature::saltMask(saltOf(readFile(saveSignaturePath()))), 0);
        // The check above rules out that a salt read as 0 has the same mask as the real one, in
        // which case the edit might go unnoticed.
        damageSignature(edit);
        expectWiped();
        SaveData::sharedSaveData()->setIntegerForKey("BoardStageProgress", 12);
    }
}

TEST_F(DamagedSave, ADeletedSignatureWipesTheSaveAtTheNextAccess) {
    // The data itself is untouched here: without a signature even good data counts as damaged.
    removeFile(saveSignaturePath());
    expectWiped();
}

TEST_F(DamagedSave, ADeletedSaveFileComesBackEmptyAtTheNextSharedAccess) {
    removeFile(savePath());
    // The call alone must bring the file back, so its result is not used and the file is checked
    // before any key is read.
    SaveData::sharedSaveData();
    EXPECT_EQ(readFile(savePath()), kEmptySave);
    expectWiped();
}

TEST_F(DamagedSave, AWriteAfterTheResetStoresItsOneKey) {
    removeFile(saveSignaturePath());
    // This set is the first access after the damage, so the reset happens within it. It must come
    // before the key is stored, or it would wipe the new value too; the old keys are gone from the
    // document below.
    SaveData::sharedSaveData()->setIntegerForKey("BoardTimeAttack000", 4321);
    EXPECT_EQ(readFile(savePath()),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<saveDataRoot>\n"
              "    <BoardTimeAttack000>4321</BoardTimeAttack000>\n</saveDataRoot>\n");
    EXPECT_EQ(SaveData::sharedSaveData()->getIntegerForKey("BoardStageProgress"), 0);
}

TEST_F(DamagedSave, OverlongOrHugeSignatureTokensAreReadSafelyAndFail) {
    // Far more digits than an integer type holds. The edits use them as the salt, as a tail to the
    // digest and as the whole file.
    const std::string longDigits(100000, '7');
    const std::function<std::string(const SignatureLines&)> edits[] = {
        [&](const SignatureLines& s) { return longDigits + "\n" + s.digest + "\n"; },
        [&](const SignatureLines& s) { return s.salt + "\n" + s.digest + longDigits + "\n"; },
        [&](const SignatureLines&) { return longDigits; },
        [&](const SignatureLines& s) { return "-99999999999999999999\n" + s.digest + "\n"; },
    };
    for (const auto& edit : edits) {
        // Salts beyond int clamp to INT_MAX or INT_MIN, whose masks are both 0x80.
        ASSERT_NE(FileSignature::saltMask(saltOf(readFile(saveSignaturePath()))), 0x80);
        damageSignature(edit);
        expectWiped();
        SaveData::sharedSaveData()->setIntegerForKey("BoardStageProgress", 12);
    }
}

TEST_F(DamagedSave, ADirectoryInPlaceOfEitherFileIsNoValidSave) {
    removeFile(saveSignaturePath());
    // A directory can neither be read as a signature nor be replaced by renaming a regular file
    // onto it.
    std::filesystem::create_directory(saveSignaturePath());
    SaveData* store = SaveData::sharedSaveData();
    EXPECT_EQ(store->getIntegerForKey("BoardStageProgress"), 0);
    // The data written then is vouched for by its staged signature: what is set is kept.
    store->setIntegerForKey("BoardStageProgress", 3);
    EXPECT_EQ(store->getIntegerForKey("BoardStageProgress"), 3);
    // The value has to survive a new start as well, so the staged signature must still be there
    // although it could not take its place.
    relaunch();
    EXPECT_EQ(SaveData::sharedSaveData()->getIntegerForKey("BoardStageProgress"), 3);
}

// When the folder refuses the reset, the edited data must still not count: it is neither read
// nor signed. The reset stands in memory, and so does what is set on it, until a write succeeds.
TEST_F(DamagedSave, AnEditedFileThatCannotBeResetIsNeverVouchedFor) {
    const std::string edited = replaced(readFile(savePath()), ">12<", ">40<");
    writeFile(savePath(), edited);
    SaveData* store = SaveData::sharedSaveData();
    {
        milkatos::test::RefusingFileSystem refusing(
            milkatos::test::RefusingFileSystem::Step::Create);
        milkatos::test::UsingFileSystem using_(refusing);
        // The refused writes may warn on stderr; the text is caught to keep it out of the test
        // output and is not examined.
        testing::internal::CaptureStderr();
        EXPECT_EQ(store->getIntegerForKey("BoardStageProgress"), 0);
        store->setIntegerForKey("BoardTimeAttack000", 4321);
        EXPECT_EQ(store->getIntegerForKey("BoardTimeAttack000"), 4321);
        EXPECT_EQ(store->getIntegerForKey("BoardStageProgress"), 0);
        testing::internal::GetCapturedStderr();
    }
    // These two checks go to the files, not through the store, which could now write again and
    // would replace the edited data.
    EXPECT_EQ(readFile(savePath()), edited);
    EXPECT_FALSE(FileSignature::testFileSignature(savePath(), saveSignaturePath()));

    // No value is set here: the flush alone must write the reset state with its 4321 over the
    // edited file and sign it.
    store->flush();
    EXPECT_TRUE(FileSignature::testFileSignature(savePath(), saveSignaturePath()));
    relaunch();
    EXPECT_EQ(SaveData::sharedSaveData()->getIntegerForKey("BoardTimeAttack000"), 4321);
    EXPECT_EQ(SaveData::sharedSaveData()->getIntegerForKey("BoardStageProgress"), 0);
    EXPECT_FALSE(SaveData::sharedSaveData()->getBoolForKey("ending40"));
}

// A file whose signature holds but whose bytes are no store (no XML document, or one without a
// root element to hold a key) is reset as a bad signature is, and the set that found it stores
// its key; nothing else of the file is kept.
TEST_F(DamagedSave, ASignedFileThatHoldsNoStoreIsResetAndTheSetKeepsItsKey) {
    const struct {
        const char* what;
        std::string bytes;
    } unreadable[] = {
        {"an empty file", ""},
        {"a document cut short", "<?xml version=\"1.0\"?>\n<saveDataRoot>\n    <ending40>tr"},
        {"mismatched tags", "<saveDataRoot><ending40>true</BoardStageProgress></saveDataRoot>"},
        {"no markup at all", "progress 12"},
        {"a declaration alone", "<?xml version=\"1.0\"?>"},
        {"a declaration and a comment", "<?xml version=\"1.0\"?><!--kept-->"},
    };
    for (const auto& file : unreadable) {
        SCOPED_TRACE(file.what);
        relaunch();
        writeFile(savePath(), file.bytes);
        // The signature is valid for these bytes, so the check of the signature passes and the
        // contents themselves must be found unusable.
        FileSignature::writeFileSignature(savePath(), saveSignaturePath());
        captureEvents();

        SaveData::sharedSaveData()->setIntegerForKey("BoardTimeAttack000", 4321);

        // The set is logged once and the reset before it adds no event of its own.
        EXPECT_EQ(events, std::vector<std::string>{"0.000 save BoardTimeAttack000 4321"});
        EXPECT_EQ(readFile(savePath()),
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<saveDataRoot>\n"
                  "    <BoardTimeAttack000>4321</BoardTimeAttack000>\n</saveDataRoot>\n");
        EXPECT_TRUE(FileSignature::testFileSignature(savePath(), saveSignaturePath()));
        relaunch();
        EXPECT_EQ(SaveData::sharedSaveData()->getIntegerForKey("BoardTimeAttack000"), 4321);
        // A further key set after a new start shows that the reset left a document with a root
        // that can take more keys.
        SaveData::sharedSaveData()->setIntegerForKey("BoardStageProgress", 3);
        EXPECT_EQ(SaveData::sharedSaveData()->getIntegerForKey("BoardStageProgress"), 3);
    }
}

// The store reads its files again whenever they have been written or replaced since it last read
// or wrote them, however soon: here by another valid pair, moved in after a read.
TEST_F(DamagedSave, FilesReplacedAfterAReadAreReadAgain) {
    // Inside the writable folder, so that both pairs lie on the same file system and rename can
    // move the files.
    const std::string other = writableDir + "other/";
    std::filesystem::create_directory(other);
    // 33 is as long as 12, so the file's size does not tell the two documents apart.
    writeFile(other + "savedata.xml", replaced(readFile(savePath()), ">12<", ">33<"));
    FileSignature::writeFileSignature(other + "savedata.xml", other + ".savedata.xml");
    // Makes the store read the old pair first; otherwise the read after the move would be its
    // first and prove nothing about reading again.
    EXPECT_EQ(SaveData::sharedSaveData()->getIntegerForKey("BoardStageProgress"), 12);

    // The store must not be used between the two renames: the new data beside the old signature
    // would count as damaged and be wiped.
    std::filesystem::rename(other + "savedata.xml", savePath());
    std::filesystem::rename(other + ".savedata.xml", saveSignaturePath());

    EXPECT_EQ(SaveData::sharedSaveData()->getIntegerForKey("BoardStageProgress"), 33);
    // The second key shows that the new pair was read and accepted, as a reset would have lost it.
    EXPECT_TRUE(SaveData::sharedSaveData()->getBoolForKey("ending40"));
}
