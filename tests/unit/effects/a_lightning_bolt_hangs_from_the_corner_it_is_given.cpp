#include "engine/base/ref.h"
#include "game/effects/lightning_bolt.h"
#include "game/effects/thunder_effect.h"
#include "support/effect_test.h"

namespace {
class LightningBolt : public EffectTest {};
}  // namespace

TEST_F(LightningBolt, HangsFromItsTopLeftCornerAtItsDepthAndCallsBackAsItEnds) {
    int calls = 0;
    // Held, so that the bolt can be looked at after it has left.
    engine::RefPtr<ThunderEffect> bolt = addLightningBolt(scene, {120, 480}, 3, [&] { ++calls; });
    ASSERT_NE(bolt, nullptr);
    EXPECT_EQ(bolt->getParent(), scene);
    EXPECT_EQ(bolt->getZOrder(), 3);
    EXPECT_EQ(bolt->boundingBox(), (engine::Rect{120, 192, 80, 288}));
    frames(60);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(bolt->getParent(), nullptr);
}
