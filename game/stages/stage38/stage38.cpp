/*
 * Runs a stage with a digit lock that opens a trapdoor under the hero. All the buttons share one
 * handler, switchDown, which tells them apart by tag: a digit button counts its digit up and
 * checks the code, and the light switch toggles the darkness and the hint. The current digits are
 * kept in the tags of the digit sprites, not in separate variables. When the code matches,
 * fallHero starts the trapdoor and the fall, whose callback sets the fallen state, and update then
 * waits a little before clearing the stage.
 */
#include "game/stages/stage38/stage38.h"

#include "engine/scene/menu.h"
#include "engine/scene/menu_item.h"
#include "engine/scene/sprite.h"
#include "game/stages/common/digit_cells.h"
#include "game/stages/common/hero.h"
#include "game/stages/common/pit_fall.h"
#include "game/stages/common/top_left_corner.h"
#include "game/util/play_sound.h"
#include "game/util/sound_names.h"

namespace {
constexpr int kStageIndex = 37;
constexpr const char* kSheet = "lv38_obj.png";

constexpr engine::Rect kDigitButtonRect{176, 56, 40, 48};
// Digit d is cut at (16·d, 72).
constexpr float kDigitWidth = 16;
constexpr engine::Rect kDigitZeroRect{0, 72, kDigitWidth, 16};
constexpr engine::Rect kSwitchNormalRect{224, 0, 32, 48};
constexpr engine::Rect kSwitchSelectedRect{224, 56, 32, 48};
constexpr engine::Rect kTrapdoorClosedRect{64, 0, 72, 48};
constexpr engine::Rect kTrapdoorOpenRect{144, 0, 72, 48};
constexpr engine::Rect kClockRect{0, 96, 40, 64};
constexpr engine::Rect kDarknessRect{64, 56, 8, 8};
constexpr engine::Rect kHintRect{48, 96, 48, 56};

// Button i is centred at (68 + 64i, 104); its digit at (65 + 64i, 111).
constexpr engine::Point kFirstDigitButton{68, 104};
constexpr engine::Point kFirstDigit{65, 111};
constexpr float kDigitSpacing = 64;
constexpr engine::Point kLightSwitchCentre{32, 256};
constexpr engine::Point kTrapdoorCorner{124, 224};
constexpr engine::Point kHeroCentre{156, 228};
constexpr engine::Point kClockCorner{142, 328};
constexpr engine::Point kHintCorner{136, 384};
constexpr engine::Point kScreenCorner{0, 480};
constexpr engine::Size kScreen{320, 480};
constexpr uint8_t kDarknessOpacity = 191;

constexpr int kMenuZ = 1;
constexpr int kTrapdoorZ = -3;
constexpr int kHeroZ = 0;
// Behind the floor, in front of the wall: he drops out of sight through the open trapdoor.
constexpr int kFallingHeroZ = -2;
constexpr int kClockZ = 49;
// The darkness covers the clock at 49 and the buttons at 1, while the hint at 51 lies over it and
// stays bright.
constexpr int kDarknessZ = 50;
constexpr int kHintZ = 51;

constexpr float kTrapdoorDelay = 0.25f;
constexpr float kFallDelay = 1.0f / 6.0f;
constexpr float kFallSeconds = 0.5f;
// From his centre at y = 228 this takes him to -28, below the lower edge of the screen.
constexpr engine::Point kFallDistance{0, -256};
constexpr float kLandedDelay = 0.25f;
// The values are matched by position, and three of them are plain floats, so a swapped pair would
// still compile.
constexpr PitFall kFall{kFallDelay, kFallSeconds, kFallDistance, kLandedDelay};
}  // namespace

// --- Set-up -----------------------------------------------------------------------------------

bool Stage38::init(GameProc* host) {
    if (!Game::init(host, kStageIndex)) return false;
    addBackgrounds(this, "mainbg_up5.png", "mainbg_low5.png");
    // The digits are read without null checks during play, so a missing button or digit has to
    // fail init here.
    if (!addButtons()) return false;
    addRoom();
    hero_ = engine::create<Hero>(kStageIndex);
    if (!hero_) return false;
    hero_->setPosition(kHeroCentre);
    addChild(hero_, kHeroZ);
    // addRoom reports nothing itself, so its one indispensable sprite is checked here; fallHero
    // needs the trapdoor. The darkness and the hint may be missing, and toggleLight tests for
    // them.
    return trapdoor_ != nullptr;
}

bool Stage38::addButtons() {
    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(engine::PointZero);
    for (int i = 0; i < kDigitCount; ++i) {
        auto* button =
            engine::MenuItemSprite::create(engine::Sprite::create(kSheet, kDigitButtonRect),
                                           nullptr, this, menu_selector(Stage38::switchDown));
        digits_[i] = engine::Sprite::create(kSheet, digitCellRect(kDigitZeroRect, 0));
        if (!button || !digits_[i]) return false;
        const float dx = kDigitSpacing * static_cast<float>(i);
        // The tag is also the index into digits_, which is how switchDown finds the digit that
        // belongs to a pressed button.
        button->setTag(i);
        button->setPosition(kFirstDigitButton.x + dx, kFirstDigitButton.y);
        menu->addChild(button);
        // The tag has to agree with the picture, cut above from the cell of digit 0: the player
        // sees the picture, but the code check reads the tag.
        digits_[i]->setTag(0);
        // The button must already have its position and its parent, as the conversion depends on
        // both. For i = 1 the 40 by 48 button is centred at (132, 104), so its lower left corner
        // is (112, 80) and the digit's point (129, 111) becomes (17, 31), the same as in the other
        // buttons.
        digits_[i]->setPosition(button->convertToNodeSpace({kFirstDigit.x + dx, kFirstDigit.y}));
        button->addChild(digits_[i]);
    }
    auto* light =
        engine::MenuItemSprite::create(engine::Sprite::create(kSheet, kSwitchNormalRect),
                                       engine::Sprite::create(kSheet, kSwitchSelectedRect), this,
                                       menu_selector(Stage38::switchDown));
    if (!light) return false;
    // This tag has to lie outside 0 to kDigitCount - 1, or switchDown would take the light switch
    // for a digit button.
    light->setTag(kLightSwitchTag);
    light->setPosition(kLightSwitchCentre);
    menu->addChild(light);
    addChild(menu, kMenuZ);
    return true;
}

void Stage38::addRoom() {
    trapdoor_ = addByTopLeft(*this, engine::Sprite::create(kSheet, kTrapdoorClosedRect),
                             kTrapdoorCorner, kTrapdoorZ);
    addByTopLeft(*this, engine::Sprite::create(kSheet, kClockRect), kClockCorner, kClockZ);
    darkness_ = engine::Sprite::create(kSheet, kDarknessRect);
    if (darkness_) {
        addByTopLeft(*this, darkness_, kScreenCorner, kDarknessZ);
        // The 8 by 8 cell is stretched to the size of the screen, 320 / 8 = 40 times across and
        // 480 / 8 = 60 times up.
        darkness_->setScaleX(kScreen.width / kDarknessRect.size.width);
        darkness_->setScaleY(kScreen.height / kDarknessRect.size.height);
        darkness_->setOpacity(kDarknessOpacity);
        // The darkness and the hint both start hidden. toggleLight flips each from its own current
        // value, so they stay in step only because they begin alike.
        darkness_->setVisible(false);
    }
    hint_ = addByTopLeft(*this, engine::Sprite::create(kSheet, kHintRect), kHintCorner, kHintZ);
    if (hint_) hint_->setVisible(false);
}

// --- Input ------------------------------------------------------------------------------------

// The code is read after every digit press, so a digit pressed past its value has to go round
// through 9 and 0 again. Once it is set, nothing more is taken.
void Stage38::switchDown(engine::Ref* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    // A sender that isn't a node fails the cast and is ignored along with presses outside the
    // playing state.
    if (state != kStatePlaying || !button) return;
    const int tag = button->getTag();
    if (tag >= 0 && tag < kDigitCount) {
        playSound(se_button);
        countUp(tag);
        // Checked after the count, so the press that completes the code opens the trapdoor itself,
        // with no separate confirmation. The digits may be set in any order.
        if (codeIsSet()) {
            fallHero();
            setState(kStateOpening);
        }
    } else if (tag == kLightSwitchTag) {
        playSound(se_button);
        toggleLight();
    }
}

void Stage38::countUp(int index) {
    countUpDigit(digits_[index], kDigitZeroRect);
}

bool Stage38::codeIsSet() const {
    for (int i = 0; i < kDigitCount; ++i) {
        if (getDigit(i) != kCode[i]) return false;
    }
    return true;
}

int Stage38::getDigit(int index) const {
    return digits_[index]->getTag();
}

// The light only shows the hint; the lock works the same in the dark.
void Stage38::toggleLight() {
    // The first press brings up the darkness together with the hint, and the next one hides both
    // again.
    if (darkness_) darkness_->setVisible(!darkness_->isVisible());
    if (hint_) hint_->setVisible(!hint_->isVisible());
}

// --- Per frame --------------------------------------------------------------------------------

void Stage38::update(float dt) {
    switch (state) {
        case kStatePlaying:
        // Nothing is timed here while the trapdoor opens; the actions started by fallHero run on
        // their own and their callback ends this state.
        case kStateOpening:
            break;
        case kStateFallen:
            time += dt;
            if (time > kFallenSeconds) setState(kStateCleared);
            break;
        default:
            Game::update(dt);
            break;
    }
}

// --- The defeat -------------------------------------------------------------------------------

void Stage38::fallHero() {
    // The hero gets the lower z-order kFallingHeroZ for the fall, between the trapdoor at -3 and
    // his usual 0. The callback is the only way out of the opening state, so without it the stage
    // would never be cleared.
    dropThroughTrapdoorAfter(kTrapdoorDelay, trapdoor_, kTrapdoorOpenRect, hero_, kFallingHeroZ,
                             kFall, [this] { setState(kStateFallen); });
}
