/*
 * Switches the inventory into instance mode and back, and checks the items and the file at each
 * step. Entering saves the committed items and then shows an empty inventory; leaving restores the
 * earlier items. Between the two, commits work in memory but a save does not touch the file.
 */
#include "unit/persistence/persistence_test.h"

class InventoryInstanceMode : public PersistenceTest {
  protected:
    void SetUp() override {
        PersistenceTest::SetUp();
        inventory = Inventory::sharedInstance();
        inventory->addItem(1);
        inventory->addItem(3);
        inventory->commit();
    }
    Inventory* inventory = nullptr;
};

TEST_F(InventoryInstanceMode, ItemsVanishForTheRunAndComeBackAfterIt) {
    inventory->setInstanceMode(true);
    EXPECT_TRUE(inventory->isInstanceMode());
    EXPECT_EQ(inventory->getItem(0), -1);
    // SetUp only commits, so it is entering the mode that has written this file.
    const std::string onDisk = readFile(inventory->inventoryFilePath());
    EXPECT_NE(onDisk.find("<string>3</string>"), std::string::npos);

    inventory->addItem(2);
    inventory->commit();
    EXPECT_EQ(inventory->getItem(0), 2);
    inventory->save();
    EXPECT_EQ(readFile(inventory->inventoryFilePath()), onDisk);

    inventory->setInstanceMode(false);
    EXPECT_FALSE(inventory->isInstanceMode());
    EXPECT_EQ(inventory->getItem(0), 1);
    EXPECT_EQ(inventory->getItem(1), 3);
    EXPECT_EQ(inventory->getItem(2), -1);
    EXPECT_EQ(readFile(inventory->inventoryFilePath()), onDisk);
}

TEST_F(InventoryInstanceMode, EnteringTwiceSavesOnlyTheNormalInventory) {
    inventory->setInstanceMode(true);
    const std::string onDisk = readFile(inventory->inventoryFilePath());
    inventory->addItem(2);
    inventory->commit();
    // Entering again empties the inventory but must not save, or item 2 would replace items 1 and
    // 3 on disk.
    inventory->setInstanceMode(true);
    EXPECT_EQ(inventory->getItem(0), -1);
    EXPECT_EQ(readFile(inventory->inventoryFilePath()), onDisk);
}

TEST_F(InventoryInstanceMode, LeavingWhenNotInItChangesNothing) {
    inventory->addItem(2);
    // Item 2 is not committed yet. It is still there afterwards, so this call neither rolls back
    // nor writes the file.
    inventory->setInstanceMode(false);
    EXPECT_EQ(inventory->getItem(2), 2);
    EXPECT_FALSE(exists(inventory->inventoryFilePath()));
}
