/*
 * One switch drops a press, and the stage is won when the armed head overlaps the walking hero.
 * switchDown() asks the press for a cycle; the press answers through the delegate calls, which set
 * and clear pressArmed_ and start the background shake. update() looks for the hit on each played
 * frame and then steps through the later phases until the stage is cleared. The fading phase has
 * no case there, because the action run by defeatHero() ends it.
 */
#include "game/stages/stage08/stage08.h"

#include "engine/scene/layer.h"
#include "engine/scene/menu.h"
#include "engine/scene/menu_item.h"
#include "engine/scene/sprite.h"
#include "game/stages/common/fade_away.h"
#include "game/stages/common/top_left_corner.h"
#include "game/stages/stage08/hero8.h"
#include "game/stages/stage08/press_machine.h"
#include "game/util/play_sound.h"
#include "game/util/sound_names.h"

namespace {
constexpr int kStageIndex = 7;
constexpr const char* kSheet = "lv08_obj.png";

constexpr engine::Rect kSwitchUpRect{144, 0, 32, 48};
constexpr engine::Rect kSwitchDownRect{184, 0, 32, 48};
constexpr engine::Point kSwitchCentre{48, 112};
constexpr int kSwitchTag = 0;
constexpr int kSwitchMenuZ = 3;
constexpr int kHeroZ = 0;
constexpr engine::Rect kShaftRect{224, 0, 32, 128};
constexpr int kShaftZ = 1;
// The head hangs from the middle of the ceiling, over the shaft.
constexpr engine::Point kPressTop{160, 480};
constexpr int kPressZ = 2;

constexpr float kFadeSeconds = 1;
constexpr uint8_t kFadedOpacity = 128;
}  // namespace

// --- Set-up -----------------------------------------------------------------------------------

bool Stage8::init(GameProc* host) {
    if (!Game::init(host, kStageIndex)) return false;
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchPriority(0);
    setTouchEnabled(true);

    // The backgrounds get a layer of their own, so the shake can move them while the switch, the
    // hero and the press stay put.
    backgroundLayer_ = engine::create<engine::Layer>();
    addBackgrounds(backgroundLayer_, "mainbg_up1.png", "mainbg_low1.png");
    addChild(backgroundLayer_, 0);

    switch_ = engine::MenuItemSprite::create(engine::Sprite::create(kSheet, kSwitchUpRect),
                                             engine::Sprite::create(kSheet, kSwitchDownRect), this,
                                             menu_selector(Stage8::switchDown));
    if (!switch_) return false;
    switch_->setPosition(kSwitchCentre);
    switch_->setTag(kSwitchTag);
    engine::Menu* menu = engine::Menu::createWithItem(switch_);
    menu->setPosition(engine::PointZero);
    addChild(menu, kSwitchMenuZ);

    hero_ = engine::create<Hero8>(kStageIndex);
    if (!hero_) return false;
    addChild(hero_, kHeroZ);

    addPress();
    return pressMachine_ != nullptr;
}

// A shaft that cannot be made costs only its picture, but a press that cannot be made leaves
// pressMachine_ null and init() fails. The shaft is centred over the head: 160 - 32 / 2 puts its
// left edge at 144.
void Stage8::addPress() {
    if (engine::Sprite* shaft = engine::Sprite::create(kSheet, kShaftRect)) {
        const float width = shaft->getContentSize().width;
        addByTopLeft(*this, shaft, {kPressTop.x - width / 2, kPressTop.y}, kShaftZ);
    }
    pressMachine_ = PressMachine::create();
    if (!pressMachine_) return;
    pressMachine_->setAnchorPoint({0.5f, 1});
    pressMachine_->setPosition(kPressTop);
    pressMachine_->setDelegate(this);
    addChild(pressMachine_, kPressZ);
}

// --- Input ------------------------------------------------------------------------------------

bool Stage8::onTouchBegan(engine::Touch*) {
    return state == kStatePlaying && phase == kPhaseWatching;
}

void Stage8::onTouchMoved(engine::Touch*) {}

void Stage8::switchDown(engine::Ref*) {
    if (state != kStatePlaying || phase != kPhaseWatching) return;
    // doPress() refuses while a cycle runs, so the click is heard only for a press that counts.
    if (pressMachine_->doPress()) playSound(se_button);
}

void Stage8::pressMachineOnPressStart() {
    pressArmed_ = true;
}

void Stage8::pressMachineOnTouchDown() {
    pressArmed_ = false;
    shake_.start();
}

void Stage8::pressMachineOnUpStart(float) {}

// --- Per frame --------------------------------------------------------------------------------

void Stage8::update(float dt) {
    if (state != kStatePlaying) {
        Game::update(dt);
        return;
    }
    switch (phase) {
        case kPhaseWatching:
            checkHit();
            break;
        case kPhaseHit:
            // The phase moves on in the same frame, so the defeat starts only once.
            defeatHero();
            nextPhase();
            break;
        case kPhaseFaded:
            setState(kStateCleared);
            break;
        default:
            break;
    }
    // Runs in each phase of play, since the head can land and start the shake after the hit has
    // ended the watching.
    updateShakeBG(dt);
}

// The head is armed only until it touches down, so only the stroke itself can catch him.
void Stage8::checkHit() {
    // Both are children of the stage, so their boxes share one coordinate space.
    if (pressArmed_ && pressMachine_->boundingBox().intersectsRect(hero_->boundingBox())) {
        nextPhase();
    }
}

void Stage8::updateShakeBG(float dt) {
    shake_.update(dt, backgroundLayer_);
}

// --- The defeat -------------------------------------------------------------------------------

void Stage8::defeatHero() {
    hero_->die();
    hero_->runAction(createFadeAwayAction(kFadeSeconds, kFadedOpacity, createNextPhaseAction()));
}
