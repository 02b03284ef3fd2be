/*
 * Sets the shared text table and the picture folder for one language. useLanguage starts from the
 * Japanese texts, lays the chosen table over them and records the language that really took
 * effect, which is Japanese whenever the requested code is malformed or its table cannot be read.
 */
#include "game/app/game_language.h"

#include "engine/base/log.h"
#include "engine/data/file_utils.h"
#include "engine/data/string_table.h"

namespace {
std::string g_language;

std::string tablePath(const std::string& code) {
    return engine::FileUtils::shared().fullPathForFilename("text/" + code + ".tsv");
}

// The Japanese texts; the shared table's own when the file cannot be read.
engine::StringTable japaneseTexts() {
    engine::StringTable texts;
    std::string error;
    if (!texts.readFile(tablePath(kGameLanguage), &error)) {
        engine::logWarning("%s; the texts stay as they were", error.c_str());
        // Returns a copy, so when Japanese is wanted the later assignment to the shared table
        // changes nothing.
        return engine::StringTable::shared();
    }
    return texts;
}

void warnOfMissingTexts(const engine::StringTable& base, const engine::StringTable& own,
                        const std::string& code) {
    size_t missing = 0;
    for (const std::string& id : base.ids()) missing += !own.has(id);
    if (missing == 0) return;
    engine::logWarning("the %s table lacks %zu of the game's texts; they are shown in %s",
                       code.c_str(), missing, kGameLanguage);
}
}  // namespace

// "en" and "fil" pass; "e", "EN" and "en-us" do not. Dots and slashes fail too, which keeps the
// path built from a code inside the text folder.
bool isLanguageCode(const std::string& code) {
    if (code.size() < 2 || code.size() > 3) return false;
    for (char c : code) {
        if (c < 'a' || c > 'z') return false;
    }
    return true;
}

bool hasLanguage(const std::string& code) {
    return isLanguageCode(code) && engine::FileUtils::shared().isFileExist(tablePath(code));
}

std::string useLanguage(const std::string& code) {
    engine::StringTable texts = japaneseTexts();
    std::string language = kGameLanguage;
    if (code != kGameLanguage) {
        engine::StringTable own;
        // This message stands when the code is malformed, since readFile is then skipped;
        // otherwise readFile supplies its own.
        std::string error = "'" + code + "' is not a language code";
        if (isLanguageCode(code) && own.readFile(tablePath(code), &error)) {
            warnOfMissingTexts(texts, own, code);
            texts.overlay(own);
            // Changed only after a successful read, so the folder and g_language below never name
            // a language whose texts were not loaded.
            language = code;
        } else {
            engine::logWarning("%s; the game speaks %s", error.c_str(), kGameLanguage);
        }
    }
    engine::StringTable::shared() = texts;
    // The shared pictures are the Japanese ones: Japanese looks in no folder of its own.
    engine::FileUtils::shared().setLanguageFolder(language == kGameLanguage ? "" : language);
    g_language = language;
    return language;
}

const std::string& languageInUse() {
    return g_language;
}
