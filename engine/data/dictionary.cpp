/*
 * Keeps retained objects in a vector that holds their order, with a hash index from each key to
 * its position. Every change must leave the two in step, so that the index entry for the key at
 * position i is i. Reading and writing files goes through the property-list functions, with the
 * whole text built in memory in between.
 */
#include "engine/data/dictionary.h"

#include "engine/data/atomic_file_write.h"
#include "engine/data/deep_copy.h"
#include "engine/data/file_utils.h"
#include "engine/data/property_list.h"

namespace engine {

Dictionary* Dictionary::create() {
    return engine::create<Dictionary>();
}

Dictionary* Dictionary::createWithContentsOfFile(const std::string& path) {
    std::string text;
    if (!FileUtils::shared().getFileText(path, text)) return create();
    Dictionary* dict = parsePropertyList(text);
    return dict ? dict : create();
}

bool Dictionary::writeToFile(const std::string& path) const {
    std::string text;
    // Formatting finishes before the file is touched, so a refused dictionary never reaches the
    // disk.
    if (path.empty() || !formatPropertyList(*this, text)) return false;
    return writeFileAtomically(path, text);
}

Dictionary::~Dictionary() {
    removeAllObjects();
}

Ref* Dictionary::objectForKey(const std::string& key) const {
    const auto at = index_.find(key);
    return at == index_.end() ? nullptr : entries_[at->second].second;
}

void Dictionary::setObject(Ref* object, const std::string& key) {
    if (!object) return;
    // Retained before the old object is released, so setting the object a key already holds cannot
    // drop its last reference.
    object->retain();
    const auto [at, added] = index_.try_emplace(key, entries_.size());
    if (added) {
        entries_.emplace_back(key, object);
        return;
    }
    Ref* replaced = entries_[at->second].second;
    entries_[at->second].second = object;
    // Released last, when the entry already points at the new object, in case a destructor looks
    // back in here.
    replaced->release();
}

void Dictionary::removeObjectForKey(const std::string& key) {
    const auto at = index_.find(key);
    if (at == index_.end()) return;
    const size_t place = at->second;
    Ref* removed = entries_[place].second;
    index_.erase(at);
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(place));
    // The entries behind the gap moved up by one: removing position 1 of 4 renumbers positions 1
    // and 2.
    for (size_t i = place; i < entries_.size(); ++i) index_[entries_[i].first] = i;
    removed->release();
}

void Dictionary::removeAllObjects() {
    // A released object's destructor may reach back into this dictionary; let it find it empty.
    std::vector<Entry> removed;
    removed.swap(entries_);
    index_.clear();
    for (Entry& entry : removed) entry.second->release();
}

std::vector<std::string> Dictionary::allKeys() const {
    std::vector<std::string> keys;
    keys.reserve(entries_.size());
    for (const Entry& entry : entries_) keys.push_back(entry.first);
    return keys;
}

Dictionary* Dictionary::deepCopy() const {
    return static_cast<Dictionary*>(deepCopyObject(const_cast<Dictionary*>(this)));
}

}  // namespace engine
