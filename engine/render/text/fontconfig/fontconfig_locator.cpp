#include "engine/render/text/fontconfig/fontconfig_locator.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>

#include "engine/base/log.h"

namespace engine::text {
namespace {

std::string normalised(const std::string& s) {
    std::string out;
    for (unsigned char c : s) {
        if (c != ' ' && c != '-' && c != '_') out += static_cast<char>(std::tolower(c));
    }
    return out;
}

bool looksLikeFile(const std::string& name) {
    const std::string lower = normalised(name);
    const bool fontSuffix =
        lower.ends_with(".ttf") || lower.ends_with(".otf") || lower.ends_with(".ttc");
    std::error_code ec;
    return fontSuffix && std::filesystem::is_regular_file(name, ec);
}

bool drawsJapanese(FcPattern* font) {
    FcCharSet* charset = nullptr;
    if (FcPatternGetCharSet(font, FC_CHARSET, 0, &charset) != FcResultMatch) return false;
    // Hiragana, katakana and a common kanji.
    return FcCharSetHasChar(charset, 0x3042) && FcCharSetHasChar(charset, 0x30A2) &&
           FcCharSetHasChar(charset, 0x52C7);
}

bool hasFamily(FcPattern* font, const std::string& family) {
    const std::string wanted = normalised(family);
    FcChar8* value = nullptr;
    for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &value) == FcResultMatch; ++i) {
        if (normalised(reinterpret_cast<const char*>(value)) == wanted) return true;
    }
    if (FcPatternGetString(font, FC_POSTSCRIPT_NAME, 0, &value) == FcResultMatch &&
        normalised(reinterpret_cast<const char*>(value)) == wanted)
        return true;
    return false;
}

enum class Need { ExactFamily, Japanese, Anything };

std::optional<FontFace> match(const std::string& family, bool bold, Need need) {
    FcPattern* pattern = FcPatternCreate();
    if (!family.empty())
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    if (need == Need::Japanese)
        FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>("ja"));
    if (bold) FcPatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_BOLD);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* font = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!font) return std::nullopt;

    std::optional<FontFace> face;
    FcChar8* file = nullptr;
    const bool acceptable =
        (need == Need::Anything) ||
        (drawsJapanese(font) && (need != Need::ExactFamily || hasFamily(font, family)));
    if (acceptable && FcPatternGetString(font, FC_FILE, 0, &file) == FcResultMatch) {
        face = FontFace{};
        face->path = reinterpret_cast<const char*>(file);
        FcPatternGetInteger(font, FC_INDEX, 0, &face->index);
        int weight = FC_WEIGHT_REGULAR;
        FcPatternGetInteger(font, FC_WEIGHT, 0, &weight);
        // Fontconfig's synthetic-bold rule marks a light face it promotes to bold.
        FcBool embolden = FcFalse;
        FcPatternGetBool(font, FC_EMBOLDEN, 0, &embolden);
        face->syntheticBold = bold && (weight < FC_WEIGHT_BOLD || embolden);
    }
    FcPatternDestroy(font);
    return face;
}

}  // namespace

FontconfigLocator::~FontconfigLocator() {
    if (startedFontconfig_) FcFini();
}

FontFace FontconfigLocator::locate(const std::string& name) {
    for (const auto& [key, face] : cache_) {
        if (key == name) return face;
    }
    FontFace face = lookUp(name);
    cache_.emplace_back(name, face);
    return face;
}

FontFace FontconfigLocator::lookUp(const std::string& name) {
    const bool bold = fontNameAsksForBold(name);
    if (looksLikeFile(name)) return FontFace{name, 0, bold};
    startedFontconfig_ = true;
    if (!FcInit()) {
        logWarning("fontconfig cannot start; labels stay empty");
        return {};
    }
    if (!name.empty()) {
        if (auto face = match(name, bold, Need::ExactFamily)) return *face;
        const std::string base = name.substr(0, name.find('-'));
        if (base != name) {
            if (auto face = match(base, bold, Need::ExactFamily)) return *face;
        }
    }
    if (auto face = match(kDefaultFamily, bold, Need::ExactFamily)) return *face;
    if (auto face = match("", bold, Need::Japanese)) return *face;
    if (!warnedNoJapanese_) {
        warnedNoJapanese_ = true;
        logWarning(
            "no font with Japanese glyphs found (install fonts-ipaexfont-gothic); "
            "Japanese text will show as boxes");
    }
    if (auto face = match("sans-serif", bold, Need::Anything)) return *face;
    return {};
}

}  // namespace engine::text
