/*
 * Runs the save store, the inventory and the settings through sets and flushes while the process
 * stands in an empty folder and no writable path is set. A file written through a relative path
 * would land in that folder, so its emptiness afterwards is the main evidence. Values are then
 * read back from memory, and the captured stderr must name each store.
 */
#include <unistd.h>

#include "engine/data/file_utils.h"
#include "engine/data/user_default.h"
#include "unit/persistence/persistence_test.h"

// A host that gave no writable folder (nativeSetPaths with a null path): the stores keep
// everything in memory, say so once each, and write nothing into the working folder or anywhere
// else.
class NoSaveFolder : public PersistenceTest {
  protected:
    void SetUp() override {
        // The base SetUp comes first because working_ is built from its writableDir.
        PersistenceTest::SetUp();
        working_ = writableDir + "working/";
        std::filesystem::create_directory(working_);
        // Remembered before the change of folder, so that TearDown can go back.
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(working_);
        engine::FileUtils::shared().reset();
        engine::UserDefault::shared().reset();
    }
    void TearDown() override {
        engine::UserDefault::shared().reset();
        // Leaves working_ and restores the writable path before the base TearDown runs, so the
        // base finds the folders as it set them up.
        std::filesystem::current_path(previous_);
        engine::FileUtils::shared().setWritablePath(writableDir);
        PersistenceTest::TearDown();
    }

    std::string working_;
    std::filesystem::path previous_;
};

TEST_F(NoSaveFolder, EveryStoreKeepsItsValuesInMemoryAndWritesNoFile) {
    testing::internal::CaptureStderr();
    SaveData::sharedSaveData()->setIntegerForKey("BoardStageProgress", 12);
    SaveData::sharedSaveData()->setBoolForKey("ending40", true);
    SaveData::sharedSaveData()->flush();
    Inventory* inventory = Inventory::sharedInstance();
    inventory->addItem(2);
    inventory->commit();
    inventory->save();
    inventory->save();
    engine::UserDefault::shared().setBoolForKey("RuleSceneVisited", true);
    engine::UserDefault::shared().flush();
    const std::string warnings = testing::internal::GetCapturedStderr();

    EXPECT_EQ(SaveData::sharedSaveData()->getIntegerForKey("BoardStageProgress"), 12);
    EXPECT_TRUE(SaveData::sharedSaveData()->getBoolForKey("ending40"));
    EXPECT_EQ(inventory->getItem(0), 2);
    EXPECT_TRUE(engine::UserDefault::shared().getBoolForKey("RuleSceneVisited"));
    EXPECT_TRUE(std::filesystem::is_empty(working_));
    // An empty folder joined to a file name with a slash gives a path in the root folder, which
    // the check of working_ would not notice.
    EXPECT_FALSE(exists("/inventory.xml"));
    EXPECT_FALSE(exists("/.inventory.xml"));
    for (const char* store : {"BoardStageProgress", "the items", "the settings"})
        EXPECT_NE(warnings.find(store), std::string::npos) << warnings;
}
