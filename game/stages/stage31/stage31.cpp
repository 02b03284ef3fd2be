/*
 * Waits for a fixed series of swipes and answers it by dropping a rock over the hero. didSwipe()
 * keeps a sliding window of direction codes and enters kStateRockFalling when it matches. From
 * there update() runs dropRock() and later crushHero(), one frame each. Both start an action that
 * ends with a phase step, and update() idles until that step arrives.
 */
#include "game/stages/stage31/stage31.h"

#include "engine/actions/action_fade.h"
#include "engine/actions/action_move.h"
#include "engine/actions/call_block.h"
#include "engine/actions/delay_time.h"
#include "engine/actions/sequence.h"
#include "engine/input/gestures/swipe_gesture_recognizer.h"
#include "engine/scene/sprite.h"
#include "game/stages/common/hero.h"
#include "game/stages/common/top_left_corner.h"
#include "game/util/mersenne_twister.h"
#include "game/util/play_sound.h"
#include "game/util/random48.h"
#include "game/util/sound_names.h"

// The order matters, oldest swipe first. The length of this list also sets how many swipes
// didSwipe() remembers.
const std::vector<int32_t> Stage31::kWantedSequence = {
    engine::kSwipeDirectionUp,   engine::kSwipeDirectionUp,    engine::kSwipeDirectionDown,
    engine::kSwipeDirectionDown, engine::kSwipeDirectionLeft,  engine::kSwipeDirectionRight,
    engine::kSwipeDirectionLeft, engine::kSwipeDirectionRight,
};

namespace {
constexpr int kStageIndex = 30;
constexpr const char* kSheet = "lv31_obj.png";

constexpr engine::Point kHeroTopLeft{132, 226};
constexpr engine::Rect kRockRect{0, 72, 152, 152};
// Its lower edge just above the top of the screen.
constexpr engine::Point kRockStart{160, 556};
constexpr int kRockZ = 2;
constexpr engine::Point kRockLandingTopLeft{84, 160};
constexpr engine::Rect kHintRect{160, 112, 64, 48};
constexpr engine::Point kHintCorner{128, 392};
constexpr engine::Rect kShadowRect{64, 0, 192, 56};
constexpr engine::Point kShadowCentre{160, 180};
// Over the floor, under everything else.
constexpr int kShadowZ = -1;
constexpr engine::Rect kFragmentRect{160, 72, 32, 32};
// Fragments that land higher than they start go behind the rock.
constexpr int kFragmentBehindZ = -1;
constexpr int kFragmentInFrontZ = 1;

// The fall is timed as if the way were 28 points shorter.
constexpr float kRockSpeed = 960;
constexpr float kRockFallShortening = 28;
constexpr float kGroanDelay = 1.25f;
constexpr float kAfterGroanDelay = 0.75f;
}  // namespace

// --- Set-up -----------------------------------------------------------------------------------

bool Stage31::init(GameProc* host) {
    if (!Game::init(host, kStageIndex)) return false;
    addBackgrounds(this, "mainbg_up5.png", "mainbg_low5.png");

    hero_ = engine::create<Hero>(kStageIndex);
    if (!hero_) return false;
    hero_->setAnchorPoint({0.5f, 0});
    hero_->setPosition(positionFromTopLeft(*hero_, kHeroTopLeft.x, kHeroTopLeft.y));
    addChild(hero_, 0);

    rock_ = engine::Sprite::create(kSheet, kRockRect);
    if (!rock_) return false;
    rock_->setPosition(kRockStart);
    addChild(rock_, kRockZ);

    addByTopLeft(*this, engine::Sprite::create(kSheet, kHintRect), kHintCorner, 0);

    engine::SwipeGestureRecognizer* swipe =
        engine::SwipeGestureRecognizer::create(this, callfuncO_selector(Stage31::didSwipe));
    if (!swipe) return false;
    swipe->setDirection(engine::kSwipeDirectionAll);
    swipe->setCancelsTouchesInView(false);
    addChild(swipe);
    return true;
}

// --- Input ------------------------------------------------------------------------------------

// Only the last eight swipes count: a wrong one never clears the history, it just slides out.
void Stage31::didSwipe(engine::Ref* sender) {
    auto* swipe = dynamic_cast<engine::Swipe*>(sender);
    if (state != kStatePlaying || !swipe) return;
    const int32_t code = swipe->getDirection();
    // Any code other than the four plain directions is dropped here, so it doesn't push an older
    // swipe out of the history.
    if (code != engine::kSwipeDirectionRight && code != engine::kSwipeDirectionLeft &&
        code != engine::kSwipeDirectionUp && code != engine::kSwipeDirectionDown) {
        return;
    }
    swipeHistory_.push_back(code);
    // An extra swipe at the start does no harm: with one up too many before the right eight, the
    // ninth swipe pushes that first up out and the rest match.
    while (swipeHistory_.size() > kWantedSequence.size())
        swipeHistory_.erase(swipeHistory_.begin());
    // Vectors of different length are never equal, so fewer than eight swipes cannot match.
    if (swipeHistory_ == kWantedSequence) setState(kStateRockFalling);
}

// --- Per frame --------------------------------------------------------------------------------

void Stage31::update(float dt) {
    if (state == kStatePlaying) return;
    if (state != kStateRockFalling) {
        Game::update(dt);
        return;
    }
    switch (phase) {
        case kPhaseDrop:
            dropRock();
            // Leaves the phase in the same frame, or the next update() would drop the rock again.
            nextPhase();
            break;
        case kPhaseLanded:
            crushHero();
            nextPhase();
            break;
        case kPhaseCrushed:
            setState(kStateCleared);
            break;
        default:
            break;
    }
}

void Stage31::dropRock() {
    playSound(se_fall);
    const engine::Point target =
        positionFromTopLeft(*rock_, kRockLandingTopLeft.x, kRockLandingTopLeft.y);
    // On a screen 480 points high the rock's centre falls from 556 to 244, which is 312 points:
    // (312 - 28) / 960 gives about 0.3 seconds.
    const float seconds =
        (engine::ccpDistance(rock_->getPosition(), target) - kRockFallShortening) / kRockSpeed;
    rock_->runAction(
        engine::Sequence::create(engine::MoveTo::create(seconds, target), createNextPhaseAction()));

    engine::Sprite* shadow = engine::Sprite::create(kSheet, kShadowRect);
    // The rock is already on its way, so without a shadow the stage still runs to its end.
    if (!shadow) return;
    shadow->setPosition(kShadowCentre);
    shadow->setOpacity(0);
    addChild(shadow, kShadowZ);
    // Takes as long as the fall, so the shadow reaches full strength just as the rock lands.
    shadow->runAction(engine::FadeIn::create(seconds));
}

// --- The defeat -------------------------------------------------------------------------------

// The hero is never touched: the rock lands over him.
void Stage31::crushHero() {
    playSound(se_rock);
    addRockFragment();
    // Runs on the stage itself. The groan comes 1.25 seconds after the impact and the phase step
    // 0.75 seconds later, two seconds in all.
    runAction(engine::Sequence::create(engine::DelayTime::create(kGroanDelay),
                                       engine::CallBlock::create([] { playSound(se_hero_down); }),
                                       engine::DelayTime::create(kAfterGroanDelay),
                                       createNextPhaseAction()));
}

// Eight fragments burst sideways from the middle of the rock's lower edge and stay where they
// land. The draws are made in a fixed order so that a seed replays the same burst.
void Stage31::addRockFragment() {
    // In the rock's own space, because the fragments become its children: half of its 152 points
    // of width gives (76, 0).
    const engine::Point start{rock_->getContentSize().width / 2, 0};
    for (int i = 0; i < kFragmentCount; ++i) {
        engine::Sprite* fragment = engine::Sprite::create(kSheet, kFragmentRect);
        if (!fragment) return;
        // The sideways reach is at least 38 points, so no fragment drops straight down; a draw of
        // 0.5 gives 76.
        const float dx = uniform48() * 76 + 38;
        // A draw of 0.5 gives 8, a landing above the start; a draw over two thirds turns the value
        // negative, a landing below it.
        const float dy = 32 - uniform48() * 48;
        const engine::Point offset{MT_rand() % 2 == 1 ? -dx : dx, dy};
        const float scale = 0.8f + uniform48() * 0.2f;
        fragment->setScale(scale);
        const float height = uniform48() * 24 + 48;
        // Smaller fragments finish sooner: with a draw of 0.5 and a scale of 0.9 the jump takes
        // 0.35 * 0.8 * 0.9, about 0.25 seconds.
        const float seconds = (uniform48() * 0.1f + 0.3f) * 0.8f * scale;
        // Placed before it jumps: the jump starts from where the fragment is.
        fragment->setPosition(start);
        fragment->runAction(engine::JumpBy::create(seconds, offset, height, 1));
        // This draw closes the round; moving it, or adding another between, would change every
        // later fragment for the same seed.
        fragment->setRotation(static_cast<float>(MT_rand() % 360));
        rock_->addChild(fragment, offset.y > 0 ? kFragmentBehindZ : kFragmentInFrontZ);
    }
}
