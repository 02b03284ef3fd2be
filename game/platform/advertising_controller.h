#pragma once

// Tells the Java part which advertisement to show or hide, and remembers the last requested
// visibility of each kind (stored before the Java call, so it holds even without the Java part).
class AdvertisingController {
  public:
    // Sets up the screen metrics with `offsetY`, then starts the advertising views.
    static void start(float offsetY);
    static void showHouseAd(bool show);
    static void showResultWebViewAd(bool show);
    static void loadResultWebViewAd();
    static void showTitleIconAd(bool show);
    static void showResultIconAd(bool show);
    static void showWallAd();
    static void showSplashAd();
    static void showExitSplashAd();
    static void setBigBanenrHouseAdOnly(bool) {}
    static void setTitleSplashAdSkipCount(int n) { _titleSplashAdSkipCount = n; }
    static void addTitleSplashAdRequestCount(int n) { _titleSplashRequestCount -= n; }
    // A splash on the first request, then once every skip count + 1 requests.
    static void showTitleSplashAdWithSkip();

    static bool _showHouseAdState;
    static bool _showResultWebViewAdState;
    static bool _resultWebViewAdStandby;
    static bool _showTitleIconAdState;
    static bool _showResultIconAdState;
    static int _titleSplashRequestCount;
    static int _titleSplashAdSkipCount;
    static bool _splashAdShown;
};
