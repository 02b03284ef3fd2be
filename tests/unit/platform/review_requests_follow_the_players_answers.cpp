/*
 * Checks when GameActivity::requestReview opens its dialog, from the threshold, the enabled flag
 * and what UserDefault has stored. Each test sets up the stored answers or count, makes the calls,
 * then compares the dialogs found in events with the count left in storage. The last test covers
 * how a post's null argument reaches Java.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/data/user_default.h"
#include "game/platform/game_activity.h"
#include "support/engine_fixture.h"

namespace {

class ReviewRequests : public milkatos::test::EngineTest {
  protected:
    // The stored values are shared by the whole process, so they are cleared before each test.
    void SetUp() override {
        EngineTest::SetUp();
        engine::UserDefault::shared().reset();
        captureEvents();
    }
    // The space ending the search text keeps a longer method name with the same beginning from
    // being counted.
    int reviewDialogs() const {
        int n = 0;
        for (const std::string& e : events) {
            if (e.find("GameActivity.openReviewDialog ") != std::string::npos) ++n;
        }
        return n;
    }
    // A key that was never stored reads as 0, the same as a stored 0.
    int clearCount() {
        return engine::UserDefault::shared().getIntegerForKey("RequestReview.clearCount", 0);
    }
};

TEST_F(ReviewRequests, FirstOpportunityShowsTheDialogAndCountsOne) {
    GameActivity::requestReview(0, true, "ミルカトス物語", "org.example");
    EXPECT_EQ(reviewDialogs(), 1);
    EXPECT_EQ(clearCount(), 1);
    EXPECT_NE(events.back().find("openReviewDialog ミルカトス物語"), std::string::npos)
        << events.back();
}

TEST_F(ReviewRequests, AnsweredReviewsNeitherShowNorCount) {
    for (const char* key : {"RequestReview.wrote", "RequestReview.ignore"}) {
        engine::UserDefault::shared().reset();
        engine::UserDefault::shared().setIntegerForKey("RequestReview.clearCount", 0);
        // Either answer alone is enough to stop both the dialog and the counting, so each key is
        // tried on its own after a reset.
        engine::UserDefault::shared().setBoolForKey(key, true);
        events.clear();
        GameActivity::requestReview(0, true, "title", "pkg");
        EXPECT_EQ(reviewDialogs(), 0) << key;
        EXPECT_EQ(clearCount(), 0) << key;
        engine::UserDefault::shared().setBoolForKey(key, false);
    }
}

TEST_F(ReviewRequests, ThresholdDelaysTheDialogAndDisabledDoesNothing) {
    // The disabled call must leave the count at 0, or the threshold below would be reached one
    // call early.
    GameActivity::requestReview(3, false, "title", "pkg");
    EXPECT_EQ(clearCount(), 0);
    GameActivity::requestReview(3, true, "title", "pkg");
    GameActivity::requestReview(3, true, "title", "pkg");
    EXPECT_EQ(reviewDialogs(), 0);
    // The two enabled calls before this bring the count to 2, under the threshold of 3; this one
    // makes it 3 and shows the dialog.
    GameActivity::requestReview(3, true, "title", "pkg");
    EXPECT_EQ(reviewDialogs(), 1);
    EXPECT_EQ(clearCount(), 3);
}

// A count at the top of int (an edited file, or one from an old device) neither overflows nor
// wraps round below the threshold: the dialog keeps coming.
TEST_F(ReviewRequests, TheCountStopsAtTheTopOfInt) {
    // The first call reaches INT_MAX and the next two stay there; all three are above the
    // threshold of 5, so three dialogs come.
    engine::UserDefault::shared().setIntegerForKey("RequestReview.clearCount", INT_MAX - 1);
    for (int clear = 0; clear < 3; ++clear) GameActivity::requestReview(5, true, "title", "pkg");
    EXPECT_EQ(clearCount(), INT_MAX);
    EXPECT_EQ(reviewDialogs(), 3);
}

TEST_F(ReviewRequests, PostsPassNullExtrasAsEmptyStrings) {
    GameActivity::openTwitterPost("hello world", nullptr);
    EXPECT_NE(
        events.back().find(
            "java com/lumbrovak/gameactivity/GameActivity.openTwitterPost \"hello world\" \"\""),
        std::string::npos)
        << events.back();
}

}  // namespace
