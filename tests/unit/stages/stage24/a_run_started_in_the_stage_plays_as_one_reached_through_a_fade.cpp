#include <gtest/gtest.h>

#include <vector>

#include "game/physics/physics_hero24.h"
#include "game/scenes/scene_fade.h"
#include "game/stages/stage24/stage24.h"
#include "support/scene_flow_test.h"

namespace {
constexpr int kStageIndex = 23;

struct Tilt {
    double x, y;
    int frames;
};
// Sweeps up and down across the box with small shifts to the side, as the clearing play does.
constexpr Tilt kPlay[] = {
    {0, -0.7, 72}, {0.7, 0, 15},  {-0.7, 0, 15}, {0, 0.7, 72}, {0.7, 0, 15},
    {-0.7, 0, 15}, {0, -0.7, 72}, {-0.7, 0, 15}, {0.7, 0, 15}, {0, 0.7, 72},
};

void tilt(double x, double y) {
    engine::Director::shared().setAccelerometerReading(x, y, -std::sqrt(1 - x * x - y * y));
}
}  // namespace

// A run launched straight into the stage (as --stage does) and one that reaches it through the
// stage select's fade, both given the same tilts from the frame before play starts, move the
// heroes exactly alike: the world's step clock starts with play, and the launch's scene hears the
// first frame's reading as the faded-in one hears the frame before play.
class TwoRoadsIntoStage24 : public SceneFlowTest {
  protected:
    std::vector<engine::Point> heroesAfterThePlay(bool throughAFade) {
        engine::Director& director = engine::Director::shared();
        director.reset();
        forgetGame();
        tilt(0, 0);
        StageSelectScene::lastStageSelect = kStageIndex;
        director.runWithScene(engine::create<engine::Scene>());
        if (throughAFade) {
            frames(1);
            replaceSceneWithFade(GameScene::create());
            // The fade's last frame, which ends it, is the frame before play.
            frames(kFadeFrames);
        } else {
            director.pushScene(GameScene::create());
        }
        const int before = static_cast<int>(engine::Director::shared().getFrameCount());
        for (const Tilt& t : kPlay) {
            tilt(t.x, t.y);
            frames(t.frames);
        }
        auto* scene = running<GameScene>();
        EXPECT_NE(scene, nullptr);
        if (!scene) return {};
        auto* stage = dynamic_cast<Stage24*>(scene->getGame());
        EXPECT_NE(stage, nullptr);
        if (!stage) return {};
        EXPECT_EQ(stage->state, Game::kStatePlaying);
        EXPECT_GT(static_cast<int>(engine::Director::shared().getFrameCount()), before);
        std::vector<engine::Point> where;
        for (engine::Node* hero : stage->getHeroLayer()->getChildren()) {
            where.push_back(hero->getPosition());
        }
        return where;
    }
};

TEST_F(TwoRoadsIntoStage24, PlayAlike) {
    const std::vector<engine::Point> launched = heroesAfterThePlay(false);
    const std::vector<engine::Point> faded = heroesAfterThePlay(true);
    ASSERT_FALSE(launched.empty());
    ASSERT_EQ(launched.size(), faded.size()) << "as many heroes fell in on both roads";
    for (size_t i = 0; i < launched.size(); ++i) {
        EXPECT_EQ(launched[i].x, faded[i].x) << "hero " << i;
        EXPECT_EQ(launched[i].y, faded[i].y) << "hero " << i;
    }
}
