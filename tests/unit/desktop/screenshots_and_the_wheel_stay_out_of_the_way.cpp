#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "hosts/desktop/window/picture_folder.h"
#include "hosts/desktop/window/wheel_pinch.h"
#include "support/engine_fixture.h"

namespace {

using Phase = engine::TouchDispatcher::Phase;

struct FolderCase {
    const char* pictures;
    const char* home;
    const char* folder;
};

class ScreenshotFolder : public ::testing::TestWithParam<FolderCase> {};

TEST_P(ScreenshotFolder, IsThePicturesFolderNeverTheCurrentOne) {
    EXPECT_EQ(desktop::screenshotFolder(GetParam().pictures, GetParam().home), GetParam().folder);
}

// An empty pictures path counts as not set, just like a null one; with no home either, the folder
// goes under /tmp.
INSTANTIATE_TEST_SUITE_P(Table, ScreenshotFolder,
                         ::testing::Values(FolderCase{"/p", "/h", "/p/milkatos"},
                                           FolderCase{"", "/h", "/h/Pictures/milkatos"},
                                           FolderCase{nullptr, "/h", "/h/Pictures/milkatos"},
                                           FolderCase{nullptr, nullptr, "/tmp/Pictures/milkatos"}));

TEST(ScreenshotFolder, IsMadeWhenMissingAndNoShotIsOverwritten) {
    const std::string root = milkatos::test::makePrivateFolder("milkatos-shots");
    ASSERT_FALSE(root.empty());
    // Neither level of this path has been made by the test, so the call has to create both.
    const std::string folder = root + "a/milkatos";
    std::string error;
    EXPECT_EQ(desktop::nextScreenshotPath(folder, error), folder + "/milkatos-screenshot-001.png");
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    std::ofstream(folder + "/milkatos-screenshot-001.png") << "x";
    EXPECT_EQ(desktop::nextScreenshotPath(folder, error), folder + "/milkatos-screenshot-002.png");
    // A regular file cannot hold a folder, so creating one below it fails and the path comes back
    // empty with an error.
    std::ofstream(root + "file") << "x";
    EXPECT_EQ(desktop::nextScreenshotPath(root + "file/milkatos", error), "");
    EXPECT_NE(error, "");
    std::filesystem::remove_all(root);
}

struct Event {
    Phase phase;
    int id;
    float x, y;
    // Positions are compared exactly, so the expected values have to be computed from the same
    // constants as the real ones.
    bool operator==(const Event&) const = default;
};

struct Wheel {
    std::vector<Event> events;
    // The callback keeps this object's address, so a Wheel must not be copied or moved once made.
    desktop::WheelPinch pinch{[this](Phase p, int id, engine::Point at) {
        events.push_back({p, id, at.x, at.y});
    }};
};

TEST(WheelPinch, SpreadsAndClosesAboutThePointerAndLiftsOnceTheWheelRests) {
    Wheel w;
    w.pinch.turn({300, 400}, 1, 10.0);
    w.pinch.turn({350, 0}, -3, 10.1);  // the centre stays where the pinch began
    // The rest time counts from the last turn at 10.1, not from the first at 10.0.
    w.pinch.update(10.1 + desktop::WheelPinch::kRestSeconds / 2);
    EXPECT_TRUE(w.pinch.isActive());
    w.pinch.update(10.1 + desktop::WheelPinch::kRestSeconds);
    EXPECT_FALSE(w.pinch.isActive());
    const float a = desktop::WheelPinch::kStartGap / 2;
    // A notch changes the gap by kNotch, so each finger moves half of that. One notch out and
    // three in leave the fingers two half-notches inside their starting places.
    const float n = desktop::WheelPinch::kNotch / 2;
    EXPECT_EQ(w.events, (std::vector<Event>{
                            {Phase::Began, 0, 300 - a, 400},
                            {Phase::Began, 1, 300 + a, 400},
                            {Phase::Moved, 0, 300 - a - n, 400},
                            {Phase::Moved, 1, 300 + a + n, 400},
                            {Phase::Moved, 0, 300 - a + 2 * n, 400},
                            {Phase::Moved, 1, 300 + a - 2 * n, 400},
                            {Phase::Ended, 0, 300 - a + 2 * n, 400},
                            {Phase::Ended, 1, 300 + a - 2 * n, 400},
                        }));
}

TEST(WheelPinch, NeverClosesPastItsNarrowestGapAndCancelsWhenTheFocusGoes) {
    Wheel w;
    w.pinch.turn({100, 100}, -1000, 0);
    // The last event belongs to finger 1 and the one before it to finger 0. The reference points
    // into the vector, so it is read before cancel adds more events.
    const Event& left = w.events.back();
    EXPECT_EQ(w.events[w.events.size() - 2].x, 100 - desktop::WheelPinch::kNarrowestGap / 2);
    EXPECT_EQ(left.x, 100 + desktop::WheelPinch::kNarrowestGap / 2);
    w.pinch.cancel();
    EXPECT_EQ(w.events.back().phase, Phase::Cancelled);
    const size_t count = w.events.size();
    // Ending a cancelled pinch or turning by zero notches must send nothing.
    w.pinch.end();
    w.pinch.turn({1, 1}, 0, 5);
    EXPECT_EQ(w.events.size(), count);
}

}  // namespace
