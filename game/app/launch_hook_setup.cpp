/*
 * Connects the process-wide hook set to this game's save store, inventory, launch choice and
 * running scene. Three hooks prepare something before launch, while the fourth acts on the scene
 * now running. A requested start waits in a function-local static until takeLaunchStart() hands it
 * over, and installLaunchHooks() has to run before a host calls a hook.
 */
#include "game/app/launch_hook_setup.h"

#include <algorithm>

#include "engine/data/user_default.h"
#include "engine/scene/director.h"
#include "game/app/launch_hooks.h"
#include "game/framework/game.h"
#include "game/persistence/inventory.h"
#include "game/persistence/save_data.h"
#include "game/platform/game_center.h"
#include "game/scenes/game_scene.h"
#include "game/scenes/rule_layer.h"

namespace {
constexpr int kStageCount = 40;

std::optional<LaunchStart>& pendingStart() {
    static std::optional<LaunchStart> start;
    return start;
}

void storeProgress(int highest) {
    SaveData::sharedSaveData()->setIntegerForKey(GameCenter::kBoardStageProgress,
                                                 std::clamp(highest, 0, kStageCount));
}

void commitItems(const std::vector<int>& ids) {
    Inventory* inventory = Inventory::sharedInstance();
    for (int id : ids) inventory->addItem(id);
    inventory->commit();
    inventory->save();
}

void startInStage(int stage, bool timeAttack) {
    engine::UserDefault::shared().setBoolForKey(RuleLayer::kVisitedKey, true);
    // Stages count from 1 here and from 0 in LaunchStart: stage 1 gives index 0, and 40 or more
    // gives 39.
    pendingStart() = LaunchStart{std::clamp(stage, 1, kStageCount) - 1, timeAttack};
}

bool solveRunningStage() {
    auto* scene = dynamic_cast<GameScene*>(engine::Director::shared().getRunningScene());
    Game* game = scene ? scene->getGame() : nullptr;
    // The upper bound refuses a stage that is already cleared, so it is not cleared twice.
    if (!game || game->state < Game::kStatePlaying || game->state >= Game::kStateCleared) {
        return false;
    }
    game->setState(Game::kStateCleared);
    return true;
}
}  // namespace

void installLaunchHooks() {
    LaunchHooks& hooks = launchHooks();
    hooks.storeProgress = storeProgress;
    hooks.commitItems = commitItems;
    hooks.startInStage = startInStage;
    hooks.solveRunningStage = solveRunningStage;
}

std::optional<LaunchStart> takeLaunchStart() {
    std::optional<LaunchStart> start;
    // Swapping with an empty local empties the pending start; moving from it would leave the
    // optional engaged.
    start.swap(pendingStart());
    return start;
}
