/*
 * Sends the saved stage progress and time-attack record to the leaderboards whenever the sign-in
 * notification arrives, reading both from the save data at that moment.
 */
#include "game/scenes/root_scene.h"

#include "engine/data/bool.h"
#include "engine/data/notification_center.h"
#include "game/persistence/save_data.h"
#include "game/platform/advertising_controller.h"
#include "game/platform/game_center.h"

namespace {
constexpr const char* kPlayerSignIn = "my_gamecenter_player_signin";

void reportStoredRecord(const char* board) {
    const long long record = SaveData::sharedSaveData()->getLongLongForKey(board);
    // Only a record above 0 is reported, so a board with 0 stored gets no entry.
    if (record > 0) GameCenter::reportScore(board, record);
}
}  // namespace

RootScene* RootScene::create() {
    return engine::create<RootScene>();
}

RootScene::~RootScene() {
    engine::NotificationCenter::shared().removeAllObservers(this);
}

bool RootScene::init() {
    if (!Scene::init()) return false;
    engine::NotificationCenter::shared().addObserver(
        this, callfuncO_selector(RootScene::listenPlayerSignIn), kPlayerSignIn, nullptr);
    // Called directly, not through a notification, so advertising counts as on from the start; the
    // handler inverts the value and passes false for house ads only.
    listenRemoteConfigAdvertise(engine::Bool::create(true));
    return true;
}

void RootScene::listenPlayerSignIn(engine::Ref*) {
    reportStoredRecord(GameCenter::kBoardStageProgress);
    reportStoredRecord(GameCenter::kBoardTimeAttack);
}

void RootScene::listenRemoteConfigAdvertise(engine::Ref* object) {
    AdvertisingController::setBigBanenrHouseAdOnly(!engine::boolValueOf(object));
}
