/*
 * Plays Stage10 from the spinning up of its reels to the result and checks both outcomes,
 * lightning and a clear on three 7s or another spin after a miss. Taps count only once the phase
 * allows the first one, and each then stops the next reel from the left. The tests rig a reel by
 * turning it just before the tap that stops it. The looping roll sound is followed as well, since
 * it must end with the spin and when the stage is left.
 */
#include <cmath>

#include "engine/audio/null/null_audio.h"
#include "game/effects/thunder_effect.h"
#include "game/stages/common/hero.h"
#include "game/stages/stage10/slot_drum.h"
#include "game/stages/stage10/stage10.h"
#include "game/util/sound_names.h"
#include "support/stage_play_test.h"

using milkatos::test::StagePlayTest;
using milkatos::test::testAudio;

namespace {
constexpr int kSevens[] = {5, 1, 1};
// One spot serves for all taps, as the reel to stop is chosen by the order of the taps and not by
// their place.
constexpr float kAnywhereX = 160, kAnywhereY = 300;
}  // namespace

class TheSlotMachineOfStage10 : public StagePlayTest {
  protected:
    Stage10* playUntilTheReelsSpin() {
        Stage10* stage = play<Stage10>();
        for (int i = 0; i < 120 && stage->phase == Stage10::kPhaseSpinningUp; ++i) frames(1);
        EXPECT_EQ(stage->phase, Stage10::kPhaseFirstTap);
        return stage;
    }
    // Turns the reel to `picturesBefore` pictures short of its 7, then taps.
    void tapWith7(Stage10* stage, int drumNo, int picturesBefore) {
        SlotDrum* drum = stage->getDrum(drumNo);
        // The 4 points put the strip a little way into the picture: one picture before leaves 12
        // points to the 7, two leave 28, both close enough to coast on to it.
        const float target = 16.0f * ((kSevens[drumNo] - picturesBefore + 6) % 6) + 4;
        // The turn comes directly before the tap, with no frame between, as a spinning reel would
        // otherwise have moved on.
        drum->addDrumRotation(std::fmod(target - drum->getDrumRotation() + 96, 96));
        tap(kAnywhereX, kAnywhereY);
    }
    void framesUntilStopped(Stage10* stage) {
        // The comparison relies on the order of the phase values, with the result after every
        // phase of spinning and stopping.
        for (int i = 0; i < 120 && stage->phase < Stage10::kPhaseResult; ++i) frames(1);
        // A failed assertion returns from this helper only; the calling test goes on.
        ASSERT_EQ(stage->phase, Stage10::kPhaseResult);
    }
    int stopsOfTheRollSound() const {
        int n = 0;
        // Counts the stop calls for any sound in the audio log, not just the roll, so tests
        // compare it with a count taken earlier.
        for (const auto& call : testAudio().calls()) n += call.what == "stop";
        return n;
    }
};

TEST_F(TheSlotMachineOfStage10, TakesNoTapWhileTheReelsSpinUp) {
    Stage10* stage = play<Stage10>();
    tap(kAnywhereX, kAnywhereY);
    // Still short of the half second that the spin-up takes, so the second tap also comes too
    // early.
    frames(20);
    tap(kAnywhereX, kAnywhereY);
    EXPECT_EQ(stage->phase, Stage10::kPhaseSpinningUp);
    EXPECT_EQ(countEvents("sound se_slot_set"), 0);
    EXPECT_EQ(countEvents("sound se_slot_roll loop"), 1);
}

TEST_F(TheSlotMachineOfStage10, StopsTheReelsLeftToRightAndStrikesTheHeroOnThree7s) {
    Stage10* stage = playUntilTheReelsSpin();
    tapWith7(stage, 0, 1);
    tapWith7(stage, 1, 2);
    tapWith7(stage, 2, 1);
    EXPECT_EQ(countEvents("sound se_slot_set"), 3);
    EXPECT_EQ(stage->phase, Stage10::kPhaseStopping);
    // A fourth tap has no reel left to stop and must stay silent.
    tap(kAnywhereX, kAnywhereY);
    EXPECT_EQ(countEvents("sound se_slot_set"), 3);

    framesUntilStopped(stage);
    EXPECT_EQ(countEvents("sound se_slot_good"), 1);
    EXPECT_FALSE(stage->isLoopSoundPlaying(se_slot_roll));
    // Half a second is 30 frames; one more allows for rounding.
    frames(31);
    EXPECT_EQ(countEvents("sound se_thunder"), 1);
    ThunderEffect* thunder = nullptr;
    for (engine::Node* child : stage->getChildren()) {
        if (auto* found = dynamic_cast<ThunderEffect*>(child)) thunder = found;
    }
    ASSERT_NE(thunder, nullptr);
    EXPECT_EQ(thunder->getPosition(), engine::Point(160, 192));

    ASSERT_TRUE(framesUntilCleared(stage, 240));
    EXPECT_EQ(countEvents("sound se_hero_down"), 1);
    EXPECT_EQ(stage->getHero()->getTextureRect(), Hero::kFallenRect);
    EXPECT_FALSE(stage->getHero()->isVisible());
}

TEST_F(TheSlotMachineOfStage10, AMissSpinsTheReelsAgainASecondLater) {
    Stage10* stage = playUntilTheReelsSpin();
    const int stopsBefore = stopsOfTheRollSound();
    // The first reel has its 7 on the line already and is carried past it, so the spin is a miss
    // although the other two land on theirs.
    tapWith7(stage, 0, 0);
    tapWith7(stage, 1, 1);
    tapWith7(stage, 2, 1);
    framesUntilStopped(stage);
    EXPECT_EQ(countEvents("sound se_slot_bad"), 1);
    EXPECT_EQ(stopsOfTheRollSound(), stopsBefore + 1);
    // Two frames short of a second the result still stands; the loop below then finds the frame of
    // the restart, 60 or 61.
    frames(58);
    EXPECT_EQ(stage->phase, Stage10::kPhaseResult);
    int waited = 58;
    for (; waited < 70 && stage->phase == Stage10::kPhaseResult; ++waited) frames(1);
    EXPECT_GE(waited, 60);
    EXPECT_LE(waited, 61);
    EXPECT_EQ(stage->phase, Stage10::kPhaseSpinningUp);
    EXPECT_EQ(stage->state, Game::kStatePlaying);
    // The reels are back at full speed at once after a restart, but the stage takes taps again
    // only some frames later, hence the next loop.
    frames(2);
    EXPECT_TRUE(stage->getDrum(0)->isSpinuped());
    for (int i = 0; i < 40 && stage->phase == Stage10::kPhaseSpinningUp; ++i) frames(1);
    EXPECT_EQ(stage->phase, Stage10::kPhaseFirstTap);
    EXPECT_EQ(countEvents("sound se_slot_roll loop"), 2);
    EXPECT_EQ(countEvents("sound se_thunder"), 0);
}

TEST_F(TheSlotMachineOfStage10, LeavingWhileTheReelsRollStopsTheRollSound) {
    Stage10* stage = playUntilTheReelsSpin();
    ASSERT_TRUE(stage->isLoopSoundPlaying(se_slot_roll));
    const int before = stopsOfTheRollSound();
    stage->onExitTransitionDidStart();
    EXPECT_EQ(stopsOfTheRollSound(), before + 1);
    EXPECT_FALSE(stage->isLoopSoundPlaying(se_slot_roll));
}

TEST_F(TheSlotMachineOfStage10, LeavesNoRollSoundBehindWhenItStartsDuringTheExitTransition) {
    Stage10* stage = play<Stage10>();
    // Leaves before the roll sound has begun. The stage keeps running during the transition and
    // starts the sound after all, so onExit has to stop it a second time round.
    stage->onExitTransitionDidStart();
    ASSERT_FALSE(stage->isLoopSoundPlaying(se_slot_roll));
    frames(30);
    ASSERT_TRUE(stage->isLoopSoundPlaying(se_slot_roll));
    const int before = stopsOfTheRollSound();
    stage->onExit();
    EXPECT_FALSE(stage->isLoopSoundPlaying(se_slot_roll));
    EXPECT_EQ(stopsOfTheRollSound(), before + 1);
}
