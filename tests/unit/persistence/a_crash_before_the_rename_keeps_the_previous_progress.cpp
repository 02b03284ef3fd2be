/*
 * Plants on disk what an interrupted save could leave, starts the game again and checks which
 * value it finds. A write is staged at a temporary path and then renamed over its target, so the
 * tests put partial content or a directory at that path. relaunch() makes the next read come from
 * the files instead of memory. One test calls writeFileAtomically directly.
 */
#include "game/persistence/atomic_file_write.h"
#include "game/persistence/file_signature.h"
#include "unit/persistence/persistence_test.h"

class CrashDuringASave : public PersistenceTest {};

TEST_F(CrashDuringASave, AHalfWrittenTemporaryFileLeavesTheSavedProgressIntact) {
    SaveData::sharedSaveData()->setIntegerForKey("BoardStageProgress", 12);
    // Has to contain ">12<": the replace below throws if the search finds nothing.
    const std::string saved = readFile(savePath());
    const std::string signature = readFile(saveSignaturePath());

    // The next write had got half of the new document into its temporary file when the power
    // went: no rename happened, and the signature was never reached.
    const std::string next = std::string(saved).replace(saved.find(">12<"), 4, ">13<");
    writeFile(temporaryPathFor(savePath()), next.substr(0, next.size() / 2));
    relaunch();

    EXPECT_EQ(SaveData::sharedSaveData()->getIntegerForKey("BoardStageProgress"), 12);
    EXPECT_EQ(readFile(savePath()), saved);
    EXPECT_EQ(readFile(saveSignaturePath()), signature);

    // The leftover half must not hinder a later save, which overwrites it and renames it away.
    SaveData::sharedSaveData()->setIntegerForKey("BoardStageProgress", 13);
    EXPECT_EQ(readFile(savePath()), next);
    EXPECT_FALSE(exists(temporaryPathFor(savePath())));
    relaunch();
    EXPECT_EQ(SaveData::sharedSaveData()->getIntegerForKey("BoardStageProgress"), 13);
}

TEST_F(CrashDuringASave, AWriteGoesThroughTheTemporaryFileOrNotAtAll) {
    SaveData::sharedSaveData()->setIntegerForKey("BoardStageProgress", 12);
    // A directory cannot be opened as a file for writing, so staging fails, and the save must not
    // fall back to writing the target directly.
    std::filesystem::create_directory(temporaryPathFor(savePath()));
    SaveData::sharedSaveData()->setIntegerForKey("BoardStageProgress", 13);
    relaunch();
    EXPECT_EQ(SaveData::sharedSaveData()->getIntegerForKey("BoardStageProgress"), 12);
}

TEST_F(CrashDuringASave, AHalfWrittenSignatureBesideTheOldOneChangesNothing) {
    SaveData::sharedSaveData()->setBoolForKey("ending40", true);
    // Cut short at the temporary path, while the complete signature stays in its own place.
    writeFile(temporaryPathFor(saveSignaturePath()), "12345\n0123");
    relaunch();
    EXPECT_TRUE(SaveData::sharedSaveData()->getBoolForKey("ending40"));
}

TEST_F(CrashDuringASave, FilesAreReplacedWholeOrNotAtAll) {
    const std::string path = writableDir + "file.txt";
    writeFile(path, "the old, longer content");
    // The new content is shorter, so any remainder of the old text would show.
    ASSERT_TRUE(writeFileAtomically(path, "new"));
    EXPECT_EQ(readFile(path), "new");
    EXPECT_FALSE(exists(temporaryPathFor(path)));

    const std::string inMissingFolder = writableDir + "no/such/folder/file.txt";
    // Missing parent folders make the write fail; they are not created on the way.
    EXPECT_FALSE(writeFileAtomically(inMissingFolder, "x"));
    EXPECT_FALSE(exists(inMissingFolder));

    // A rename that cannot replace its target leaves the target and no temporary file behind.
    const std::string folder = writableDir + "a folder";
    std::filesystem::create_directory(folder);
    EXPECT_FALSE(writeFileAtomically(folder, "x"));
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_FALSE(exists(temporaryPathFor(folder)));
}

TEST_F(CrashDuringASave, TheInventoryIsReplacedTheSameWay) {
    Inventory* inventory = Inventory::sharedInstance();
    inventory->addItem(2);
    inventory->commit();
    inventory->save();
    const std::string saved = readFile(inventory->inventoryFilePath());
    // The inventory gets the same treatment: a fragment of at most 40 bytes beside the complete
    // file.
    writeFile(temporaryPathFor(inventory->inventoryFilePath()), saved.substr(0, 40));
    relaunch();
    EXPECT_EQ(Inventory::sharedInstance()->getItem(0), 2);
}
