/*
 * Builds the title picture with its four menu buttons and ties them to the advertising, news and
 * save services. The mode gates input: the menu answers only in mode 1, which begins when the
 * enter transition has finished and ends when a button starts a change of scene. Button places and
 * the title icon advertisement follow the flag passed to listenRemoteConfigAdvertise, while the
 * badge follows a notification. What the two enter methods register or show is taken back in the
 * two exit methods.
 */
#include "game/scenes/title_layer.h"

#include "engine/data/bool.h"
#include "engine/data/notification_center.h"
#include "game/persistence/save_data.h"
#include "game/platform/advertising_controller.h"
#include "game/platform/game_activity.h"
#include "game/platform/game_center.h"
#include "game/scenes/rule_scene.h"
#include "game/scenes/scene_fade.h"
#include "game/scenes/stage_select_scene.h"
#include "game/scenes/update_dialog.h"
#include "game/ui/scale_menu_item_sprite.h"
#include "game/util/sound_names.h"

namespace {
constexpr const char* kTitleSheet = "title.png";
constexpr const char* kNewAppIcon = "my_newscenter_event_newappicon";
constexpr const char* kUpdateShownKey = "update.notifiy1";
constexpr engine::Size kButtonSize{144, 40};

// Top-left corners are measured from the top of the screen.
struct TitleButton {
    engine::Rect image;
    float left;
    float top;
    float topWithAdvertising;
};
// The index of a row becomes the button's tag, so the order must match ButtonTag. With advertising
// the upper pair moves up by 24 points and the lower by 48, which also brings the pairs closer:
// their tops are 396 - 328 = 68 apart without it and 348 - 304 = 44 with it.
constexpr TitleButton kButtons[] = {
    {{328, 0, 144, 40}, 16, 328, 304},
    {{328, 48, 144, 40}, 168, 328, 304},
    {{328, 96, 144, 40}, 16, 396, 348},
    {{328, 144, 144, 40}, 168, 396, 348},
};

// Turns a top edge measured downwards into the y of the button's centre measured upwards: top 328
// gives 480 - (328 + 20) = 132.
float centreY(float top) {
    return 480 - (top + kButtonSize.height / 2);
}
}  // namespace

TitleLayer* TitleLayer::create() {
    return engine::create<TitleLayer>();
}

TitleLayer::~TitleLayer() {
    // Repeats the removals of onExit and onExitTransitionDidStart, so neither registration
    // outlasts a layer destroyed without them.
    engine::NotificationCenter::shared().removeAllObservers(this);
    NewsCenter::unsetDelegate(this);
}

void TitleLayer::update(float) {}

bool TitleLayer::init() {
    if (!Layer::init()) return false;
    setKeypadEnabled(true);
    if (engine::Sprite* picture = engine::Sprite::create(kTitleSheet, {0, 0, 320, 480})) {
        picture->setAnchorPoint({0, 0});
        picture->setPosition(0, 0);
        addChild(picture);
    }
    addButtons();
    scheduleUpdate();
    return true;
}

void TitleLayer::addButtons() {
    menu_ = engine::Menu::create();
    menu_->setPosition(0, 0);
    for (int tag = 0; tag < 4; ++tag) {
        const engine::Rect& image = kButtons[tag].image;
        ScaleMenuItemSprite* item =
            ScaleMenuItemSprite::create(engine::Sprite::create(kTitleSheet, image), nullptr, this,
                                        menu_selector(TitleLayer::menuCallback));
        if (!item) continue;
        menu_->addChild(item, 0, tag);
    }
    placeButtons(false);
    addChild(menu_);
}

void TitleLayer::placeButtons(bool advertising) {
    for (int tag = 0; tag < 4; ++tag) {
        engine::Node* item = menu_->getChildByTag(tag);
        // A button whose item could not be made has no child under its tag; the others keep their
        // places.
        if (!item) continue;
        const TitleButton& button = kButtons[tag];
        const float top = advertising ? button.topWithAdvertising : button.top;
        item->setPosition(button.left + kButtonSize.width / 2, centreY(top));
    }
}

void TitleLayer::onEnter() {
    GameProc::onEnter();
    // Still mode 0 here, so this only moves the buttons; the advertisement itself waits for the
    // second call after the transition.
    listenRemoteConfigAdvertise(engine::Bool::create(true));
    // Observing starts before the question is asked, so an answer posted at once is not missed.
    engine::NotificationCenter::shared().addObserver(
        this, callfuncO_selector(TitleLayer::listenNewsNewAppIcon), kNewAppIcon, nullptr);
    NewsCenter::askNewAppIcon();
}

void TitleLayer::onEnterTransitionDidFinish() {
    GameProc::onEnterTransitionDidFinish();
    AdvertisingController::showHouseAd(true);
    NewsCenter::setDelegate(this);
    NewsCenter::askNewAppAlert();
    // Moves to mode 1, which opens the menu. It has to come before the next call, which shows the
    // icon advertisement only in mode 1.
    nextMode();
    listenRemoteConfigAdvertise(engine::Bool::create(true));
    showUpdateDialogOnce();
}

// The flag is written as the dialog appears, so quitting while it is open does not show it again.
void TitleLayer::showUpdateDialogOnce() {
    SaveData* save = SaveData::sharedSaveData();
    if (save->getBoolForKey(kUpdateShownKey)) return;
    if (UpdateDialog* dialog = engine::create<UpdateDialog>(getLocalKeyDispatcher())) {
        addChild(dialog);
    }
    save->setBoolForKey(kUpdateShownKey, true);
}

void TitleLayer::onExitTransitionDidStart() {
    NewsCenter::unsetDelegate(this);
    AdvertisingController::showTitleIconAd(false);
    GameProc::onExitTransitionDidStart();
}

void TitleLayer::onExit() {
    engine::NotificationCenter::shared().removeAllObservers(this);
    AdvertisingController::showHouseAd(false);
    GameProc::onExit();
}

void TitleLayer::keyBackClicked() {
    if (mode == 1) AdvertisingController::showExitSplashAd();
}

void TitleLayer::menuCallback(engine::Ref* sender) {
    auto* item = dynamic_cast<engine::Node*>(sender);
    // After a press on kPlay or kHowToPlay the mode is 2, so a second press during the fade cannot
    // start another scene change.
    if (mode != 1 || !item) return;
    switch (item->getTag()) {
        case kPlay:
            playSe(se_ok);
            replaceSceneWithFade(StageSelectScene::create());
            nextMode();
            break;
        case kRanking:
            playSe(se_ok);
            // No nextMode here or for kMoreApps: the title stays on and its menu must keep
            // working.
            GameCenter::showLeaderboard(GameCenter::kBoardStageProgress);
            break;
        case kHowToPlay:
            playSe(se_ok);
            RuleScene::backToTitle = true;
            replaceSceneWithFade(RuleScene::create());
            nextMode();
            break;
        case kMoreApps:
            playSe(se_ok);
            NewsCenter::markAsReadNewAppIcon();
            GameActivity::openHouseAppList();
            break;
        default:
            break;
    }
}

void TitleLayer::listenNewsNewAppIcon(engine::Ref* object) {
    if (!engine::boolValueOf(object)) {
        if (newAppBadge_) newAppBadge_->removeFromParent();
        newAppBadge_ = nullptr;
        return;
    }
    // The event may say true again; one badge is enough, and newAppBadge_ must keep pointing at
    // the one on screen so that false can remove it.
    if (newAppBadge_) return;
    newAppBadge_ = engine::Sprite::create(kTitleSheet, {0, 488, 48, 24});
    if (!newAppBadge_) return;
    newAppBadge_->setAnchorPoint({0, 1});
    newAppBadge_->setPosition(350, 224);
    addChild(newAppBadge_);
}

void TitleLayer::listenRemoteConfigAdvertise(engine::Ref* object) {
    // Once leaving, the buttons stay where they are and the icon advertisement is not brought
    // back.
    if (mode >= 2) return;
    const bool on = engine::boolValueOf(object);
    placeButtons(on);
    if (mode == 1) AdvertisingController::showTitleIconAd(on);
}
