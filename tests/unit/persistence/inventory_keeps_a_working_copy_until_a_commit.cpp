/*
 * Follows the inventory's two copies in memory: adding and removing change the working copy,
 * commit takes it over and rollback returns to the last commit. A counter listens to the update
 * notification, so the tests can tell which changes are announced and which pass silently.
 */
#include "engine/data/notification_center.h"
#include "unit/persistence/persistence_test.h"

namespace {
// Derives from engine::Ref because the notification center calls its observers through a selector
// on such an object.
struct UpdateCounter : engine::Ref {
    int heard = 0;
    void listenInventoryUpdate(engine::Ref*) { ++heard; }
};
}  // namespace

class InventoryCopies : public PersistenceTest {
  protected:
    void SetUp() override {
        PersistenceTest::SetUp();
        inventory = Inventory::sharedInstance();
        engine::NotificationCenter::shared().addObserver(
            &counter, callfuncO_selector(UpdateCounter::listenInventoryUpdate),
            "event_inventory_update", nullptr);
    }
    void TearDown() override {
        // The center is shared and outlives this fixture, while the counter is a member of it, so
        // it must be taken off before it is destroyed.
        engine::NotificationCenter::shared().removeAllObservers(&counter);
        PersistenceTest::TearDown();
    }
    std::vector<int> items() const {
        std::vector<int> ids;
        for (int i = 0; inventory->getItem(i) != -1; ++i) ids.push_back(inventory->getItem(i));
        return ids;
    }

    Inventory* inventory = nullptr;
    UpdateCounter counter;
};

TEST_F(InventoryCopies, ItemsAreKeptInTheOrderReceivedAndReadMinusOneOutside) {
    EXPECT_EQ(inventory->getItem(0), -1);
    inventory->addItem(3);
    inventory->addItem(1);
    EXPECT_EQ(items(), (std::vector<int>{3, 1}));
    EXPECT_EQ(counter.heard, 2);
    for (int outside : {2, 5, -1, -100}) EXPECT_EQ(inventory->getItem(outside), -1) << outside;
}

TEST_F(InventoryCopies, AnItemAlreadyHeldIsNotAddedAgainNorAnnounced) {
    inventory->addItem(2);
    inventory->addItem(2);
    EXPECT_EQ(items(), (std::vector<int>{2}));
    EXPECT_EQ(counter.heard, 1);
}

// removeItem takes a position and not an item id. With items 1 and 2 held, removeItem(2) is past
// the end and does nothing, while removeItem(0) takes out item 1.
TEST_F(InventoryCopies, RemovingAnnouncesOnlyAnEntryThatWasThere) {
    inventory->addItem(1);
    inventory->addItem(2);
    counter.heard = 0;
    inventory->removeItem(7);
    inventory->removeItem(2);
    inventory->removeItem(-1);
    EXPECT_EQ(items(), (std::vector<int>{1, 2}));
    EXPECT_EQ(counter.heard, 0);
    inventory->removeItem(0);
    EXPECT_EQ(items(), (std::vector<int>{2}));
    EXPECT_EQ(counter.heard, 1);
}

TEST_F(InventoryCopies, CommitDropsItemZeroSilentlyAndWritesNothing) {
    inventory->addItem(0);
    inventory->addItem(2);
    counter.heard = 0;
    inventory->commit();
    EXPECT_EQ(inventory->getItem(0), 2);
    EXPECT_EQ(inventory->getItem(1), -1);
    EXPECT_EQ(counter.heard, 0);
    EXPECT_FALSE(exists(inventory->inventoryFilePath()));
    // The rollback shows that item 0 is missing from the committed copy as well, not just from the
    // working one.
    inventory->rollback();
    EXPECT_EQ(items(), (std::vector<int>{2}));
}

TEST_F(InventoryCopies, RollbackReturnsToTheLastCommit) {
    inventory->addItem(1);
    inventory->commit();
    inventory->addItem(3);
    // The working copy is 1, 3 at this point, so removing position 0 leaves only 3.
    inventory->removeItem(0);
    EXPECT_EQ(items(), (std::vector<int>{3}));
    inventory->rollback();
    EXPECT_EQ(items(), (std::vector<int>{1}));
}

// The first rollback checks that changes after a commit do not reach the committed copy. The
// second checks that rollback copies the list: if both then shared one list, item 3 would survive
// it.
TEST_F(InventoryCopies, TheCopiesShareNothing) {
    inventory->addItem(1);
    inventory->commit();
    inventory->addItem(2);
    inventory->removeItem(0);
    inventory->rollback();
    inventory->addItem(3);
    inventory->rollback();
    EXPECT_EQ(items(), (std::vector<int>{1}));
}
