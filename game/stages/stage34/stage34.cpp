/*
 * Measures the length of a button press and shows the result on a meter. onTouchBegan stores the
 * finger, update adds up pressTime_ while it is held, and lifting it judges that time before
 * releaseButton sets it back to zero. A short enough press fills the meter for good and starts the
 * fall through the trapdoor, whose callback sets kStateFallen; any other judged press only makes
 * the meter rise and drain, and the player can try again.
 */
#include "game/stages/stage34/stage34.h"

#include <algorithm>

#include "engine/actions/action_scale.h"
#include "engine/actions/sequence.h"
#include "engine/input/touch.h"
#include "engine/scene/menu.h"
#include "engine/scene/menu_item.h"
#include "engine/scene/sprite.h"
#include "game/stages/common/hero.h"
#include "game/stages/common/pit_fall.h"
#include "game/stages/common/top_left_corner.h"
#include "game/util/node_helper.h"
#include "game/util/play_sound.h"
#include "game/util/sound_names.h"

namespace {
constexpr int kStageIndex = 33;
constexpr const char* kSheet = "lv34_obj.png";

constexpr engine::Rect kButtonUpRect{64, 0, 32, 48};
constexpr engine::Rect kButtonPressedRect{104, 0, 32, 48};
constexpr engine::Point kClickingButtonCentres[] = {{160, 120}, {272, 216}};
constexpr int kButtonMenuZ = 1;
constexpr engine::Point kButtonCorner{32, 240};
constexpr engine::Size kButtonMargin{16, 16};

constexpr engine::Rect kMeterFrameRect{144, 0, 64, 8};
constexpr engine::Point kMeterFrameCorner{128, 384};
constexpr engine::Rect kMeterBarRect{145, 17, 1, 6};
constexpr engine::Point kMeterBarCorner{129, 383};
constexpr float kMeterFillSeconds = 0.1f;
// A partly filled meter drains for this many seconds per full meter.
constexpr float kMeterDrainSecondsPerRate = 1.5f;

constexpr engine::Rect kTrapdoorClosedRect{64, 56, 72, 48};
constexpr engine::Rect kTrapdoorOpenRect{144, 32, 72, 48};
constexpr engine::Point kTrapdoorCorner{124, 224};
// One below the falling heroine's -2, so she is drawn in front of the trapdoor as she drops.
constexpr int kTrapdoorZ = -3;
constexpr engine::Point kHeroTopLeft{132, 228};
// Between the wall and the floor: the floor hides her as she drops.
constexpr int kFallingHeroZ = -2;

// (1 - t) / kRateSpan * kRateScale + kLeastRate reaches 0.9 at a press of 4/60 s.
constexpr float kRateSpan = 0.9333334f;
constexpr float kRateScale = 0.79999995f;
constexpr float kLeastRate = 0.1f;
constexpr float kMostMeasuredRate = 0.9f;

constexpr float kTrapdoorDelay = 0.25f;
constexpr PitFall kFall;
constexpr float kAfterFallenSeconds = 0.5f;
}  // namespace

// --- Set-up -----------------------------------------------------------------------------------

bool Stage34::init(GameProc* host) {
    if (!Game::init(host, kStageIndex)) return false;
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchPriority(0);
    setTouchEnabled(true);
    addBackgrounds(this, "mainbg_up5.png", "mainbg_low5.png");

    addClickingButtons();
    button_ = engine::Sprite::create(kSheet, kButtonUpRect);
    if (!button_) return false;
    // A plain sprite with its own touch handling, because the length of the press matters here;
    // the two menu items only report that they were clicked.
    addByTopLeft(*this, button_, kButtonCorner, 0);

    addMeter();
    trapdoor_ = engine::Sprite::create(kSheet, kTrapdoorClosedRect);
    if (!trapdoor_) return false;
    addByTopLeft(*this, trapdoor_, kTrapdoorCorner, kTrapdoorZ);

    hero_ = engine::create<Hero>(kStageIndex);
    if (!hero_) return false;
    hero_->setPosition(positionFromTopLeft(*hero_, kHeroTopLeft.x, kHeroTopLeft.y));
    addChild(hero_, 0);
    // addMeter returns nothing, so a missing bar is caught here. Later code uses meterBar_ without
    // a check.
    return meterBar_ != nullptr;
}

void Stage34::addClickingButtons() {
    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(engine::PointZero);
    for (const engine::Point& centre : kClickingButtonCentres) {
        engine::MenuItemSprite* item =
            engine::MenuItemSprite::create(engine::Sprite::create(kSheet, kButtonUpRect),
                                           engine::Sprite::create(kSheet, kButtonPressedRect), this,
                                           menu_selector(Stage34::switchDown));
        // A button that cannot be made is left out without failing the set-up, since these two
        // only click.
        if (!item) continue;
        item->setPosition(centre);
        menu->addChild(item);
    }
    addChild(menu, kButtonMenuZ);
}

void Stage34::addMeter() {
    addByTopLeft(*this, engine::Sprite::create(kSheet, kMeterFrameRect), kMeterFrameCorner, 0);
    meterBar_ = engine::Sprite::create(kSheet, kMeterBarRect);
    if (!meterBar_) return;
    addByTopLeft(*this, meterBar_, kMeterBarCorner);
    // The bar's picture is one point wide, so its x scale is also its width in points: 0 is empty
    // and kMeterWidth, 62, is full within the 64-point frame.
    meterBar_->setScaleX(0);
}

// --- Input ------------------------------------------------------------------------------------

bool Stage34::onTouchBegan(engine::Touch* touch) {
    if (state != kStatePlaying || !NodeHelper::touchInNode(button_, touch, kButtonMargin)) {
        return false;
    }
    playSound(se_button);
    button_->setTextureRect(kButtonPressedRect);
    // A second finger on the button takes the press over, and the time counted so far runs on,
    // because only releaseButton resets it.
    holdingTouch_ = touch;
    return true;
}

// Sliding off cancels the press unjudged; the next press starts from nothing.
void Stage34::onTouchMoved(engine::Touch* touch) {
    if (touch != holdingTouch_ || NodeHelper::touchInNode(button_, touch, kButtonMargin)) return;
    // With the holder cleared, later moves and the lift of this finger no longer match, so sliding
    // back on does not resume the press.
    releaseButton();
}

// Only the finger that holds the button ends the press: a finger it replaced may lift later.
void Stage34::onTouchEnded(engine::Touch* touch) {
    if (touch != holdingTouch_) return;
    // Judging must come before the release, which zeroes pressTime_.
    calcMeterRateAndJudgeGame();
    releaseButton();
}

// A cancelled touch is judged like a lifted one.
void Stage34::onTouchCancelled(engine::Touch* touch) {
    onTouchEnded(touch);
}

void Stage34::releaseButton() {
    button_->setTextureRect(kButtonUpRect);
    holdingTouch_ = nullptr;
    pressTime_ = 0;
}

void Stage34::switchDown(engine::Ref*) {
    if (state == kStatePlaying) playSound(se_button);
}

// --- Per frame --------------------------------------------------------------------------------

void Stage34::update(float dt) {
    switch (state) {
        case kStatePlaying:
            updateGame(dt);
            break;
        case kStateFalling:
            break;
        case kStateFallen:
            time += dt;
            if (time > kAfterFallenSeconds) setState(kStateCleared);
            break;
        default:
            Game::update(dt);
            break;
    }
}

void Stage34::updateGame(float dt) {
    // Time grows in whole frames, so a press is as long as the number of updates it spans: three
    // at 1/60 s make 0.05 s, which still wins.
    if (holdingTouch_) pressTime_ += dt;
}

// A press that began and ended in the same frame has no length and is not judged.
void Stage34::calcMeterRateAndJudgeGame() {
    const float t = pressTime_;
    if (t <= 0) return;
    if (t <= kFullPressSeconds) {
        // At rate 1 the meter does not drain, so it stays full while she falls.
        setMeter(1);
        fallHero();
        setState(kStateFalling);
    } else if (t <= kLongestMeasuredPress) {
        // A press of 0.5 s gives 0.5 / 0.9333 * 0.8 + 0.1, about 0.53. One of 0.06 s would give
        // about 0.906 and is cut to 0.9, so a press that just misses never shows a full meter.
        setMeter(std::clamp((1 - t) / kRateSpan * kRateScale + kLeastRate, kLeastRate,
                            kMostMeasuredRate));
    } else {
        setMeter(kLeastRate);
    }
}

void Stage34::setMeter(float rate) {
    playSound(se_pinch);
    rate = std::clamp(rate, 0.0f, 1.0f);
    // Stops a drain still running from an earlier press, which would pull against the new fill.
    // The fill starts from the width the bar has now.
    meterBar_->stopAllActions();
    engine::FiniteTimeAction* fill =
        engine::ScaleTo::create(kMeterFillSeconds, kMeterWidth * rate, 1);
    if (rate < 1) {
        // The drain time shrinks with the rate, so the bar sinks at the same speed from any
        // height: from 0.5 it takes 1.5 * 0.5 = 0.75 s.
        meterBar_->runAction(engine::Sequence::create(
            fill, engine::ScaleTo::create(kMeterDrainSecondsPerRate * rate, 0, 1)));
    } else {
        meterBar_->runAction(fill);
    }
}

// --- The defeat -------------------------------------------------------------------------------

void Stage34::fallHero() {
    dropThroughTrapdoorAfter(kTrapdoorDelay, trapdoor_, kTrapdoorOpenRect, hero_, kFallingHeroZ,
                             kFall, [this] { setState(kStateFallen); });
}
