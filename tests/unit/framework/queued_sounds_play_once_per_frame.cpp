/*
 * Checks Proc's sound queue against the calls that reach the test audio, turned into text by
 * played(). registSe gathers sounds silently, playRegisteredSe plays them in the order first
 * queued and empties the queue, and playSe plays at once.
 */
#include <string>
#include <vector>

#include "engine/audio/sound_engine.h"
#include "game/framework/proc.h"
#include "game/util/sound_names.h"
#include "support/engine_fixture.h"

namespace {
std::vector<std::string> played() {
    std::vector<std::string> names;
    for (const auto& call : milkatos::test::testAudio().calls()) {
        names.push_back(call.what + " " + engine::SoundEngine::logName(call.path));
    }
    return names;
}
}  // namespace

class QueuedSounds : public milkatos::test::EngineTest {};

TEST_F(QueuedSounds, PlaySePlaysOnceWithoutLooping) {
    Proc proc;
    proc.playSe(se_button);
    EXPECT_EQ(played(), std::vector<std::string>{"play se_button"});
}

TEST_F(QueuedSounds, TheSameConstantQueuedThreeTimesPlaysOnce) {
    Proc proc;
    proc.registSe(se_ok);
    proc.registSe(se_ok);
    proc.registSe(se_ok);
    EXPECT_TRUE(played().empty());
    proc.playRegisteredSe();
    EXPECT_EQ(played(), std::vector<std::string>{"play se_ok"});
}

TEST_F(QueuedSounds, DifferentConstantsAllPlayInTheOrderFirstQueued) {
    Proc proc;
    proc.registSe(se_hit_hero);
    proc.registSe(se_fall);
    // The repeat neither plays again nor moves se_hit_hero behind se_fall.
    proc.registSe(se_hit_hero);
    proc.playRegisteredSe();
    EXPECT_EQ(played(), (std::vector<std::string>{"play se_hit_hero", "play se_fall"}));
}

TEST_F(QueuedSounds, TheQueueIsEmptyAfterPlayingSoTheNextFramePlaysNothing) {
    Proc proc;
    proc.registSe(se_rock);
    proc.playRegisteredSe();
    EXPECT_FALSE(proc.hasRegisteredSe());
    // Forgets the first playback, so that only calls made by the second one could show up.
    milkatos::test::testAudio().clear();
    proc.playRegisteredSe();
    EXPECT_TRUE(played().empty());
}

TEST_F(QueuedSounds, ACopyOfAConstantsTextIsAnotherSound) {
    // Repeats are told by address, not by text: this copy reads the same but lies elsewhere, so
    // both play.
    const std::string copy = se_ok;
    Proc proc;
    proc.registSe(se_ok);
    proc.registSe(copy.c_str());
    proc.playRegisteredSe();
    EXPECT_EQ(played(), (std::vector<std::string>{"play se_ok", "play se_ok"}));
}

// A mode change resets phase and time but must not drop sounds still waiting.
TEST_F(QueuedSounds, ModeChangesKeepTheQueue) {
    Proc proc;
    proc.registSe(se_clear);
    proc.nextMode();
    proc.playRegisteredSe();
    EXPECT_EQ(played(), std::vector<std::string>{"play se_clear"});
}
