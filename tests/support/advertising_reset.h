/*
 * Puts the static advertising flags and counters of `AdvertisingController` back to false and
 * zero; being static, they outlive a fixture and would otherwise carry one test's state into the
 * next.
 */
#pragma once

#include "game/platform/advertising_controller.h"

namespace milkatos::test {

// Every remembered advertising state as the program starts with it.
inline void resetAdvertisingState() {
    AdvertisingController::_showHouseAdState = false;
    AdvertisingController::_showResultWebViewAdState = false;
    AdvertisingController::_resultWebViewAdStandby = false;
    AdvertisingController::_showTitleIconAdState = false;
    AdvertisingController::_showResultIconAdState = false;
    AdvertisingController::_splashAdShown = false;
    AdvertisingController::_titleSplashRequestCount = 0;
    AdvertisingController::_titleSplashAdSkipCount = 0;
}

}  // namespace milkatos::test
