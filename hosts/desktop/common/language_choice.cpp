/*
 * Picks a language code. A non-empty request is returned as it stands; otherwise the system locale
 * is cut to its lowercase language part and tested against what the game has.
 */
#include "hosts/desktop/common/language_choice.h"

#include <cstdlib>

#include "game/app/game_language.h"

namespace desktop {
namespace {

constexpr const char* kOtherwise = "en";

// "ja_JP.UTF-8", "ja.eucJP", "de_DE@euro" and "fr" name their language before any of _ . @.
std::string languageOfLocale(const std::string& locale) {
    std::string code = locale.substr(0, locale.find_first_of("_.@"));
    for (char& c : code) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return code;
}

std::string systemLocale(const EnvironmentLookup& environment) {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = environment(name);
        if (value && *value) return value;
    }
    return "";
}

}  // namespace

std::string chooseLanguage(const std::string& asked, const EnvironmentLookup& environment) {
    if (!asked.empty()) return asked;
    const std::string code = languageOfLocale(systemLocale(environment));
    // The game's own language needs no table, and English skips the test because the fallback
    // returns it anyway. An empty locale gives an empty code, which takes this same path.
    if (code == kGameLanguage || (code != kOtherwise && hasLanguage(code))) return code;
    return kOtherwise;
}

std::string chooseLanguage(const std::string& asked) {
    return chooseLanguage(asked, [](const char* name) { return std::getenv(name); });
}

}  // namespace desktop
