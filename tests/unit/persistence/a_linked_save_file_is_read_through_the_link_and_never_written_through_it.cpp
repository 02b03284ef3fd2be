#include "game/persistence/file_signature.h"
#include "unit/persistence/persistence_test.h"

// A save file (or its signature) that is a symbolic link is read through the link, but every save
// replaces the link itself with a regular file in the save folder: the game never writes where a
// link points, so a link planted in the folder cannot make it overwrite a file elsewhere. What the
// link pointed to keeps what it held.
class LinkedSave : public PersistenceTest {
  protected:
    void SetUp() override {
        PersistenceTest::SetUp();
        elsewhere = writableDir + "elsewhere/";
        std::filesystem::create_directory(elsewhere);
    }
    static bool isLink(const std::string& path) { return std::filesystem::is_symlink(path); }

    std::string elsewhere;
};

TEST_F(LinkedSave, IsReadThroughItsLinksAndReplacedByRegularFilesAtTheFirstSave) {
    SaveData::sharedSaveData()->setIntegerForKey("BoardStageProgress", 12);
    SaveData::sharedSaveData()->setBoolForKey("ending40", true);
    relaunch();
    for (const std::string& name : {std::string("savedata.xml"), std::string(".savedata.xml")}) {
        std::filesystem::rename(writableDir + name, elsewhere + name);
        std::filesystem::create_symlink(elsewhere + name, writableDir + name);
    }
    const std::string before = readFile(elsewhere + "savedata.xml");

    EXPECT_EQ(SaveData::sharedSaveData()->getIntegerForKey("BoardStageProgress"), 12);
    SaveData::sharedSaveData()->setIntegerForKey("BoardStageProgress", 13);

    EXPECT_FALSE(isLink(savePath()));
    EXPECT_FALSE(isLink(saveSignaturePath()));
    EXPECT_EQ(readFile(elsewhere + "savedata.xml"), before);
    EXPECT_TRUE(FileSignature::testFileSignature(savePath(), saveSignaturePath()));
    relaunch();
    EXPECT_EQ(SaveData::sharedSaveData()->getIntegerForKey("BoardStageProgress"), 13);
    EXPECT_TRUE(SaveData::sharedSaveData()->getBoolForKey("ending40"));
}

TEST_F(LinkedSave, ALinkToNothingIsReplacedAndItsTargetNeverMade) {
    const std::string target = elsewhere + "made-by-the-game.xml";
    std::filesystem::create_symlink(target, savePath());
    std::filesystem::create_symlink(elsewhere + "signature", saveSignaturePath());

    SaveData::sharedSaveData()->setIntegerForKey("BoardStageProgress", 3);

    EXPECT_FALSE(exists(target));
    EXPECT_FALSE(exists(elsewhere + "signature"));
    EXPECT_FALSE(isLink(savePath()));
    relaunch();
    EXPECT_EQ(SaveData::sharedSaveData()->getIntegerForKey("BoardStageProgress"), 3);
}

TEST_F(LinkedSave, TheInventoryIsNeverWrittenThroughALinkEither) {
    Inventory* inventory = Inventory::sharedInstance();
    const std::string target = elsewhere + "items.xml";
    writeFile(target, "someone else's file");
    std::filesystem::create_symlink(target, inventory->inventoryFilePath());
    inventory->addItem(2);
    inventory->commit();
    inventory->save();
    EXPECT_EQ(readFile(target), "someone else's file");
    EXPECT_FALSE(isLink(inventory->inventoryFilePath()));
}
