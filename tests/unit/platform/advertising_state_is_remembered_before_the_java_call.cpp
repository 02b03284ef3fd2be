/*
 * Checks that the static flags of AdvertisingController follow its calls, and that title splashes
 * are spaced by the skip count. The tests read the flags directly and find the outgoing Java calls
 * as text in events. SetUp resets the static state before each test, so no flag or request count
 * carries over from the one before.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/platform/advertising_controller.h"
#include "support/advertising_reset.h"
#include "support/engine_fixture.h"

namespace {

class Advertising : public milkatos::test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        milkatos::test::resetAdvertisingState();
        captureEvents();
    }
    // Counts over the whole capture, so one request is judged by comparing the count before and
    // after it.
    int splashes() const {
        int n = 0;
        for (const std::string& e : events) {
            if (e.find("AdvertisingActivity.showSplashAd") != std::string::npos) ++n;
        }
        return n;
    }
};

TEST_F(Advertising, ResultWebViewStandbyFollowsLoadAndHide) {
    AdvertisingController::loadResultWebViewAd();
    EXPECT_TRUE(AdvertisingController::_resultWebViewAdStandby);
    AdvertisingController::showResultWebViewAd(true);
    EXPECT_TRUE(AdvertisingController::_resultWebViewAdStandby);
    // Hiding drops standby along with the shown flag, while showing leaves standby set.
    AdvertisingController::showResultWebViewAd(false);
    EXPECT_FALSE(AdvertisingController::_resultWebViewAdStandby);
    EXPECT_FALSE(AdvertisingController::_showResultWebViewAdState);
}

TEST_F(Advertising, StateChangesWithoutAJavaPart) {
    AdvertisingController::showHouseAd(true);
    AdvertisingController::showTitleIconAd(true);
    AdvertisingController::showResultIconAd(true);
    EXPECT_TRUE(AdvertisingController::_showHouseAdState);
    EXPECT_TRUE(AdvertisingController::_showTitleIconAdState);
    EXPECT_TRUE(AdvertisingController::_showResultIconAdState);
    EXPECT_NE(
        events.back().find(
            "java com/lumbrovak/advertisingcontroller/AdvertisingActivity.showResultIconAd true"),
        std::string::npos)
        << events.back();
}

TEST_F(Advertising, TitleSplashComesEverySkipCountPlusOneRequests) {
    // With a skip count of 2, request 1 shows, 2 and 3 are skipped and 4 shows again, hence 1, 4,
    // 7.
    AdvertisingController::setTitleSplashAdSkipCount(2);
    std::vector<int> shownOn;
    for (int request = 1; request <= 7; ++request) {
        const int before = splashes();
        AdvertisingController::addTitleSplashAdRequestCount(1);
        AdvertisingController::showTitleSplashAdWithSkip();
        if (splashes() > before) shownOn.push_back(request);
    }
    EXPECT_EQ(shownOn, (std::vector<int>{1, 4, 7}));
}

}  // namespace
