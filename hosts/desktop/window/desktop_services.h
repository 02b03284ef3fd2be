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

    // The ids of the notes' texts in the game's language (engine::StringTable::shared()).
    static constexpr const char* kRankingNote = "window.note.ranking";
    static constexpr const char* kMoreAppsNote = "window.note.more_apps";
    static constexpr const char* kShareNote = "window.note.share";

  private:
    Open open_;
    Note note_;
};

}  // namespace desktop
