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
    if (path.empty() || !formatPropertyList(*this, text)) return false;
    return writeFileAtomically(path, text);
}

Dictionary::~Dictionary() {
    removeAllObjects();
}

std::vector<Dictionary::Entry>::iterator Dictionary::find(const std::string& key) {
    auto it = entries_.begin();
    while (it != entries_.end() && it->first != key) ++it;
    return it;
}

Ref* Dictionary::objectForKey(const std::string& key) const {
    for (const Entry& entry : entries_) {
        if (entry.first == key) return entry.second;
    }
    return nullptr;
}

void Dictionary::setObject(Ref* object, const std::string& key) {
    if (!object) return;
    object->retain();
    const auto it = find(key);
    if (it == entries_.end()) {
        entries_.emplace_back(key, object);
        return;
    }
    Ref* replaced = it->second;
    it->second = object;
    replaced->release();
}

void Dictionary::removeObjectForKey(const std::string& key) {
    const auto it = find(key);
    if (it == entries_.end()) return;
    Ref* removed = it->second;
    entries_.erase(it);
    removed->release();
}

void Dictionary::removeAllObjects() {
    // A released object's destructor may reach back into this dictionary; let it find it empty.
    std::vector<Entry> removed;
    removed.swap(entries_);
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
