/*
 * Forwards advertising requests to static methods of one Java class and stores the requested
 * visibility in a static flag before the call. Requests carrying a bool share one helper; the
 * others call the bridge directly. The title splash is rationed by a counter that callers lower
 * before they ask.
 */
#include "game/platform/advertising_controller.h"

#include "game/platform/java_bridge.h"
#include "game/platform/screen_setting.h"

namespace {
constexpr const char* kClass = "com/lumbrovak/advertisingcontroller/AdvertisingActivity";

void showKind(const char* method, bool show) {
    JavaBridge::callVoid(kClass, method, "(Z)V", {JavaArg::boolean(show)});
}
}  // namespace

bool AdvertisingController::_showHouseAdState = false;
bool AdvertisingController::_showResultWebViewAdState = false;
bool AdvertisingController::_resultWebViewAdStandby = false;
bool AdvertisingController::_showTitleIconAdState = false;
bool AdvertisingController::_showResultIconAdState = false;
int AdvertisingController::_titleSplashRequestCount = 0;
int AdvertisingController::_titleSplashAdSkipCount = 0;
bool AdvertisingController::_splashAdShown = false;

void AdvertisingController::start(float offsetY) {
    // The metrics must be written before the Java views start, because those views place
    // themselves by them.
    ScreenSetting::setup(offsetY);
    JavaBridge::callVoid(kClass, "start", "()V");
}

void AdvertisingController::showHouseAd(bool show) {
    _showHouseAdState = show;
    showKind("showHouseAd", show);
}

void AdvertisingController::showResultWebViewAd(bool show) {
    _showResultWebViewAdState = show;
    // Hiding ends the standby that loadResultWebViewAd began; showing leaves it as it is.
    if (!show) _resultWebViewAdStandby = false;
    showKind("showResultWebViewAd", show);
}

void AdvertisingController::loadResultWebViewAd() {
    _resultWebViewAdStandby = true;
    JavaBridge::callVoid(kClass, "loadResultWebViewAd", "()V");
}

void AdvertisingController::showTitleIconAd(bool show) {
    _showTitleIconAdState = show;
    showKind("showTitleIconAd", show);
}

void AdvertisingController::showResultIconAd(bool show) {
    _showResultIconAdState = show;
    showKind("showResultIconAd", show);
}

void AdvertisingController::showWallAd() {
    JavaBridge::callVoid(kClass, "showWallAd", "()V");
}
void AdvertisingController::showSplashAd() {
    JavaBridge::callVoid(kClass, "showSplashAd", "()V");
}
void AdvertisingController::showExitSplashAd() {
    JavaBridge::callVoid(kClass, "showExitSplashAd", "()V");
}

void AdvertisingController::showTitleSplashAdWithSkip() {
    // Only a counter below zero shows the splash. With a skip count of 2 and one request added
    // before each call, it goes from 0 to -1 and shows, is reset to 2, then reads 1, 0 and -1, so
    // the third call after the first splash shows again.
    if (_titleSplashRequestCount >= 0) return;
    _titleSplashRequestCount = _titleSplashAdSkipCount;
    showSplashAd();
}
