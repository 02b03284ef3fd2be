#include <functional>
#include <map>

#include "support/file_system_faults.h"
#include "unit/persistence/persistence_test.h"

using milkatos::test::UsingFileSystem;
using milkatos::test::WatchedFileSystem;

// The game saves the inventory every time it goes to the background and when a time attack
// starts; only a save with something new (or files someone else changed) reaches the disk.
class UnchangedInventory : public PersistenceTest {
  protected:
    void SetUp() override {
        PersistenceTest::SetUp();
        Inventory* inventory = Inventory::sharedInstance();
        inventory->addItem(2);
        inventory->commit();
        inventory->save();
    }

    // The files each save renamed into place, by name, while `play` ran.
    std::map<std::string, int> writesDuring(const std::function<void(Inventory&)>& play) {
        std::map<std::string, int> writes;
        WatchedFileSystem watched([&writes](const std::string&, const std::string& to) {
            ++writes[std::filesystem::path(to).filename().string()];
        });
        UsingFileSystem using_(watched);
        play(*Inventory::sharedInstance());
        return writes;
    }
};

TEST_F(UnchangedInventory, IsNotWrittenAgain) {
    const auto writes = writesDuring([](Inventory& inventory) {
        inventory.save();
        inventory.addItem(3);  // taken back: the working copy is not what is saved
        inventory.rollback();
        inventory.save();
        inventory.setInstanceMode(true);  // a time attack saves the normal inventory first
        inventory.setInstanceMode(false);
        inventory.save();
    });
    EXPECT_TRUE(writes.empty());
    EXPECT_EQ(Inventory::sharedInstance()->getItem(0), 2);
}

TEST_F(UnchangedInventory, IsNotWrittenAgainAfterALaunchReadIt) {
    relaunch();
    EXPECT_TRUE(writesDuring([](Inventory& inventory) { inventory.save(); }).empty());
}

TEST_F(UnchangedInventory, IsWrittenWhenACommitChangedIt) {
    const auto writes = writesDuring([](Inventory& inventory) {
        inventory.addItem(3);
        inventory.commit();
        inventory.save();
        inventory.save();
    });
    EXPECT_EQ(writes, (std::map<std::string, int>{{"inventory.xml", 1}, {".inventory.xml", 1}}));
    relaunch();
    EXPECT_EQ(Inventory::sharedInstance()->getItem(1), 3);
}

// What the files hold is known only as long as nothing else touches them.
TEST_F(UnchangedInventory, IsWrittenAgainWhenSomeoneChangedItsFiles) {
    Inventory* inventory = Inventory::sharedInstance();
    const struct {
        const char* what;
        std::function<void()> change;
    } changes[] = {
        {"the file deleted", [&] { removeFile(inventory->inventoryFilePath()); }},
        {"the signature deleted", [&] { removeFile(inventory->signatureFilePath()); }},
        {"the file rewritten with the same bytes",
         [&] {
             const std::string bytes = readFile(inventory->inventoryFilePath());
             removeFile(inventory->inventoryFilePath());
             writeFile(inventory->inventoryFilePath(), bytes);
         }},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.what);
        change.change();
        const auto writes = writesDuring([](Inventory& i) { i.save(); });
        EXPECT_EQ(writes.count("inventory.xml"), 1u);
        relaunch();
        inventory = Inventory::sharedInstance();
        EXPECT_EQ(inventory->getItem(0), 2);
    }
}

TEST_F(UnchangedInventory, EachWriteIsInTheEventLog) {
    captureEvents();
    Inventory* inventory = Inventory::sharedInstance();
    inventory->save();
    inventory->addItem(3);
    inventory->commit();
    inventory->save();
    inventory->save();
    EXPECT_EQ(events, std::vector<std::string>{"0.000 inventory saved 2 3"});
}
