/*
 * Checks that every sound constant spells its file path and can be turned back into its name. The
 * lookup goes by address, not by text, so callers must pass the constant itself.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/util/sound_names.h"

TEST(SoundNames, EachConstantHoldsItsFilePathAndIsItsOwnPointer) {
    EXPECT_STREQ(se_ok, "sound/se_ok.wav");
    EXPECT_STREQ(se_gass, "sound/se_gass.wav");
    EXPECT_STREQ(se_button_ng, "sound/se_button_ng.wav");
    std::set<std::string> paths;
    // This set compares addresses while the one above compares text, so equal counts rule out
    // shared pointers and repeated paths.
    std::set<const char*> pointers;
    for (const char* sound : kAllSoundNames) {
        const char* name = soundConstantName(sound);
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(std::string(sound), std::string("sound/") + name + ".wav");
        paths.insert(sound);
        pointers.insert(sound);
    }
    EXPECT_EQ(paths.size(), 38u);
    EXPECT_EQ(pointers.size(), 38u);
}

TEST(SoundNames, ACopyOfTheTextIsNoSound) {
    const std::string copy = se_ok;
    EXPECT_STREQ(soundConstantName(se_ok), "se_ok");
    EXPECT_EQ(soundConstantName(copy.c_str()), nullptr);
    EXPECT_EQ(soundConstantName(nullptr), nullptr);
}
