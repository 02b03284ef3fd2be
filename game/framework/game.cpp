/*
 * Builds a stage's frame, routes its top buttons and guards its state from entry to exit. init()
 * makes the plate, buttons and item bar, then registers the notifications and starts the frame
 * update and the clock. Afterwards the state number decides what works: the top buttons up to 100,
 * the clock from 1 to 100, touches in 1 only. giveupGame() freezes the stage in its final state,
 * while onExit() undoes what the stage holds outside itself: sounds, uncommitted items, observers
 * and cached pictures.
 */
#include "game/framework/game.h"

#include <cstdio>
#include <limits>
#include <string>

#include "engine/base/event_log.h"

#include "engine/actions/call_func.h"
#include "engine/data/notification_center.h"
#include "engine/data/string_table.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/label_ttf.h"
#include "engine/scene/menu.h"
#include "engine/scene/sprite.h"
#include "engine/scene/sprite_frame.h"
#include "game/framework/app_events.h"
#include "game/framework/game_delegate.h"
#include "game/framework/game_proc.h"
#include "game/framework/run_state.h"
#include "game/framework/stage_background.h"
#include "game/heroes/hero_names.h"
#include "game/persistence/inventory.h"
#include "game/platform/advertising_controller.h"
#include "game/ui/scale_menu_item_sprite.h"
#include "game/ui/tweet_dialog.h"
#include "game/util/play_sound.h"
#include "game/util/sound_names.h"

namespace {
constexpr const char* kMainSheet = "main_obj.png";
constexpr engine::Rect kNamePlateRect{120, 0, 184, 24};
constexpr engine::Point kNamePlateCorner{48, 420};
constexpr float kNameFontSize = 12;

// `rect` is cut from the main sheet; `centre` is a position in the stage layer.
struct TopButton {
    int tag;
    engine::Rect rect;
    engine::Point centre;
};
constexpr TopButton kTopButtons[] = {
    {Game::kBackButtonTag, {0, 0, 32, 32}, {24, 408}},
    {Game::kTweetButtonTag, {40, 0, 32, 32}, {256, 408}},
    {Game::kAdButtonTag, {80, 0, 32, 32}, {296, 408}},
};

// Pauses the timers and actions of `node` and of everything on it.
void holdStill(engine::Node* node) {
    node->pauseSchedulerAndActions();
    for (engine::Node* child : node->getChildren()) holdStill(child);
}

void dropUnusedPictures() {
    // Frames go first: a cached frame keeps its texture in use, so in the reverse order that
    // texture would survive the sweep.
    engine::SpriteFrameCache::shared().removeUnusedSpriteFrames();
    engine::TextureCache::shared().removeUnusedTextures();
}
}  // namespace

Game::Game() = default;

Game::~Game() {
    // A stage that never entered a scene still observes the inventory.
    engine::NotificationCenter::shared().removeAllObservers(this);
    engine::SpriteFrameCache::shared().removeUnusedSpriteFrames();
}

bool Game::init(GameProc* host, int stageIndex) {
    if (!engine::Layer::init()) return false;
    // Must be set before the frame is built, since the name plate reads it.
    currentStage_ = stageIndex;
    host_ = host;
    initNamePlate();
    initButton();
    initInventory();
    engine::NotificationCenter::shared().addObserver(
        this, callfuncO_selector(Game::listenInventoryUpdate), Inventory::kUpdateNotification,
        nullptr);
    engine::NotificationCenter::shared().addObserver(
        this, callfuncO_selector(Game::listenComeToBackground), kComeToBackgroundNotification,
        nullptr);
    scheduleUpdate();
    schedule(schedule_selector(Game::updateTime), kClockInterval);
    return true;
}

void Game::initNamePlate() {
    engine::Sprite* plate = engine::Sprite::create(kMainSheet, kNamePlateRect);
    // Without its picture the stage simply runs without a plate.
    if (!plate) return;
    plate->setAnchorPoint({0, 1});
    plate->setPosition(kNamePlateCorner);
    addChild(plate, kFrameZ);
    char number[16];
    // Indices count from 0 and the plate from 1, so index 4 shows as "05".
    std::snprintf(number, sizeof number, "%02d", currentStage_ + 1);
    const std::string text =
        engine::fillIn(engine::StringTable::shared().get("stage.plate"),
                       {{"stage", number}, {"hero", get_hero_name(currentStage_)}});
    engine::LabelTTF* name = engine::LabelTTF::create(text, "Arial-BoldMT", kNameFontSize);
    name->setColor(engine::ColorWhite);
    name->setAnchorPoint({0, 0.5f});
    name->setPosition(9, plate->getContentSize().height / 2 - 1);
    plate->addChild(name);
}

void Game::initButton() {
    topMenu_ = engine::Menu::create();
    // With the menu at the origin, the button centres are positions in the layer itself.
    topMenu_->setPosition(engine::PointZero);
    for (const TopButton& button : kTopButtons) {
        engine::Sprite* image = engine::Sprite::create(kMainSheet, button.rect);
        ScaleMenuItemSprite* item =
            ScaleMenuItemSprite::create(image, nullptr, this, menu_selector(Game::buttonDown));
        // A button that cannot be made is left out and the others still work; showAd() copes with
        // a missing ad button.
        if (!item) continue;
        item->setTag(button.tag);
        item->setPosition(button.centre);
        topMenu_->addChild(item);
    }
    addChild(topMenu_, kFrameZ);
}

void Game::buttonDown(engine::Ref* sender) {
    auto* item = dynamic_cast<engine::Node*>(sender);
    // Once an outcome has begun the buttons are dead. This also stops a second press of the back
    // button, as the first one has set state 105.
    if (state > 100 || !item) return;
    playSound(se_ok);
    switch (item->getTag()) {
        case kBackButtonTag:
            backToStageSelect();
            break;
        case kTweetButtonTag:
            openTweetDialog();
            break;
        case kAdButtonTag:
            AdvertisingController::showWallAd();
            break;
        default:
            break;
    }
}

void Game::backToStageSelect() {
    // The delegate is told while the stage still has its old state. It must not destroy the stage
    // during the call, because giveupGame() runs on it next.
    if (delegate_) delegate_->gameBackToStageSelect(this);
    giveupGame();
}

void Game::openTweetDialog() {
    // While a tweet dialog is set, another press opens nothing.
    if (tweetDialog_) return;
    LocalKeyDispatcher* keys = host_ ? host_->getLocalKeyDispatcher() : nullptr;
    tweetDialog_ = engine::create<TweetDialog>(currentStage_, keys);
    if (tweetDialog_) openDialog(tweetDialog_);
}

void Game::openDialog(ModalLayer* dialog) {
    // Set before the dialog joins the stage, so it can report its closing from the start.
    dialog->setDelegate(this);
    addChild(dialog, kDialogZ);
}

void Game::showAd(bool visible) {
    if (engine::Node* button = topMenu_ ? topMenu_->getChildByTag(kAdButtonTag) : nullptr) {
        button->setVisible(visible);
    }
}

void Game::addBackgrounds(engine::Node* parent, const char* upperFile, const char* lowerFile) {
    const StageBackground background = StageBackground::add(parent, upperFile, lowerFile);
    upperBackground_ = background.upper;
    lowerBackground_ = background.lower;
}

void Game::setState(int s) {
    if (state == kStateFinished) return;
    // Read before the base class changes it, so the log has both ends: starting the first stage
    // writes "stage 1 state 0 1".
    const int from = state;
    StateHolder::setState(s);
    if (engine::EventLog::isOn()) {
        engine::EventLog::write("stage " + std::to_string(getCurrentStage() + 1) + " state " +
                                std::to_string(from) + " " + std::to_string(s));
    }
}

void Game::startGame() {
    // The step is relative, so this gives state 1 only when called in state 0.
    setState(state + 1);
}

void Game::giveupGame() {
    // Comes first, so that a state change asked for during the steps below is already ignored.
    setState(kStateFinished);
    setTouchEnabled(false);
    setAccelerometerEnabled(false);
    loopSounds_.stopAll();
    holdStill(this);
}

void Game::setScore(long long score) {
    // Only the top is capped; a negative score is kept as it is.
    score_ = score > kMaxScore ? kMaxScore : score;
}

void Game::addScore(long long value) {
    long long sum = 0;
    if (__builtin_add_overflow(score_, value, &sum)) {
        // An overflow needs both operands to have the same sign, so the sign of `value` tells
        // which end was passed. Upwards, setScore() then brings the maximum down to kMaxScore,
        // just as 999990 + 20 ends at 999999.
        sum = value > 0 ? std::numeric_limits<long long>::max()
                        : std::numeric_limits<long long>::min();
    }
    setScore(sum);
}

void Game::updateTime(float seconds) {
    // The total belongs to the run, not to this stage, so it carries on from one stage to the
    // next.
    if (state >= kStatePlaying && state <= 100) RunState::timeAttackTime += seconds;
}

engine::FiniteTimeAction* Game::createNextPhaseAction() {
    // nextPhase() is virtual, so a stage's own override is the one called.
    return engine::CallFunc::create(this, callfunc_selector(Game::nextPhase));
}

Game* Game::stageOf(engine::Node* node) {
    // A node not yet added to a stage finds none, so ask only after adding it.
    for (; node; node = node->getParent()) {
        if (auto* stage = dynamic_cast<Game*>(node)) return stage;
    }
    return nullptr;
}

bool Game::onTouchBegan(engine::Touch*) {
    return state == kStatePlaying;
}

void Game::onExit() {
    loopSounds_.stopAll();
    Inventory::sharedInstance()->rollback();
    // The observers were added in init(), not on entering, so from here on the stage hears no more
    // notifications, even if it enters a scene again.
    engine::NotificationCenter::shared().removeAllObservers(this);
    dropUnusedPictures();
    engine::Layer::onExit();
}
