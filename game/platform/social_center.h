#pragma once

// Which sharing services this platform offers, and posting to them.
class SocialCenter {
  public:
    // Each posts its "my_socialcenter_event_*_available" notification at once, with a boolean.
    static void askTwitterAvailable();
    static void askFacebookAvailable();
    static void askLINEAvailable();
    // A null `extra` is passed as "".
    static void openTwitterPost(const char* text, const char* extra);
    static void openFacebookPost(const char* text, const char* extra);
    static void openLINEPost(const char* text, const char* extra);
};
