/*
 * Keeps settings in memory and writes them out as a property list on flush. Getters, setters and
 * flush() reach the dictionary through values(), which loads it on first use or when the writable
 * path differs from the one last loaded. changed_ marks sets since then or since the last flush
 * that succeeded, and onDisk_ remembers the text the file is known to hold; flush() uses both to
 * skip needless writes.
 */
#include "engine/data/user_default.h"

#include "engine/base/log.h"
#include "engine/data/atomic_file_write.h"
#include "engine/data/bool.h"
#include "engine/data/file_utils.h"
#include "engine/data/integer.h"
#include "engine/data/property_list.h"
#include "engine/data/string.h"

namespace engine {

UserDefault& UserDefault::shared() {
    static UserDefault store;
    return store;
}

std::string UserDefault::filePath() {
    const FileUtils& files = FileUtils::shared();
    return files.hasWritablePath() ? files.getWritablePath() + "UserDefault.xml" : std::string();
}

Dictionary& UserDefault::values() {
    // Worked out at each call, so a new folder is noticed here; loading then replaces the values
    // in memory, unflushed sets included.
    const std::string path = filePath();
    if (!values_ || path != loadedFrom_) load(path);
    return *values_;
}

void UserDefault::load(const std::string& path) {
    loadedFrom_ = path;
    // In place before the early returns, so values() has a dictionary to return even without a
    // path or a readable file.
    values_ = engine::create<Dictionary>();
    changed_ = false;
    onDisk_.forget();
    if (path.empty()) return;
    // What a flush killed before its rename left behind.
    for (const std::string& staged : stagedFilesFor(path)) discardStagedFile(staged);
    FileUtils& files = FileUtils::shared();
    if (!files.isFileExist(path)) {
        // No file holds no values: nothing to write until one is set.
        std::string none;
        if (formatPropertyList(*values_, none)) onDisk_.remember(std::move(none), {path});
        return;
    }
    std::string text;
    std::string error;
    Dictionary* read = nullptr;
    if (!files.getFileText(path, text, kMaxFileSize)) {
        // The limit, 1 << 20 bytes, shifted right by 10 reads as 1024 KiB.
        error =
            "it cannot be read, or holds more than " + std::to_string(kMaxFileSize >> 10) + " KiB";
    } else {
        read = parsePropertyList(text, &error);
    }
    if (!read) {
        logWarning("%s is not a readable settings file (%s); starting with no settings",
                   path.c_str(), error.c_str());
        return;
    }
    values_ = read;
    onDisk_.remember(std::move(text), {path});
}

void UserDefault::store(const std::string& key, Ref* value) {
    // values() has to come first: it may load, and load() clears changed_, which would lose the
    // mark of this set.
    values().setObject(value, key);
    changed_ = true;
}

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) {
    const Bool* value = values().objectForKeyAs<Bool>(key);
    return value ? value->getValue() : defaultValue;
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) {
    const Integer* value = values().objectForKeyAs<Integer>(key);
    return value ? value->intValue() : defaultValue;
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& defaultValue) {
    const String* value = values().objectForKeyAs<String>(key);
    return value ? value->getString() : defaultValue;
}

void UserDefault::setBoolForKey(const std::string& key, bool value) {
    store(key, Bool::create(value));
}

void UserDefault::setIntegerForKey(const std::string& key, int value) {
    store(key, Integer::create(value));
}

void UserDefault::setStringForKey(const std::string& key, const std::string& value) {
    store(key, String::create(value));
}

bool UserDefault::flush() {
    const Dictionary& current = values();
    if (!changed_ && onDisk_.unchanged({loadedFrom_})) return true;
    std::string text;
    if (!formatPropertyList(current, text)) return false;
    if (loadedFrom_.empty()) {
        if (current.count() == 0) return true;
        logWarning("there is no save folder; the settings are kept in memory until one is given");
        return false;
    }
    // Going to the background flushes every time; only a change (or a file changed by someone
    // else) is worth the write and its syncs.
    if (onDisk_.holds(text, {loadedFrom_})) {
        // Storing true over a stored true sets changed_ yet formats to the same text, so it ends
        // here without a write.
        changed_ = false;
        return true;
    }
    if (!writeFileAtomically(loadedFrom_, text)) {
        // The file's content no longer counts as known; changed_ is left alone, so unsaved sets
        // stay marked for the next flush.
        onDisk_.forget();
        logWarning("could not write the settings file %s", loadedFrom_.c_str());
        return false;
    }
    onDisk_.remember(std::move(text), {loadedFrom_});
    changed_ = false;
    return true;
}

void UserDefault::reset() {
    // The null makes the next values() load even when the path is empty and so equals the cleared
    // loadedFrom_.
    values_ = nullptr;
    loadedFrom_.clear();
    changed_ = false;
    onDisk_.forget();
}

}  // namespace engine
