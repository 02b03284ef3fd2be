/*
 * Plays a stage that moves on by events: the rock's delegate call releases the monsters, their
 * arrivals are counted down, and the last one starts a timed attack that ends with the hero's
 * defeat. The hits shown meanwhile are only effects, since the clock alone decides when he falls.
 * His fade then advances the phase, and the next update clears the stage. The hero, rocks and
 * monsters share one layer, which is sorted by height on the screen after every update.
 */
#include "game/stages/stage18/stage18.h"

#include <cmath>

#include "engine/data/notification_center.h"
#include "engine/scene/layer.h"
#include "engine/scene/sprite.h"
#include "game/effects/hit_effect.h"
#include "game/stages/common/fade_away.h"
#include "game/stages/common/hero.h"
#include "game/stages/common/top_left_corner.h"
#include "game/stages/stage18/monster.h"
#include "game/stages/stage18/rock.h"
#include "game/util/mersenne_twister.h"
#include "game/util/play_sound.h"
#include "game/util/random48.h"
#include "game/util/sound_names.h"

namespace {
constexpr int kStageIndex = 17;
constexpr const char* kSheet = "lv18_obj.png";

constexpr engine::Rect kPitRect{304, 0, 48, 48};
constexpr engine::Point kPitCorner{240, 152};
constexpr int kPitZ = 0;
constexpr int kPlayLayerZ = 0;
constexpr engine::Point kHeroTopLeft{132, 226};
constexpr engine::Rect kRockRect{224, 0, 72, 64};
constexpr engine::Point kFixedRocks[] = {{52, 284}, {52, 132}, {266, 284}};
// The rock that covers the pit.
constexpr engine::Point kMovableRock{266, 132};

// Eight monsters of each kind.
constexpr int kMonstersPerKind = Stage18::kMonsterCount / stage18::Monster::kKindCount;
// The monsters stand in a ring, one every 11.25 degrees, in rows up to 90 points wider and 60
// points taller than the hero, a little below his middle.
constexpr float kRingStepDegrees = 360.0f / Stage18::kMonsterCount;
constexpr float kRingGapX = 28;
constexpr float kRingDropY = 14;
constexpr unsigned kRowStep = 30;
constexpr unsigned kRowSpanX = 100;
constexpr unsigned kRowSpanY = 75;

constexpr unsigned kAttackOdds = 5;
constexpr int kHitZ = 1;
constexpr float kFadeSeconds = 1;
constexpr uint8_t kFadedOpacity = 128;
// Whatever stands lower on the screen is drawn in front.
constexpr int kDepthTop = 480;

// The minimal-standard generator: x ← 16807 x mod (2³¹ − 1).
constexpr uint32_t kMinStdModulus = 2147483647u;
constexpr uint64_t kMinStdMultiplier = 16807;
}  // namespace

// --- Set-up -----------------------------------------------------------------------------------

bool Stage18::init(GameProc* host) {
    if (!Game::init(host, kStageIndex)) return false;
    addBackgrounds(this, "mainbg_up2.png", "mainbg_low2.png");

    pit_ = engine::Sprite::create(kSheet, kPitRect);
    if (!pit_) return false;
    addByTopLeft(*this, pit_, kPitCorner, kPitZ);

    // The pit stays outside this layer, so the depth sort never moves it.
    playLayer_ = engine::create<engine::Layer>();
    if (!playLayer_) return false;
    addChild(playLayer_, kPlayLayerZ);

    hero_ = engine::create<Hero>(kStageIndex);
    if (!hero_) return false;
    hero_->setPosition(positionFromTopLeft(*hero_, kHeroTopLeft.x, kHeroTopLeft.y));
    playLayer_->addChild(hero_);

    addRocks();
    // A missing fixed rock is tolerated, but without the movable one nothing could release the
    // monsters.
    if (!rock_) return false;
    // Sorted here as well, so the order is right before the first update.
    sortByDepth();
    return true;
}

void Stage18::addRocks() {
    for (const engine::Point& at : kFixedRocks) {
        if (engine::Sprite* rock = engine::Sprite::create(kSheet, kRockRect)) {
            rock->setPosition(at);
            playLayer_->addChild(rock);
        }
    }
    rock_ = engine::create<stage18::Rock>(kMovableRock);
    if (!rock_) return;
    rock_->setDelegate(this);
    playLayer_->addChild(rock_);
}

// --- Input: the rock pushed aside, the monsters' news --------------------------------------------

void Stage18::rockDragFinished() {
    // Only the first phase accepts the news, so the monsters are released once.
    if (state != kStatePlaying || phase != kPhaseRockInPlace) return;
    playSound(se_pit);
    releaseMonsters();
    nextPhase();
}

// The order of kinds comes from the game's own generators, so a run with the same seed replays
// the same monsters.
void Stage18::releaseMonsters() {
    std::vector<int> kinds;
    for (int kind = 0; kind < stage18::Monster::kKindCount; ++kind) {
        kinds.insert(kinds.end(), kMonstersPerKind, kind);
    }
    // One draw seeds the shuffle, and each monster then takes two more for its row. Changing the
    // number or order of draws changes what a given seed replays.
    fisherYatesShuffle(kinds, MT_rand());

    const engine::Point centre = hero_->getPosition();
    const engine::Size& heroSize = hero_->getContentSize();
    for (int k = 0; k < kMonsterCount; ++k) {
        const float a = k * kRingStepDegrees * static_cast<float>(M_PI) / 180;
        // The integer division rounds down to whole rows: a remainder of 75 gives 30 * (75 / 30) =
        // 60. r1 is thus 0, 30, 60 or 90, the last only for remainders 90 to 99, and r2 is 0, 30
        // or 60.
        const unsigned r1 = kRowStep * ((MT_rand() % kRowSpanX) / kRowStep);
        const unsigned r2 = kRowStep * ((MT_rand() % kRowSpanY) / kRowStep);
        // Monster 0 stands straight to the right, 14 points below the hero's middle; monster 8, at
        // 90 degrees, stands straight above him.
        const engine::Point home =
            centre + engine::Point{(heroSize.width / 2 + kRingGapX + r1) * std::cos(a),
                                   (heroSize.height / 2 + r2) * std::sin(a) - kRingDropY};
        auto* monster = engine::create<stage18::Monster>(kinds[k], pit_, home);
        if (!monster) continue;
        monster->setDelegate(this);
        // Counted only if it was made, as one that does not exist would never arrive, and before
        // it joins the layer, so no arrival can precede its count.
        ++monstersOnTheirWay_;
        playLayer_->addChild(monster);
    }
}

void Stage18::fisherYatesShuffle(std::vector<int>& list, uint32_t seed) {
    uint32_t x = seed % kMinStdModulus;
    // Zero would stay zero through every multiplication, and each swap would then pick the first
    // entry.
    if (x == 0) x = 1;
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        // The 64-bit multiplier widens the product, which would overflow 32 bits.
        x = static_cast<uint32_t>(x * kMinStdMultiplier % kMinStdModulus);
        // The partner is drawn from the whole list at each step. With seed 1 and 32 entries the
        // first x is 16807, and 16807 % 32 = 7, so entries 0 and 7 change places. An empty list
        // never gets here, so n is not zero.
        std::swap(list[i], list[x % n]);
    }
}

void Stage18::monsterArrive() {
    if (monstersOnTheirWay_ > 0) --monstersOnTheirWay_;
    if (monstersOnTheirWay_ == 0 && state == kStatePlaying && phase == kPhaseMonstersComing) {
        nextPhase();
    }
}

void Stage18::monsterAttack() {
    // Monsters that arrive early may already strike while others are still walking, so the earlier
    // phases pass too.
    if (state != kStatePlaying || phase > kPhaseAttack) return;
    // On average one wander step in five shows a hit.
    if (MT_rand() % kAttackOdds != 0) return;
    playSound(se_attack);
    HitEffect* hit = HitEffect::create();
    if (!hit) return;
    const engine::Point& at = hero_->getPosition();
    const engine::Size& size = hero_->getContentSize();
    const float u = uniform48();
    const float v = uniform48();
    // u and v pick a point within the hero's picture: 0 is the left or bottom edge and 0.5 the
    // middle.
    hit->setPosition(at.x - size.width / 2 + size.width * u,
                     at.y - size.height / 2 + size.height * v);
    // Added to the stage, not the play layer, so the depth sort leaves it alone and it is drawn
    // above the figures.
    addChild(hit, kHitZ);
}

// --- Per frame --------------------------------------------------------------------------------

void Stage18::update(float dt) {
    if (state != kStatePlaying) {
        Game::update(dt);
    } else if (phase == kPhaseAttack) {
        time += dt;
        if (time > kAttackSeconds) {
            defeatHero();
            nextPhase();
        }
    } else if (phase == kPhaseHeroGone) {
        setState(kStateCleared);
    }
    sortByDepth();
}

void Stage18::sortByDepth() {
    // Goes through a copy, because reorderChild may rearrange the list being walked.
    for (engine::Node* child : std::vector<engine::Node*>(playLayer_->getChildren())) {
        // Measured from the bottom edge: a rock 64 points high at y 132 has its foot at 100 and
        // gets z 380, while one at y 284 gets 228 and is drawn behind it.
        const int z = kDepthTop -
                      static_cast<int>(child->getPositionY() - child->getContentSize().height / 2);
        if (child->getZOrder() != z) playLayer_->reorderChild(child, z);
    }
}

// --- The defeat -------------------------------------------------------------------------------

void Stage18::defeatHero() {
    hero_->die();
    // Tells the monsters to run off; their delegate only carries news the other way, from them to
    // the stage.
    engine::NotificationCenter::shared().postNotification(stage18::Monster::kHeroDeadNotification);
    // The fade's last step advances the phase to kPhaseHeroGone, which update turns into the
    // cleared state.
    hero_->runAction(createFadeAwayAction(kFadeSeconds, kFadedOpacity, createNextPhaseAction()));
}
