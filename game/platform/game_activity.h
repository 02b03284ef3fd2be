#pragma once

class GameActivityDelegate {
  public:
    virtual ~GameActivityDelegate() = default;
    virtual void gameActivityLINEAvailableChanged(bool available) = 0;
};

// The operating system's services, reached through the Java part.
class GameActivity {
  public:
    static void openHouseAppList();
    static void openURL(const char* url);
    // A null `extra` is passed as "".
    static void openTwitterPost(const char* text, const char* extra);
    static void openLINEPost(const char* text, const char* extra);
    static void openFacebookPost(const char* text, const char* extra);
    // Counts a review opportunity and, from `threshold` on, asks for a review; nothing once the
    // player has reviewed or declined for good. `package` is not passed on.
    static void requestReview(int threshold, bool enabled, const char* title, const char* package);
    static void requestReviewWithEvent(const char* title, const char* package, const char* event);

    // Fixed answers of this platform.
    static bool testTwitterAvailable() { return true; }
    static bool testLINEAvailable() { return true; }
    static bool testFacebookAvailable() { return false; }

    static void setDelegate(GameActivityDelegate* delegate) { _delegate = delegate; }
    static GameActivityDelegate* getDelegate() { return _delegate; }
    static void checkLINEAvailableChange();

    static constexpr const char* kClassName = "com/lumbrovak/gameactivity/GameActivity";

  private:
    static GameActivityDelegate* _delegate;
};

class NetworkReachability {
  public:
    // The Java part alerts the player itself; true when the network is reachable.
    static bool checkReachabilityAndAlert();
};

class ProgressHUD {
  public:
    static void show();
    static void hide();
};

class Toast {
  public:
    static void makeText(const char* text);
};

class GameAnalitics {
  public:
    static void logEvent(const char* name);
};
