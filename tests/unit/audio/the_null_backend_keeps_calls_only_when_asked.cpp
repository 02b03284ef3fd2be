/*
 * Checks that a null audio backend records its calls only when built with Calls::Kept, while
 * isPlaying answers the same in either mode. The first test drives a default and a recording
 * instance through identical calls; the second runs one play and stop sequence per mode.
 */
#include <gtest/gtest.h>

#include "engine/audio/null/null_audio.h"

using engine::NullAudio;

// A headless run plays sounds for as long as it runs: the backend it uses must not grow with them.
TEST(NullAudio, ForgetsItsCallsUnlessAskedToKeepThem) {
    NullAudio quiet;
    NullAudio recording(NullAudio::Calls::Kept);
    for (NullAudio* audio : {&quiet, &recording}) {
        for (unsigned id = 1; id <= 1000; ++id) {
            audio->preload("sound/se_ok.wav");
            audio->play(id, "sound/se_ok.wav", false);
            audio->pauseAll();
            audio->resumeAll();
        }
    }
    EXPECT_TRUE(quiet.calls().empty());
    // 1000 rounds of four calls make 4000 entries in call order, so index 1 is the play of the
    // first round, with id 1.
    ASSERT_EQ(recording.calls().size(), 4000u);
    EXPECT_EQ(recording.calls()[1].what, "play");
    EXPECT_EQ(recording.calls()[1].id, 1u);
}

TEST(NullAudio, KnowsWhichLoopsPlayWhetherOrNotItKeepsCalls) {
    for (NullAudio::Calls calls : {NullAudio::Calls::Forgotten, NullAudio::Calls::Kept}) {
        NullAudio audio(calls);
        audio.play(1, "sound/se_slot_roll.wav", true);
        audio.play(2, "sound/se_ok.wav", false);
        audio.play(3, "sound/se_ufo_move.wav", true);
        EXPECT_TRUE(audio.isPlaying(1));
        // A sound played without the loop flag does not count as playing, even right after its
        // play call.
        EXPECT_FALSE(audio.isPlaying(2));
        audio.stop(1);
        EXPECT_FALSE(audio.isPlaying(1));
        EXPECT_TRUE(audio.isPlaying(3));
        audio.stopAll();
        EXPECT_FALSE(audio.isPlaying(3));
    }
}
