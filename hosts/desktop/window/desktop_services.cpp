/*
 * Sorts calls by method name alone and answers each with a note or an opened address; an unknown
 * name falls through and does nothing.
 */
#include "hosts/desktop/window/desktop_services.h"

#include "engine/data/string_table.h"
#include "hosts/desktop/window/share_address.h"

namespace desktop {

void DesktopServices::call(const std::string&, const std::string& method,
                           const std::vector<std::string>& texts) {
    if (method == "showLeaderboard" || method == "showAchievements") {
        note_(engine::StringTable::shared().get(kRankingNote));
        return;
    }
    if (method == "openHouseAppList" || method == "showWallAd") {
        note_(engine::StringTable::shared().get(kMoreAppsNote));
        return;
    }
    if (method == "openURL") {
        const std::string address = texts.empty() ? "" : texts[0];
        // rfind with position 0 matches only at the start. An address with another scheme, or
        // none, is dropped without a note.
        if (address.rfind("https://", 0) == 0 || address.rfind("http://", 0) == 0) open_(address);
        return;
    }
    if (method == "openTwitterPost" || method == "openLINEPost" || method == "openFacebookPost") {
        std::string text = texts.empty() ? "" : texts[0];
        // "Score 10" and a link become one text with a space between; shareAddress looks for the
        // link in it.
        if (texts.size() > 1 && !texts[1].empty()) text += " " + texts[1];
        if (const auto address = shareAddress(method, text)) {
            open_(*address);
        } else {
            // Reached when a Facebook text holds no https link.
            note_(engine::StringTable::shared().get(kShareNote));
        }
    }
}

}  // namespace desktop
