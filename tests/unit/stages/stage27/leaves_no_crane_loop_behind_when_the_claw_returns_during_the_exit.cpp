#include <string>

#include "stage27_test.h"

namespace {

// Whether the latest loop of `name` ("se_ufo_move") still plays.
bool latestLoopPlays(const std::string& name) {
    const auto& calls = milkatos::test::testAudio().calls();
    for (auto it = calls.rbegin(); it != calls.rend(); ++it) {
        if (it->what == "loop" && it->path.find(name) != std::string::npos) {
            return milkatos::test::testAudio().isPlaying(it->id);
        }
    }
    return false;
}

}  // namespace

// A tap stops the crane's loop until the claw is back up; when the stage begins to leave
// meanwhile, the returning claw starts the loop again during the exit fade.
TEST_F(Stage27Test, LeavesNoCraneLoopBehindWhenTheClawReturnsDuringTheExit) {
    tapWithCraneAt(hero->getPositionX() + 30);
    ASSERT_EQ(catcher->state, UFOCatcher::kStateCatch);
    ASSERT_FALSE(latestLoopPlays("se_ufo_move"));
    stage->onExitTransitionDidStart();
    ASSERT_TRUE(framesUntilSweeping());
    ASSERT_TRUE(latestLoopPlays("se_ufo_move"));
    stage->onExit();
    EXPECT_FALSE(latestLoopPlays("se_ufo_move"));
}
