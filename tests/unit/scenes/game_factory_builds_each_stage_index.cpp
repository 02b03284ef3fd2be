/*
 * Checks that the factory builds a game for each stage index from 0 to 39, tied to the host it is
 * given, and returns null outside that range.
 */
#include <gtest/gtest.h>

#include "engine/scene/label_ttf.h"
#include "game/framework/game_proc.h"
#include "game/scenes/game_factory.h"
#include "support/scene_flow_test.h"

namespace {

using GameFactory = SceneFlowTest;

TEST_F(GameFactory, EveryIndexBuildsItsStageOnTheHost) {
    GameProc* host = engine::create<GameProc>();
    for (int i = 0; i < 40; ++i) {
        Game* game = gameFactory(i, host);
        ASSERT_NE(game, nullptr) << i;
        EXPECT_EQ(game->getCurrentStage(), i);
        EXPECT_EQ(game->getHost(), host);
    }
}

TEST_F(GameFactory, IndicesOutsideTheStagesBuildNothing) {
    GameProc* host = engine::create<GameProc>();
    // -1 and 40 are the nearest indices on either side.
    for (int bad : {-1, 40, 1000}) EXPECT_EQ(gameFactory(bad, host), nullptr) << bad;
}

}  // namespace
