#pragma once

#include <functional>
#include <string>
#include <vector>

namespace desktop {

// What the desktop does for the calls a phone's Java part would take: the share buttons open
// the service's web page with the share text, an address is opened as it is, and the ranking
// and the maker's other apps (the title's button and the stage's wall of games), which only the
// phone has, get a short note saying so. Every other call (banners, review prompts, news) is
// left alone: the phone shows those on its own, unasked.
class DesktopServices {
  public:
    using Open = std::function<void(const std::string& address)>;
    using Note = std::function<void(const std::string& text)>;
    DesktopServices(Open open, Note note) : open_(std::move(open)), note_(std::move(note)) {}

    // `texts` are the call's string arguments in order.
    void call(const std::string& className, const std::string& method,
              const std::vector<std::string>& texts);

    static constexpr const char* kRankingNote =
        "ランキングはスマートフォン版で見られます\n(the ranking is on the phone)";
    static constexpr const char* kMoreAppsNote =
        "ほかのアプリはスマートフォン版で見られます\n(more apps: on the phone)";
    static constexpr const char* kShareNote =
        "このシェアはスマートフォン版でできます\n(this share is on the phone)";

  private:
    Open open_;
    Note note_;
};

}  // namespace desktop
