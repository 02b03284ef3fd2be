/*
 * Runs a stage in which three dials must be turned to a fixed combination, with hints to the
 * digits hidden under covers that a finger rubs away. Dials are menu items that report to
 * switchDown(), while rubbing arrives through the stage's own touch events; the two share no data,
 * so the combination works even with the covers untouched. The right digits call lightning, whose
 * callback starts the hero's defeat. A chain of actions then sets the faded state, and update()
 * clears the stage after a last pause.
 */
#include "game/stages/stage23/stage23.h"

#include <vector>

#include "engine/actions/call_block.h"
#include "engine/actions/delay_time.h"
#include "engine/actions/sequence.h"
#include "engine/input/touch.h"
#include "engine/scene/menu.h"
#include "engine/scene/menu_item.h"
#include "engine/scene/sprite.h"
#include "game/effects/lightning_bolt.h"
#include "game/stages/common/digit_cells.h"
#include "game/stages/common/fade_away.h"
#include "game/stages/common/hero.h"
#include "game/stages/common/top_left_corner.h"
#include "game/util/node_helper.h"
#include "game/util/play_sound.h"
#include "game/util/sound_names.h"

namespace {
constexpr int kStageIndex = 22;
constexpr const char* kSheet = "lv23_obj.png";

constexpr engine::Rect kDialRect{0, 120, 40, 48};
constexpr engine::Point kDialCentres[Stage23::kDialCount] = {{92, 128}, {164, 128}, {236, 128}};
// Given in stage coordinates like the dial centres, and converted to each dial's own space when
// the digits are attached.
constexpr engine::Point kDigitCentres[Stage23::kDialCount] = {{89, 135}, {161, 135}, {233, 135}};
constexpr int kDialMenuZ = 1;
constexpr float kDigitSheetLeft = 352;
constexpr float kDigitSheetTop = 296;
constexpr float kDigitSize = 16;
constexpr engine::Rect kDigitZeroRect{kDigitSheetLeft, kDigitSheetTop, kDigitSize, kDigitSize};

constexpr engine::Rect kHintRects[Stage23::kDialCount] = {
    {0, 72, 8, 16}, {16, 72, 8, 16}, {32, 72, 8, 16}};
constexpr engine::Point kHintTopLefts[Stage23::kDialCount] = {{74, 388}, {136, 354}, {186, 391}};
constexpr engine::Rect kCoverRect{48, 72, 32, 40};
// Each cover is 32 by 40 and its hint 8 by 16, starting 13 points further right and 12 lower: (61,
// 400) against (74, 388). The hint therefore lies almost in the middle and is fully hidden.
constexpr engine::Point kCoverTopLefts[Stage23::kDialCount] = {{61, 400}, {123, 366}, {173, 403}};
constexpr int kHintZ = 0;
constexpr int kCoverZ = 0;

constexpr engine::Point kHeroTopLeft{132, 226};
constexpr int kHeroZ = 0;

// The bolt hangs from the top of the screen, 120 points from the left, down through the hero.
constexpr float kThunderLeft = 120;
constexpr int kThunderZ = 1;
constexpr float kDieDelay = 0.1f;
constexpr float kFadeDelay = 0.4f;
constexpr float kFadeSeconds = 1;
constexpr uint8_t kFadedOpacity = 128;

}  // namespace

// --- Set-up -----------------------------------------------------------------------------------

bool Stage23::init(GameProc* host) {
    if (!Game::init(host, kStageIndex)) return false;
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchPriority(0);
    setTouchEnabled(true);
    addBackgrounds(this, "mainbg_up3.png", "mainbg_low3.png");
    if (!addDials()) return false;
    addHintsAndCovers();

    hero_ = engine::create<Hero>(kStageIndex);
    if (!hero_) return false;
    hero_->setPosition(positionFromTopLeft(*hero_, kHeroTopLeft.x, kHeroTopLeft.y));
    addChild(hero_, kHeroZ);
    return true;
}

bool Stage23::addDials() {
    std::vector<engine::MenuItem*> items;
    for (int k = 0; k < kDialCount; ++k) {
        dials_[k] =
            engine::MenuItemSprite::create(engine::Sprite::create(kSheet, kDialRect), nullptr, this,
                                           menu_selector(Stage23::switchDown));
        if (!dials_[k]) return false;
        // The tag is the dial's index; switchDown() uses it to find the matching digit.
        dials_[k]->setTag(k);
        dials_[k]->setPosition(kDialCentres[k]);
        items.push_back(dials_[k]);
    }
    engine::Menu* menu = engine::Menu::createWithArray(items);
    // With the menu at the origin, the dial centres can be read as stage coordinates.
    menu->setPosition(engine::PointZero);
    addChild(menu, kDialMenuZ);

    // A separate loop, because convertToNodeSpace() works through the dial's parents and so needs
    // the dials placed in the menu first. For the first dial, whose lower left corner is at (72,
    // 104), the point (89, 135) becomes (17, 31).
    for (int k = 0; k < kDialCount; ++k) {
        digits_[k] = engine::Sprite::create(kSheet, digitCellRect(kDigitZeroRect, kStartDigit));
        if (!digits_[k]) return false;
        // The tag holds the value shown and must stay in step with the picture, as
        // showsCombination() reads only the tag.
        digits_[k]->setTag(kStartDigit);
        digits_[k]->setPosition(dials_[k]->convertToNodeSpace(kDigitCentres[k]));
        dials_[k]->addChild(digits_[k]);
    }
    return true;
}

// Each cover is added after its hint, so it hides it.
void Stage23::addHintsAndCovers() {
    for (int k = 0; k < kDialCount; ++k) {
        addByTopLeft(*this, engine::Sprite::create(kSheet, kHintRects[k]), kHintTopLefts[k],
                     kHintZ);
    }
    for (int k = 0; k < kDialCount; ++k) {
        covers_[k] = engine::Sprite::create(kSheet, kCoverRect);
        // A cover that cannot be made is left out and its hint simply lies open; onTouchMoved()
        // checks for the null pointer.
        if (!covers_[k]) continue;
        addByTopLeft(*this, covers_[k], kCoverTopLefts[k], kCoverZ);
    }
}

// --- Input ------------------------------------------------------------------------------------

bool Stage23::onTouchBegan(engine::Touch*) {
    // Claiming the touch is what brings the later move events to this stage.
    return state == kStatePlaying;
}

void Stage23::onTouchMoved(engine::Touch* touch) {
    if (state != kStatePlaying) return;
    // Only the distance moved since the last event counts, so a finger resting on a cover wears
    // nothing away.
    const float step = engine::ccpDistance(touch->getLocation(), touch->getPreviousLocation());
    for (int k = 0; k < kDialCount; ++k) {
        if (!covers_[k] || !NodeHelper::crossWithNode(covers_[k], touch)) continue;
        rubbed_[k] += step;
        // Opacity falls in a straight line with the distance rubbed: 128 points leave 255 - 63.75,
        // cut to 191, and 512 leave 0.
        const int opacity = static_cast<int>(255 - rubbed_[k] / kRubLength * 255);
        // The distance keeps growing past 512, so the value can turn negative. Without the clamp,
        // -3 would wrap to 253 as a byte and the worn cover would reappear.
        covers_[k]->setOpacity(static_cast<uint8_t>(opacity < 0 ? 0 : opacity));
    }
}

// Nothing to finish here: the rubbed distance is kept per cover, so separate strokes add up.
void Stage23::onTouchEnded(engine::Touch*) {}

void Stage23::onTouchCancelled(engine::Touch*) {}

void Stage23::switchDown(engine::Ref* sender) {
    auto* dial = dynamic_cast<engine::Node*>(sender);
    // The menu can still send taps after the lightning has been called, so the state is checked
    // here too.
    if (state != kStatePlaying || !dial) return;
    const int k = dial->getTag();
    if (k < 0 || k >= kDialCount) return;
    playSound(se_button);
    countUpDigit(digits_[k], kDigitZeroRect);
    // Checked after every turn. From 8 the dials need 4, 7 and 8 taps to reach 2, 5 and 6; a digit
    // that is overshot takes another full round of ten.
    if (showsCombination()) {
        callLightning();
        // Set after callLightning(), which is harmless because the faded state can only follow
        // once the delays in defeatHero() have passed.
        setState(kStateStruck);
    }
}

bool Stage23::showsCombination() const {
    for (int k = 0; k < kDialCount; ++k) {
        if (digits_[k]->getTag() != kCombination[k]) return false;
    }
    return true;
}

// --- Per frame --------------------------------------------------------------------------------

void Stage23::update(float dt) {
    switch (state) {
        case kStatePlaying:
        // Nothing to count here; the hero's actions end this state by setting kStateFaded.
        case kStateStruck:
            break;
        case kStateFaded:
            time += dt;
            if (time > kClearDelay) setState(kStateCleared);
            break;
        default:
            Game::update(dt);
            break;
    }
}

// --- The defeat -------------------------------------------------------------------------------

void Stage23::callLightning() {
    playSound(se_thunder);
    // If the bolt cannot be added its callback will not come, so the defeat is started directly;
    // otherwise the stage would stay in kStateStruck.
    if (!addLightningBolt(this, {kThunderLeft, 480}, kThunderZ, [this] { defeatHero(); })) {
        defeatHero();
    }
}

void Stage23::defeatHero() {
    // The hero dies 0.1 s in, starts to fade at 0.5 s and is done at about 1.5 s. With kClearDelay
    // on top, the stage clears roughly 2.5 s after this call.
    hero_->runAction(engine::Sequence::create(
        engine::DelayTime::create(kDieDelay), engine::CallBlock::create([this] { hero_->die(); }),
        engine::DelayTime::create(kFadeDelay),
        createFadeAwayAction(kFadeSeconds, kFadedOpacity,
                             engine::CallBlock::create([this] { setState(kStateFaded); }))));
}
