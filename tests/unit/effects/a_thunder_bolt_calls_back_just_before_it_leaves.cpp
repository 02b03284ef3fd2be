/*
 * Tests how a ThunderEffect plays out in a scene: twelve picture steps of five frames each, then
 * the end callback, then removal from its parent. The fixture puts a new bolt into the scene
 * before each test and holds it in a RefPtr, so that the bolt can still be questioned after the
 * scene has let it go.
 */
#include <optional>

#include "game/effects/thunder_effect.h"
#include "support/effect_test.h"

namespace {
class ThunderBolt : public EffectTest {
  protected:
    void SetUp() override {
        EffectTest::SetUp();
        bolt = ThunderEffect::create();
        scene->addChild(bolt);
    }
    engine::RefPtr<ThunderEffect> bolt;
};
}  // namespace

TEST_F(ThunderBolt, FlickersOneSecondThenCallsBackWhileStillInItsParentThenLeaves) {
    int calls = 0;
    std::optional<uint64_t> calledInFrame;
    engine::Node* parentAtCall = nullptr;
    bolt->setEndCallback([&] {
        ++calls;
        calledInFrame = engine::Director::shared().getFrameCount();
        parentAtCall = bolt->getParent();
    });
    frames(59);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(bolt->getParent(), scene);
    frames(1);
    EXPECT_EQ(calls, 1);
    // The frame counter still reads 59 while the sixtieth frame is running, which places the
    // callback inside that frame.
    EXPECT_EQ(calledInFrame, 59u);
    EXPECT_EQ(parentAtCall, scene);
    EXPECT_EQ(bolt->getParent(), nullptr);
}

TEST_F(ThunderBolt, ShowsFourPicturesThreeTimesAndIsCentredOnItsPosition) {
    const float pictureX[] = {128, 216, 304, 392};
    for (int entry = 0; entry < 12; ++entry) {
        EXPECT_EQ(bolt->getTextureRect().origin.x, pictureX[entry % 4]) << "entry " << entry;
        frames(5);
    }
    // The first bolt has used up its 60 frames by now, so a new one is measured. Its 80 by 288 box
    // around (160, 240) starts at 160 - 40 = 120 and 240 - 144 = 96.
    bolt = ThunderEffect::create();
    bolt->setPosition(160, 240);
    EXPECT_EQ(bolt->boundingBox(), (engine::Rect{120, 96, 80, 288}));
}

TEST_F(ThunderBolt, LeavesAfterOneSecondWithoutACallback) {
    frames(60);
    EXPECT_EQ(bolt->getParent(), nullptr);
}

TEST_F(ThunderBolt, ACallbackThatRemovesTheBoltItselfIsSafe) {
    bolt->setEndCallback([this] { bolt->removeFromParent(); });
    ThunderEffect* unheld = ThunderEffect::create();
    unheld->setEndCallback([unheld] { unheld->removeFromParent(); });
    scene->addChild(unheld);
    frames(61);
    EXPECT_EQ(bolt->getParent(), nullptr);
    EXPECT_EQ(scene->getChildrenCount(), 0);
}
