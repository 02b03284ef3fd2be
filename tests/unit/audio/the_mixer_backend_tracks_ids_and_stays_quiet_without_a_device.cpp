/*
 * Exercises the SDL audio backend on a machine that needs no sound card. The fixture selects SDL's
 * dummy driver through the environment, which has to happen before tryCreate() opens the audio.
 * The tests then play generated tone files under ids of their own choosing and ask isPlaying()
 * about each id, or capture stderr to count warnings.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <SDL2/SDL.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/sdl2/sdl2_audio.h"

using engine::Sdl2Audio;

namespace {

// A second of a 440 Hz square wave, 16-bit mono at 22050 Hz.
std::string writeTone(const std::string& name) {
    // Files land in the temporary directory under the given name; the caller removes them. Each
    // test uses its own name, so tests running side by side do not overwrite each other's tone.
    const std::string path = (std::filesystem::temp_directory_path() / name).string();
    const int rate = 22050, count = rate;
    std::ofstream out(path, std::ios::binary);
    // Numbers are written in the host's byte order, which is what WAV expects on a little-endian
    // machine.
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out the first 8 bytes: 36 bytes of remaining headers plus 22050 * 2
    // bytes of samples, 44136 in all.
    u32(36 + count * 2);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(count * 2);
    // The sign flips every 25 samples, so a period is 50 samples and the pitch 22050 / 50 = 441
    // Hz.
    for (int i = 0; i < count; ++i) u16(static_cast<uint16_t>((i / 25) % 2 ? 8000 : -8000));
    return path;
}

class MixerBackend : public ::testing::Test {
  protected:
    void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }
    void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }
};

}  // namespace

TEST_F(MixerBackend, WithoutAnyDeviceThereIsNoBackendAndNoMessage) {
    // Replaces the dummy driver from SetUp with a name SDL does not know, so opening the audio
    // fails.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Sdl2Audio::tryCreate(), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(MixerBackend, StoppingAnIdEndsOnlyThatSound) {
    auto audio = Sdl2Audio::tryCreate();
    ASSERT_TRUE(audio);
    const std::string tone = writeTone("milkatos-tone.wav");
    // Both sounds loop, so neither can run out by itself before the checks.
    audio->play(1, tone, true);
    audio->play(2, tone, true);
    EXPECT_TRUE(audio->isPlaying(1));
    EXPECT_TRUE(audio->isPlaying(2));
    audio->stop(1);
    EXPECT_FALSE(audio->isPlaying(1));
    EXPECT_TRUE(audio->isPlaying(2));
    audio->stop(7);  // unknown: nothing happens
    EXPECT_TRUE(audio->isPlaying(2));
    audio->stopAll();
    EXPECT_FALSE(audio->isPlaying(2));
    std::filesystem::remove(tone);
}

TEST_F(MixerBackend, MoreSoundsThanChannelsStillPlay) {
    auto audio = Sdl2Audio::tryCreate();
    ASSERT_TRUE(audio);
    const std::string tone = writeTone("milkatos-tone-many.wav");
    for (unsigned id = 1; id <= 40; ++id) audio->play(id, tone, true);
    // Checked after all 40 have been started, so a sound that lost its channel to a later one
    // would show up here.
    for (unsigned id = 1; id <= 40; ++id) EXPECT_TRUE(audio->isPlaying(id)) << id;
    std::filesystem::remove(tone);
}

TEST_F(MixerBackend, AMissingFileWarnsOnceAndStaysSilent) {
    auto audio = Sdl2Audio::tryCreate();
    ASSERT_TRUE(audio);
    testing::internal::CaptureStderr();
    // Both the preload and the play meet the missing file, yet one line of warning is expected:
    // the second failure has to stay quiet.
    audio->preload("/nonexistent/se_missing.wav");
    audio->play(3, "/nonexistent/se_missing.wav", false);
    const std::string warnings = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(audio->isPlaying(3));
    EXPECT_EQ(std::count(warnings.begin(), warnings.end(), '\n'), 1) << warnings;
    EXPECT_NE(warnings.find("se_missing.wav"), std::string::npos);
}
