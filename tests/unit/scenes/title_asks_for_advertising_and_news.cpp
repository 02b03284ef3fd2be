/*
 * Follows what the title switches on and off in AdvertisingController and NewsCenter as it comes
 * and goes. The icon news is asked for on entering, but the advertisements and the delegate wait
 * for the end of the fade. Leaving undoes this in two steps, and the badge is added or removed as
 * news is posted in between.
 */
#include <gtest/gtest.h>

#include "engine/data/bool.h"
#include "game/platform/news_center.h"
#include "unit/scenes/title_screen.h"

namespace {

using TitleServices = TitleTest;

TEST_F(TitleServices, EnteringAsksForNewsThenTheFadeEndShowsTheAdvertisements) {
    captureEvents();
    TitleLayer* title = fadeInTitle();
    EXPECT_EQ(logged("NewsCenter.askNewAppIcon"), 1);
    EXPECT_FALSE(AdvertisingController::_showHouseAdState);
    EXPECT_FALSE(AdvertisingController::_showTitleIconAdState);
    EXPECT_EQ(NewsCenter::getDelegate(), nullptr);
    finishFade();
    EXPECT_TRUE(AdvertisingController::_showHouseAdState);
    EXPECT_TRUE(AdvertisingController::_showTitleIconAdState);
    EXPECT_EQ(NewsCenter::getDelegate(), title);
    EXPECT_EQ(logged("NewsCenter.askNewAppAlert"), 1);
    EXPECT_TRUE(title->newsCenterAllowOpenDialog());
}

TEST_F(TitleServices, LeavingHidesTheAdvertisementsAndLetsGoOfTheNews) {
    openTitle();
    tap(kPlay.x, kPlay.y);
    // One frame into the leaving fade the icon advertisement and the delegate are already gone,
    // while the house advertisement stays until the fade has finished.
    frames(1);
    EXPECT_FALSE(AdvertisingController::_showTitleIconAdState);
    EXPECT_EQ(NewsCenter::getDelegate(), nullptr);
    EXPECT_TRUE(AdvertisingController::_showHouseAdState);
    finishFade();
    EXPECT_FALSE(AdvertisingController::_showHouseAdState);
}

TEST_F(TitleServices, TheNewAppBadgeFollowsTheNews) {
    TitleLayer* title = openTitle();
    EXPECT_EQ(title->getNewAppBadge(), nullptr);
    NewsCenter::postNewsNewAppIcon(true);
    engine::Sprite* badge = title->getNewAppBadge();
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->getParent(), title);
    EXPECT_FLOAT_EQ(badge->getPositionX(), 350);
    EXPECT_FLOAT_EQ(badge->getPositionY(), 224);
    EXPECT_FLOAT_EQ(badge->getAnchorPoint().y, 1);
    // Posting the same news again must keep the existing sprite and not stack a second one on it.
    NewsCenter::postNewsNewAppIcon(true);
    EXPECT_EQ(title->getNewAppBadge(), badge);
    NewsCenter::postNewsNewAppIcon(false);
    EXPECT_EQ(title->getNewAppBadge(), nullptr);
}

TEST_F(TitleServices, ALeftTitleNoLongerHearsTheNews) {
    TitleLayer* title = openTitle();
    // Keeps the layer alive after its scene is replaced, so that the badge can still be read
    // below. The release at the end balances it.
    title->retain();
    tap(kPlay.x, kPlay.y);
    finishFade();
    NewsCenter::postNewsNewAppIcon(true);
    EXPECT_EQ(title->getNewAppBadge(), nullptr);
    title->release();
}

}  // namespace
