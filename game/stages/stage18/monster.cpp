/*
 * Runs a monster as one chain of actions: init queues the walk out of the pit, and the block at
 * its end tells the delegate and starts wanderLoop, which queues itself again after each hop. The
 * hero-dead notification, heard between onEnter and onExit, breaks the chain and puts a walk off
 * the screen in its place.
 */
#include "game/stages/stage18/monster.h"

#include "engine/actions/action_move.h"
#include "engine/actions/call_block.h"
#include "engine/actions/delay_time.h"
#include "engine/actions/sequence.h"
#include "engine/data/notification_center.h"
#include "game/stages/stage18/monster_delegate.h"
#include "game/util/mersenne_twister.h"
#include "game/util/random48.h"

namespace stage18 {

namespace {
constexpr const char* kSheet = "lv18_obj.png";

struct MonsterKind {
    engine::Rect rect;
    float speed;
};
constexpr MonsterKind kKinds[Monster::kKindCount] = {
    {{0, 72, 56, 48}, 64},
    {{64, 72, 40, 56}, 200},
    {{112, 72, 40, 56}, 256},
    {{160, 72, 48, 56}, 128},
};

// Its feet start this far above the bottom of the pit.
constexpr float kClimbStart = 8;
constexpr float kLeaveDelay = 0.5f;
// A hop lands within [-8, 16) of home on each axis.
constexpr float kHopSpread = 12;
constexpr float kHopBias = 4;
// Frames of 1/60 s between hops: 4 to 14.
constexpr unsigned kMinWaitFrames = 4;
constexpr unsigned kWaitFrameSpread = 11;
constexpr float kFrame = 1.0f / 60.0f;
constexpr float kScreenWidth = 320;
constexpr float kScreenCentreX = 160;
}  // namespace

// The kind is checked before it indexes kKinds. Both kind_ and the position must be set before
// walkTo, which reads them at once to fix how long the first walk lasts.
bool Monster::init(int kind, engine::Sprite* pit, const engine::Point& home) {
    if (kind < 0 || kind >= kKindCount || !pit) return false;
    if (!initWithFile(kSheet, kKinds[kind].rect)) return false;
    kind_ = kind;
    home_ = home;
    const engine::Size& pitSize = pit->getContentSize();
    // The pit's top-left anchor puts its bottom at y - height. With a 48 by 48 pit at (240, 152),
    // a monster 48 tall starts at (264, 104 + 8 + 24) = (264, 136).
    setPosition(pit->getPositionX() + pitSize.width / 2,
                pit->getPositionY() - pitSize.height + kClimbStart + getContentSize().height / 2);
    runAction(engine::Sequence::create(engine::DelayTime::create(kLeaveDelay), walkTo(home_),
                                       engine::CallBlock::create([this] {
                                           // Read when the walk ends, so a delegate set after init
                                           // is still told.
                                           if (delegate_) delegate_->monsterArrive();
                                           wanderLoop();
                                       })));
    return true;
}

void Monster::onEnter() {
    Sprite::onEnter();
    engine::NotificationCenter::shared().addObserver(
        this, callfuncO_selector(Monster::listenHeroDead), kHeroDeadNotification, nullptr);
}

void Monster::onExit() {
    engine::NotificationCenter::shared().removeAllObservers(this);
    Sprite::onExit();
}

void Monster::wanderLoop() {
    const float u = uniform48();
    const float v = uniform48();
    // Measured from home, not from the last target, so the hops don't drift away.
    const engine::Point target = home_ + engine::Point{kHopSpread * (2 * u - 1) + kHopBias,
                                                       kHopSpread * (2 * v - 1) + kHopBias};
    const unsigned waitFrames = MT_rand() % kWaitFrameSpread + kMinWaitFrames;
    runAction(engine::Sequence::create(
        engine::DelayTime::create(waitFrames * kFrame),
        engine::CallBlock::create([this, target] { setFlipX(target.x > getPositionX()); }),
        walkTo(target), engine::CallBlock::create([this] {
            if (delegate_) delegate_->monsterAttack();
            wanderLoop();
        })));
}

void Monster::listenHeroDead(engine::Ref*) {
    // Also drops the pending block that would call the delegate and wanderLoop, so the wandering
    // can't restart.
    stopAllActions();
    const float halfWidth = getContentSize().width / 2;
    const bool right = getPositionX() > kScreenCentreX;
    setFlipX(right);
    // Half a width past the edge hides the whole picture: one 56 wide at x 200 goes to 348, one at
    // exactly 160 goes left to -28.
    runAction(walkTo({right ? kScreenWidth + halfWidth : -halfWidth, getPositionY()}));
}

float Monster::getSpeed() const {
    return kKinds[kind_].speed;
}

engine::FiniteTimeAction* Monster::walkTo(const engine::Point& target) const {
    return engine::MoveTo::create(engine::ccpDistance(getPosition(), target) / getSpeed(), target);
}

}  // namespace stage18
