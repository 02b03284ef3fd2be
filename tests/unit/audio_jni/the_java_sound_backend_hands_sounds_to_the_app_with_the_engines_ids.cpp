/*
 * Checks the sound backend that plays through a Java class, against a fake VM instead of a real
 * one. The fixture hands out engine ids from 1, while the fake answers each play with its own
 * stream id from 100, so the two can never be confused in an expectation. Tests call the backend
 * and then look at which Java calls were recorded, with which numbers, and whether an exception or
 * a local reference was left over.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/jni/java_sound_backend.h"
#include "engine/base/event_log.h"
#include "engine/platform/jni_helper.h"
#include "fake_java_vm.h"
#include "support/engine_fixture.h"

using engine::JavaSoundBackend;
using milkatos::test::FakeSoundPlayerVm;

namespace {

// The backend as the sound engine drives it: the engine's ids in, paths already resolved.
class JavaSound : public milkatos::test::EngineTest {
  protected:
    // Ids handed out as the sound engine hands them out.
    unsigned play(const std::string& path, bool loop = false) {
        // The id moves on even if Java refuses the sound, as the backend has no say in the
        // numbering.
        sound.play(nextId_, path, loop);
        return nextId_++;
    }

    // The Java methods called, in order, with their numbers where they have one.
    std::vector<std::string> javaCalls() const {
        // A play is written with its loop flag and a stop with the Java stream id, for example
        // "play 1" and "stop 100". A volume is left out, as the cast to int would cut off its
        // fraction.
        std::vector<std::string> out;
        for (const auto& call : vm.calls) {
            std::string line = call.method;
            if (call.method == "stop" || call.method == "play") {
                line += ' ';
                line += std::to_string(static_cast<int>(call.number));
            }
            out.push_back(line);
        }
        return out;
    }

    // Declared before the backend so that the VM is installed when the backend is built and still
    // there when it is destroyed.
    FakeSoundPlayerVm vm;
    JavaSoundBackend sound;

  private:
    unsigned nextId_ = 1;
};

TEST_F(JavaSound, EveryMethodIsLookedUpWithTheExactSignatureAndNoReferenceIsLeft) {
    sound.preload("sound/se_ok.wav");
    const unsigned id = play("sound/se_ok.wav", true);
    sound.stop(id);
    sound.pauseAll();
    sound.resumeAll();
    sound.stopAll();
    sound.setVolume(0.5f);
    const std::vector<std::string> expected = {"preload (Ljava/lang/String;)V",
                                               "play (Ljava/lang/String;Z)I",
                                               "stop (I)V",
                                               "pauseAll ()V",
                                               "resumeAll ()V",
                                               "stopAll ()V",
                                               "setVolume (F)V"};
    // The list matches whole, so it pins the order of the lookups as well as each signature; a
    // wrong signature would be found by the fake as no method at all.
    EXPECT_EQ(vm.lookups, expected);
    EXPECT_EQ(vm.localReferences, 0);
    EXPECT_FALSE(vm.exceptionPending);
    ASSERT_EQ(vm.calls.size(), 7u);
    EXPECT_EQ(vm.calls[0].text, "sound/se_ok.wav");
    EXPECT_EQ(vm.calls[1].number, 1);  // looping
    EXPECT_FLOAT_EQ(static_cast<float>(vm.calls[6].number), 0.5f);
}

// The game holds the sound engine's ids; the Java part's stream ids stay behind the backend.
TEST_F(JavaSound, StopReachesTheJavaStreamOfTheEnginesId) {
    // The looping sound gets stream 100 and the one-shot 101. Stopping them in reverse order shows
    // that each id leads to its own stream.
    const unsigned first = play("sound/se_ufo_move.wav", true);
    const unsigned second = play("sound/se_fire.wav", false);
    EXPECT_NE(first, 0u);
    EXPECT_NE(first, second);
    sound.stop(second);
    sound.stop(first);
    EXPECT_EQ(javaCalls(), (std::vector<std::string>{"play 1", "play 0", "stop 101", "stop 100"}));
}

TEST_F(JavaSound, StoppingWhatIsNotPlayingCallsNoJava) {
    const unsigned loop = play("sound/se_slot_roll.wav", true);
    sound.stop(loop);
    struct Case {
        const char* what;
        unsigned id;
    };
    // The first id was valid until it was stopped, so this also shows that a stop forgets the
    // stream. The last is the largest 32-bit value.
    for (const Case& c : {Case{"a stopped id", loop}, Case{"an id never given", 4242},
                          Case{"the id 0", 0u}, Case{"the id meaning none", 0xFFFFFFFFu}}) {
        SCOPED_TRACE(c.what);
        // Clears the calls of the set-up and of the case before, so that any call seen comes from
        // this stop.
        vm.calls.clear();
        sound.stop(c.id);
        EXPECT_TRUE(vm.calls.empty());
    }
}

TEST_F(JavaSound, APlayTheJavaPartRefusesOrThrowsOnIsNeverStopped) {
    // Two ways to fail: the first play is answered with 0. The second throws, so stream 7 is never
    // given out, and the backend has to clear the exception itself.
    vm.nextStreamId = 0;
    const unsigned refused = play("sound/se_beam_boss.wav", true);
    vm.nextStreamId = 7;
    vm.playThrows = true;
    const unsigned threw = play("sound/se_beam_boss.wav", true);
    EXPECT_FALSE(vm.exceptionPending);
    EXPECT_FALSE(sound.isPlaying(refused));
    EXPECT_FALSE(sound.isPlaying(threw));
    vm.calls.clear();
    sound.stop(refused);
    sound.stop(threw);
    EXPECT_TRUE(vm.calls.empty());
}

TEST_F(JavaSound, ALoopPlaysUntilStoppedAndAOneShotCountsAsEndedAtOnce) {
    const unsigned loop = play("sound/se_ironball.wav", true);
    const unsigned once = play("sound/se_ok.wav", false);
    EXPECT_TRUE(sound.isPlaying(loop));
    // Java does not report the end of a sound, so a one-shot reads as not playing even right after
    // its start, though it can still be stopped.
    EXPECT_FALSE(sound.isPlaying(once));
    sound.stopAll();
    EXPECT_FALSE(sound.isPlaying(loop));
    vm.calls.clear();
    // Neither id may reach Java now: stopAll has to drop the loop and the remembered one-shot
    // alike.
    sound.stop(loop);
    sound.stop(once);
    EXPECT_TRUE(vm.calls.empty()) << "stop all forgets every stream";
}

// One-shots never say when they end, so the backend keeps only the latest ones: a recent one can
// still be cut short, and a long session does not pile them up.
TEST_F(JavaSound, OnlyTheLatestOneShotsCanBeStopped) {
    // The oldest sound has stream 100, the 40 buttons take 101 to 140 and the recent one gets 141.
    // The 40 in between push the oldest out of the backend's memory, so its stop reaches no Java
    // and just "stop 141" remains.
    const unsigned oldest = play("sound/se_ok.wav");
    for (int i = 0; i < 40; ++i) play("sound/se_button.wav");
    const unsigned recent = play("sound/se_ok.wav");
    vm.calls.clear();
    sound.stop(oldest);
    sound.stop(recent);
    EXPECT_EQ(javaCalls(), (std::vector<std::string>{"stop 141"}));
}

TEST_F(JavaSound, WithoutTheClassEveryCallIsANoOpThatLeavesNoException) {
    // Each class lookup now fails with a pending exception, which the backend must clear every
    // time, since JNI allows hardly any call while one is pending.
    vm.classMissing = true;
    sound.preload("sound/se_ok.wav");
    const unsigned id = play("sound/se_ok.wav", true);
    EXPECT_NE(id, 0u);
    sound.stop(id);
    sound.pauseAll();
    sound.resumeAll();
    sound.stopAll();
    sound.setVolume(1);
    EXPECT_TRUE(vm.calls.empty());
    EXPECT_FALSE(vm.exceptionPending);
    EXPECT_EQ(vm.localReferences, 0);
}

TEST_F(JavaSound, EveryCallGoesToTheEventLog) {
    // Capturing starts before the play so that its event is included.
    captureEvents();
    const unsigned id = play("sound/se_fall.wav", true);
    sound.stop(id);
    sound.pauseAll();
    EXPECT_EQ(countEvents("java org/milkatos/engine/SoundPlayer.play "), 1);
    // The log shows the Java stream id, 100, not the engine's id, which is 1 here.
    EXPECT_EQ(countEvents("java org/milkatos/engine/SoundPlayer.stop 100"), 1);
    EXPECT_EQ(countEvents("java org/milkatos/engine/SoundPlayer.pauseAll"), 1);
}

}  // namespace
