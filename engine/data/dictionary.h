#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/ref.h"

namespace engine {

// Retained objects by string key, kept in the order the keys were first set.
class Dictionary : public Ref {
  public:
    using Entry = std::pair<std::string, Ref*>;

    static Dictionary* create();
    // Reads an XML property list (plist 1.0) whose top is a dict, from `path` exactly as given.
    // Never null: a missing, unreadable, malformed or unexpected file gives an empty dictionary.
    static Dictionary* createWithContentsOfFile(const std::string& path);
    // Replaces the file with the dictionary as an XML property list (writeFileAtomically). False,
    // the file untouched, when it cannot be written or the dictionary holds something a property
    // list cannot (an object of another kind, or nesting deeper than kMaxNestingDepth).
    bool writeToFile(const std::string& path) const;

    bool init() { return true; }
    ~Dictionary() override;

    // Null when the key is absent.
    Ref* objectForKey(const std::string& key) const;
    // The object when it is a T, else null: for values read from files, whose kinds are not
    // guaranteed.
    template <class T>
    T* objectForKeyAs(const std::string& key) const {
        return dynamic_cast<T*>(objectForKey(key));
    }
    // Retains `object`, and releases the one it replaces; a replaced key keeps its place in the
    // order. Null is ignored.
    void setObject(Ref* object, const std::string& key);
    // Linear in the number of keys after it.
    void removeObjectForKey(const std::string& key);
    void removeAllObjects();

    size_t count() const { return entries_.size(); }
    // In the order the keys were first set.
    std::vector<std::string> allKeys() const;
    // For range-for; do not change the dictionary while walking it.
    const std::vector<Entry>& entries() const { return entries_; }

    // An autoreleased copy in which nested arrays, dictionaries and strings are duplicated.
    Dictionary* deepCopy() const;

  private:
    // The entries keep the order; the index finds a key's place in them, so that a file of many
    // keys (a user-defaults file of anyone's making) reads in linear time.
    std::vector<Entry> entries_;
    std::unordered_map<std::string, size_t> index_;
};

}  // namespace engine
