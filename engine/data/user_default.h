#pragma once

#include <string>

#include "engine/base/ref.h"
#include "engine/data/dictionary.h"
#include "engine/data/known_content.h"

namespace engine {

// A few unsigned flags, counters and texts kept in "UserDefault.xml" (a property list) in the
// writable folder. The file is read on first use, and again whenever the writable path has
// changed since; sets stay in memory until flush(). Main thread only.
class UserDefault {
  public:
    static UserDefault& shared();

    // A stored value of another kind than asked for counts as absent.
    bool getBoolForKey(const std::string& key, bool defaultValue = false);
    int getIntegerForKey(const std::string& key, int defaultValue = 0);
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = "");

    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setStringForKey(const std::string& key, const std::string& value);

    // Replaces the file with the values (writeFileAtomically: a failed write never leaves half a
    // file). Writes nothing when the file holds them already and nothing has changed it since it
    // was read or written. False, with a warning on stderr, when the file cannot be written; the
    // values then stay in memory for the next flush.
    bool flush();

    // Forgets the values held in memory, unflushed sets included; the next call reads the file.
    void reset();

    // A larger file is no settings file of ours and is read as a corrupt one is: the game keeps
    // a few flags in it, and reading more would only delay the start.
    static constexpr size_t kMaxFileSize = size_t{1} << 20;

    // The file in the current writable folder; empty while there is none (the values then live in
    // memory only).
    static std::string filePath();

  private:
    UserDefault() = default;
    Dictionary& values();
    void load(const std::string& path);
    void store(const std::string& key, Ref* value);

    RefPtr<Dictionary> values_;
    std::string loadedFrom_;
    // What the file holds: read at load, written at each flush; and whether a set came since.
    KnownContent onDisk_;
    bool changed_ = false;
};

}  // namespace engine
