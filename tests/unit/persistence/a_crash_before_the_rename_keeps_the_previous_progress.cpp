/*
 * Puts on disk what a write killed before its rename would leave, or makes one step of a write
 * refuse, and checks that a relaunch finds the last progress stored in full. Leftovers are planted
 * under names from leftoverFor; refused steps come from a RefusingFileSystem, in force while a
 * UsingFileSystem on it is alive. Each relaunch() drops what the game holds in memory, so the
 * value read after it has to come from the files.
 */
#include "engine/data/atomic_file_write.h"
#include "game/persistence/file_signature.h"
#include "support/file_system_faults.h"
#include "unit/persistence/persistence_test.h"

using milkatos::test::RefusingFileSystem;
using milkatos::test::UsingFileSystem;

class CrashDuringASave : public PersistenceTest {
  protected:
    // A name like those the writes stage under, as a killed write leaves it behind.
    static std::string leftoverFor(const std::string& path) {
        // Built on the prefix the writes themselves use, so the launch's cleanup has to recognise
        // the file. The fixed ending lets a test name the same file again to see whether it is
        // gone.
        return engine::stagingPrefixFor(path) + "k1lled";
    }
};

TEST_F(CrashDuringASave, AHalfWrittenStagedFileLeavesTheSavedProgressIntact) {
    SaveData::sharedSaveData()->setIntegerForKey("BoardStageProgress", 12);
    const std::string saved = readFile(savePath());
    const std::string signature = readFile(saveSignaturePath());

    // The next write had got half of the new document into its staged file when the power
    // went: no rename happened, and the signature was never reached.
    const std::string next = std::string(saved).replace(saved.find(">12<"), 4, ">13<");
    // `next` differs from the saved document in the one value, 12 turned into 13, so it also
    // serves below as the exact bytes a completed save of 13 must give.
    writeFile(leftoverFor(savePath()), next.substr(0, next.size() / 2));
    relaunch();

    // This read opens the store after the relaunch, so it comes before the checks on the files.
    // Unchanged bytes then show that the old pair was accepted as it stood, not reset or written
    // again.
    EXPECT_EQ(SaveData::sharedSaveData()->getIntegerForKey("BoardStageProgress"), 12);
    EXPECT_EQ(readFile(savePath()), saved);
    EXPECT_EQ(readFile(saveSignaturePath()), signature);
    EXPECT_FALSE(exists(leftoverFor(savePath()))) << "the launch clears what the crash left";

    SaveData::sharedSaveData()->setIntegerForKey("BoardStageProgress", 13);
    EXPECT_EQ(readFile(savePath()), next);
    EXPECT_TRUE(engine::stagedFilesFor(savePath()).empty());
    relaunch();
    EXPECT_EQ(SaveData::sharedSaveData()->getIntegerForKey("BoardStageProgress"), 13);
}

TEST_F(CrashDuringASave, AWriteThatCannotStageChangesNothingOnTheDisk) {
    SaveData::sharedSaveData()->setIntegerForKey("BoardStageProgress", 12);
    {
        RefusingFileSystem refusing(RefusingFileSystem::Step::Create);
        UsingFileSystem using_(refusing);
        SaveData::sharedSaveData()->setIntegerForKey("BoardStageProgress", 13);
    }
    // The running game may still hold 13 in memory; a fresh start shows what the disk kept.
    relaunch();
    EXPECT_EQ(SaveData::sharedSaveData()->getIntegerForKey("BoardStageProgress"), 12);
}

TEST_F(CrashDuringASave, AHalfWrittenSignatureBesideTheOldOneChangesNothing) {
    SaveData::sharedSaveData()->setBoolForKey("ending40", true);
    // Shaped like a signature, a number and then the start of a digest, while the complete one in
    // its proper place still matches the data.
    writeFile(leftoverFor(saveSignaturePath()), "12345\n0123");
    relaunch();
    EXPECT_TRUE(SaveData::sharedSaveData()->getBoolForKey("ending40"));
    EXPECT_FALSE(exists(leftoverFor(saveSignaturePath())));
}

TEST_F(CrashDuringASave, FilesAreReplacedWholeOrNotAtAll) {
    const std::string path = writableDir + "file.txt";
    // Longer than its replacement on purpose: written over it in place without truncation, "new"
    // would leave "new old, longer content".
    writeFile(path, "the old, longer content");
    ASSERT_TRUE(engine::writeFileAtomically(path, "new"));
    EXPECT_EQ(readFile(path), "new");
    EXPECT_TRUE(engine::stagedFilesFor(path).empty());

    // The write makes no missing parent folders; it reports failure instead.
    const std::string inMissingFolder = writableDir + "no/such/folder/file.txt";
    EXPECT_FALSE(engine::writeFileAtomically(inMissingFolder, "x"));
    EXPECT_FALSE(exists(inMissingFolder));

    // A rename that cannot replace its target leaves the target and no staged file behind.
    const std::string folder = writableDir + "a folder";
    std::filesystem::create_directory(folder);
    EXPECT_FALSE(engine::writeFileAtomically(folder, "x"));
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_TRUE(engine::stagedFilesFor(folder).empty());
}

TEST_F(CrashDuringASave, TheInventoryIsReplacedTheSameWay) {
    Inventory* inventory = Inventory::sharedInstance();
    inventory->addItem(2);
    inventory->commit();
    inventory->save();
    const std::string saved = readFile(inventory->inventoryFilePath());
    writeFile(leftoverFor(inventory->inventoryFilePath()), saved.substr(0, 40));
    relaunch();
    EXPECT_EQ(Inventory::sharedInstance()->getItem(0), 2);
    EXPECT_TRUE(engine::stagedFilesFor(Inventory::sharedInstance()->inventoryFilePath()).empty());
}

// Another writer's staged files in the folder (under the old fixed staging name too): a write
// neither opens them nor, when it fails, removes them.
TEST_F(CrashDuringASave, AWriteNeverTouchesAnotherWritersStagedFiles) {
    SaveData::sharedSaveData()->setIntegerForKey("BoardStageProgress", 12);
    const std::string others[] = {savePath() + ".tmp", saveSignaturePath() + ".tmp",
                                  leftoverFor(savePath()), leftoverFor(saveSignaturePath())};
    for (const std::string& other : others) writeFile(other, "another writer's");

    SaveData::sharedSaveData()->setIntegerForKey("BoardStageProgress", 13);
    {
        // Refused at the rename, the write already has a staged file of its own to remove, so a
        // cleanup going by the prefix alone would take the others with it.
        RefusingFileSystem refusing(RefusingFileSystem::Step::Rename);
        UsingFileSystem using_(refusing);
        SaveData::sharedSaveData()->setIntegerForKey("BoardStageProgress", 14);
    }

    // Checked before the relaunch, because a launch clears leftovers under the staging prefix.
    for (const std::string& other : others) EXPECT_EQ(readFile(other), "another writer's") << other;
    relaunch();
    EXPECT_EQ(SaveData::sharedSaveData()->getIntegerForKey("BoardStageProgress"), 13);
}
