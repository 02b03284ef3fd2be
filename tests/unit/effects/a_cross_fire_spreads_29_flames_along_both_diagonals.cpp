/*
 * Checks where and when a FireEffect lights its flames, how long a flame burns and when the effect
 * reports its end. The flames are children of the effect's batch, so most tests run some frames
 * and then count or measure those children. startCrossFire() lights the whole pattern over time,
 * while fire() lights a single flame at once.
 */
#include <cmath>
#include <map>

#include "engine/render/texture_cache.h"
#include "game/effects/fire_effect.h"
#include "game/effects/fire_sprite.h"
#include "support/effect_test.h"

using engine::Point;

namespace {
constexpr Point kCenter{160, 200};

class CrossFire : public EffectTest {
  protected:
    FireEffect* addEffect() {
        FireEffect* effect = engine::create<FireEffect>(FireEffect::kFireStage4);
        // This has to be set before the effect is added to the scene, since adding it without a
        // callback trips an assertion in debug builds.
        effect->setEndCallback([this] { ++ends; });
        scene->addChild(effect);
        return effect;
    }
    int ends = 0;
};

// Where the flame was lit: its base is half a flame width (28 points) below that point.
Point litAt(const engine::Node* flame) {
    return flame->getPosition() + Point{0, 28};
}
}  // namespace

TEST_F(CrossFire, LightsOneFlameThenSevenRingsOfFourAlongTheDiagonals) {
    FireEffect* effect = addEffect();
    effect->startCrossFire(kCenter);
    // 7/30 s is 14 sixtieths, and with the first step at time 0 that is due in frame 15; one more
    // frame allows for rounding. The first flame burns longer than this, so none has gone out yet.
    frames(16);  // the seventh ring is lit 7/30 s in
    const auto& flames = effect->getBatch()->getChildren();
    ASSERT_EQ(flames.size(), 29u);
    std::map<int, int> flamesAtDistance;
    for (const engine::Node* flame : flames) {
        const Point offset = litAt(flame) - kCenter;
        // Equal distances along x and y mean that the flame lies on one of the two diagonals.
        EXPECT_NEAR(std::fabs(offset.x), std::fabs(offset.y), 1e-3f);
        // Rounding turns a float distance such as 47.9999 into the map key 48, so the four flames
        // of a ring are counted together.
        ++flamesAtDistance[static_cast<int>(std::lround(engine::ccpLength(offset)))];
    }
    const std::map<int, int> expected = {{0, 1},   {48, 4},  {96, 4},  {144, 4},
                                         {192, 4}, {240, 4}, {288, 4}, {336, 4}};
    EXPECT_EQ(flamesAtDistance, expected);
    EXPECT_EQ(effect->getBatch()->getCapacity(), 29u);
}

TEST_F(CrossFire, RingsOfFourFollowOneAnotherEveryThirtiethOfASecond) {
    FireEffect* effect = addEffect();
    effect->startCrossFire(kCenter);
    std::vector<int> ringFrames;
    for (int frame = 1; frame <= 20; ++frame) {
        frames(1);
        // The centre flame is taken off first, and the division counts only full rings: 5 children
        // give 1 ring, 29 give 7.
        const int rings = (effect->getBatch()->getChildrenCount() - 1) / 4;
        while (static_cast<int>(ringFrames.size()) < rings) ringFrames.push_back(frame);
    }
    // Ring 1 is due in frame 3 and ring 7 in frame 15, so 20 frames are enough to see them all.
    ASSERT_EQ(ringFrames.size(), 7u);
    // An action's first step is at time 0, so after n frames it has run (n − 1) / 60 s; sums of
    // sixtieths may land a boundary one frame late.
    for (size_t ring = 1; ring <= ringFrames.size(); ++ring)
        EXPECT_NEAR(ringFrames[ring - 1], 1 + 2 * static_cast<int>(ring), 1) << "ring " << ring;
}

TEST_F(CrossFire, AFlameBurnsHalfASecondThenShrinksAndFadesForAFifteenthAndIsGone) {
    FireEffect* effect = addEffect();
    effect->fire(kCenter);
    // The batch drops the flame when it has burnt out, and this reference keeps it readable for
    // the checks after that.
    engine::RefPtr<engine::Node> flame = effect->getBatch()->getChildren().front();
    // After 30 frames the flame has run 29/60 s, just inside its half second, so neither its size
    // nor its opacity has changed.
    frames(30);
    EXPECT_EQ(flame->getOpacity(), 255);
    EXPECT_EQ(flame->getScale(), 1.0f);
    // Now at 32/60 s, the flame is about halfway through the four sixtieths in which it shrinks
    // and fades.
    frames(3);
    EXPECT_LT(flame->getOpacity(), 255);
    EXPECT_LT(flame->getScale(), 1.0f);
    ASSERT_NE(flame->getParent(), nullptr);
    // 0.5 s + 1/15 s after its first step, which comes at time 0: 35 frames.
    const int more = framesUntil([&] { return flame->getParent() == nullptr; });
    EXPECT_NEAR(30 + 3 + more, 35, 1);
    EXPECT_EQ(effect->getBatch()->getChildrenCount(), 0);
}

TEST_F(CrossFire, TheEndCallbackRunsOnceJustAfterSixTenthsOfASecond) {
    FireEffect* effect = addEffect();
    effect->startCrossFire(kCenter);
    frames(35);
    EXPECT_EQ(ends, 0);
    EXPECT_FALSE(effect->isEnded());
    // 0.6 s is 36 sixtieths, reached in frame 37 as the first frame counts as time 0.
    frames(2);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(effect->isEnded());
    frames(120);
    EXPECT_EQ(ends, 1);
    // The callback does not wait for the last ring. Lit at 7/30 s and burning 17/30 s like the
    // single flame above, that ring goes out at 0.8 s.
    EXPECT_EQ(effect->getBatch()->getChildrenCount(), 0);
}

TEST_F(CrossFire, EachKindBurnsOnItsOwnStageSheet) {
    const struct {
        FireEffect::eFire kind;
        const char* sheet;
    } kinds[] = {{FireEffect::kFireStage4, "lv04_obj.png"},
                 {FireEffect::kFireStage11, "lv11_obj.png"},
                 {FireEffect::kFireStage32, "lv32_obj.png"}};
    for (const auto& k : kinds) {
        FireEffect* effect = engine::create<FireEffect>(k.kind);
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(effect->getBatch()->getTexture(),
                  engine::TextureCache::shared().textureForKey(k.sheet));
        effect->fire(kCenter);
        auto* flame = static_cast<FireSprite*>(effect->getBatch()->getChildren().front());
        EXPECT_EQ(flame->getKind(), k.kind);
        // The anchor is the middle of the bottom edge, so a flame's position is its base, and
        // litAt() has to add half a flame to get back to the point it was lit at.
        EXPECT_EQ(flame->getAnchorPoint(), (Point{0.5f, 0}));
    }
    // A value that is no known kind makes creation fail with a null result.
    EXPECT_EQ(engine::create<FireEffect>(static_cast<FireEffect::eFire>(3)), nullptr);
}

TEST_F(CrossFire, AddingAnEffectWithoutAnEndCallbackIsAProgrammerError) {
    FireEffect* effect = engine::create<FireEffect>(FireEffect::kFireStage11);
    // In a debug build the call must die with a message that names setEndCallback. With NDEBUG
    // defined the statement is simply run and no death is expected.
    EXPECT_DEBUG_DEATH(scene->addChild(effect), "setEndCallback");
}
