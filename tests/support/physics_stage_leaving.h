#pragma once

#include <gtest/gtest.h>

#include "engine/base/ref.h"
#include "engine/data/notification_center.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "game/framework/game.h"
#include "game/persistence/inventory.h"
#include "game/physics/space_manager.h"
#include "game/ui/result_dialog.h"
#include "game/util/sound_names.h"
#include "support/engine_fixture.h"

namespace milkatos::test {

// Leaving a physics stage, whose exit takes its children away before the stage base's exit:
// `Base` is the stage's fixture (with a `stage` of type `Stage*` already playing).
template <class Base, class Stage>
class PhysicsStageLeaving : public Base {
  protected:
    // Replaces the running scene, as the host does when the stage is left, keeping the stage.
    void leave() {
        engine::Director::shared().replaceScene(engine::create<engine::Scene>());
        this->frames(2);
    }
    // The base's exit work ran all the same: the loop stopped, the observers and the
    // accelerometer gone, the working items rolled back, and no body left in the world.
    void expectTheBaseExitRan() {
        EXPECT_FALSE(testAudio().isPlaying(loop));
        EXPECT_FALSE(engine::NotificationCenter::shared().hasObserver(
            kept.get(), Inventory::kUpdateNotification));
        EXPECT_FALSE(engine::Director::shared().getAccelerometer().hasDelegate(kept.get()));
        EXPECT_EQ(Inventory::sharedInstance()->getItem(0), -1) << "the working items rolled back";
        EXPECT_EQ(bodiesIn(kept->getManager()), 0) << "every body left the world";
    }
    void startALoopAndTakeAnItem() {
        kept = this->stage;
        this->stage->playLoopSound(se_ironball);
        loop = testAudio().calls().back().id;
        Inventory::sharedInstance()->addItem(1);
    }
    static bool hasResultDialog(const Game* stage) {
        for (engine::Node* child : stage->getChildren()) {
            if (dynamic_cast<ResultDialog*>(child)) return true;
        }
        return false;
    }
    static int bodiesIn(const SpaceManager* manager) {
        int n = 0;
        cpSpaceEachBody(
            manager->getSpace(), [](cpBody*, void* count) { ++*static_cast<int*>(count); }, &n);
        return n;
    }

    engine::RefPtr<Stage> kept;
    unsigned loop = 0;
};

}  // namespace milkatos::test
