#include "engine/base/ref.h"
#include "engine/data/notification_center.h"
#include "engine/scene/scene.h"
#include "game/persistence/inventory.h"
#include "game/physics/space_manager.h"
#include "game/ui/result_dialog.h"
#include "game/util/sound_names.h"
#include "stage35_test.h"

namespace {
bool hasResultDialog(const Game* stage) {
    for (engine::Node* child : stage->getChildren()) {
        if (dynamic_cast<ResultDialog*>(child)) return true;
    }
    return false;
}

int bodiesIn(const SpaceManager* manager) {
    int n = 0;
    cpSpaceEachBody(
        manager->getSpace(), [](cpBody*, void* count) { ++*static_cast<int*>(count); }, &n);
    return n;
}
}  // namespace

class Stage35Leaving : public Stage35Test {
  protected:
    // Replaces the running scene, as the host does when the stage is left, keeping the stage.
    void leave() {
        engine::Director::shared().replaceScene(engine::create<engine::Scene>());
        frames(2);
    }
    void expectTheBaseExitRan() {
        EXPECT_FALSE(milkatos::test::testAudio().isPlaying(loop));
        EXPECT_FALSE(engine::NotificationCenter::shared().hasObserver(
            kept.get(), Inventory::kUpdateNotification));
        EXPECT_FALSE(engine::Director::shared().getAccelerometer().hasDelegate(kept.get()));
        EXPECT_EQ(Inventory::sharedInstance()->getItem(0), -1) << "the working items rolled back";
        EXPECT_EQ(bodiesIn(kept->getManager()), 0) << "the rock's body left the world";
    }
    void startALoopAndTakeAnItem() {
        kept = stage;
        stage->playLoopSound(se_ironball);
        loop = milkatos::test::testAudio().calls().back().id;
        Inventory::sharedInstance()->addItem(1);
    }

    engine::RefPtr<Stage35> kept;
    unsigned loop = 0;
};

TEST_F(Stage35Leaving, WhilePlayed) {
    startALoopAndTakeAnItem();
    ASSERT_GT(bodiesIn(stage->getManager()), 0);
    leave();
    expectTheBaseExitRan();
}

TEST_F(Stage35Leaving, WithTheResultDialogOpen) {
    startALoopAndTakeAnItem();
    putRock(kOnTheSwitch);
    ASSERT_TRUE(framesUntil([&] { return hasResultDialog(stage); }, 600));
    leave();
    expectTheBaseExitRan();
    kept = nullptr;
    frames(2);
}
