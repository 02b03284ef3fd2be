/*
 * Holds the player's items in a working and a committed copy and keeps the committed one in a
 * signed file. addItem and removeItem touch only the working copy; commit carries it over and
 * rollback undoes it. _save writes the committed copy, using a version count and the remembered
 * file content to avoid needless writes. setInstanceMode swaps in empty copies for a run and
 * brings the normal inventory back afterwards.
 */
#include "game/persistence/inventory.h"

#include "engine/base/event_log.h"
#include "engine/base/log.h"
#include "engine/data/array.h"
#include "engine/data/file_utils.h"
#include "engine/data/notification_center.h"
#include "engine/data/property_list.h"
#include "engine/data/string.h"
#include "game/persistence/signed_file_write.h"

using engine::Array;
using engine::Dictionary;
using engine::String;

Inventory* Inventory::_inventory = nullptr;

namespace {

engine::Array* itemsOf(const Dictionary* dict) {
    return dict->objectForKeyAs<Array>(Inventory::kItemKey);
}

// The file's dictionary as the inventory's shape: "item" must be an array, of which only the
// strings count; anything else is an empty inventory.
Dictionary* inventoryShapeOf(const Dictionary* fromFile) {
    Dictionary* dict = Dictionary::create();
    const Array* stored = itemsOf(fromFile);
    // A dictionary without the "item" key is a valid empty inventory; addItem creates the array
    // when it is first needed.
    if (!stored) return dict;
    Array* items = Array::createWithCapacity(Inventory::kItemCapacity);
    for (engine::Ref* entry : stored->objects()) {
        if (auto* id = dynamic_cast<String*>(entry))
            items->addObject(String::create(id->getString()));
    }
    dict->setObject(items, Inventory::kItemKey);
    return dict;
}

// "inventory saved ID..." in the event log, for every write of the file.
void logSavedItems(const Dictionary* dict) {
    if (!engine::EventLog::isOn()) return;
    std::string line = "inventory saved";
    if (const Array* items = itemsOf(dict)) {
        for (const engine::Ref* entry : items->objects()) {
            if (const auto* id = dynamic_cast<const String*>(entry)) {
                line += ' ';
                line += engine::EventLog::quote(id->getString());
            }
        }
    }
    engine::EventLog::write(line);
}

void postUpdate() {
    engine::NotificationCenter::shared().postNotification(Inventory::kUpdateNotification);
}

int idOf(const engine::Ref* entry) {
    const auto* id = dynamic_cast<const String*>(entry);
    // An entry that is not a string counts as item 0, the id that commit throws away.
    return id ? id->intValue() : 0;
}

}  // namespace

Inventory* Inventory::sharedInstance() {
    if (!_inventory) {
        _inventory = new Inventory();
        _inventory->load();
    }
    return _inventory;
}

void Inventory::purge() {
    // Pointers from earlier sharedInstance calls are dead after this; the next call loads from the
    // file again.
    delete _inventory;
    _inventory = nullptr;
}

std::string Inventory::dataPath() const {
    return engine::FileUtils::shared().getWritablePath();
}

std::string Inventory::inventoryFilePath() const {
    return dataPath() + "/" + kFileName;
}

std::string Inventory::signatureFilePath() const {
    // The dot gives ".inventory.xml", a hidden file beside the data file.
    return dataPath() + "/." + kFileName;
}

std::vector<std::string> Inventory::filePaths() const {
    return {inventoryFilePath(), signatureFilePath()};
}

void Inventory::load() {
    committed_ = nullptr;
    // The new version no longer equals savedCommitted_, so the next _save compares content instead
    // of trusting an older save.
    ++committedVersion_;
    onDisk_.forget();
    std::string text;
    // The order matters: the pair is recovered and checked first, and the text is read only if
    // that succeeds.
    if (hasFolder() && recoverSignedFile(inventoryFilePath(), signatureFilePath()) &&
        engine::FileUtils::shared().getFileText(inventoryFilePath(), text)) {
        if (const Dictionary* read = engine::parsePropertyList(text))
            committed_ = inventoryShapeOf(read);
        // Comes after parsing because the text is moved away. It is remembered even if it did not
        // parse, since it is still what the file holds.
        onDisk_.remember(std::move(text), filePaths());
    }
    if (!committed_) committed_ = Dictionary::create();
    // A deep copy, so that changes during a stage cannot reach the committed items.
    working_ = committed_->deepCopy();
}

void Inventory::save() {
    if (!instanceMode_) _save();
}

bool Inventory::hasFolder() const {
    return engine::FileUtils::shared().hasWritablePath();
}

bool Inventory::_save() {
    // The cheapest way out: same committed version and untouched files, so nothing is even
    // formatted.
    if (hasFolder() && savedCommitted_ == committedVersion_ && onDisk_.unchanged(filePaths())) {
        unsaved_ = false;
        return true;
    }
    std::string text;
    if (!engine::formatPropertyList(*committed_, text)) return false;
    // Going to the background saves every time; only a change (or a file changed by someone
    // else) is worth the write and its syncs.
    if (hasFolder() && onDisk_.holds(text, filePaths())) {
        // A new version can hold the same items, as after a commit without changes. Noting it lets
        // the next call leave by the first check.
        savedCommitted_ = committedVersion_;
        unsaved_ = false;
        return true;
    }
    if (hasFolder() && writeSignedFile(inventoryFilePath(), signatureFilePath(), text)) {
        logSavedItems(committed_);
        onDisk_.remember(std::move(text), filePaths());
        savedCommitted_ = committedVersion_;
        unsaved_ = false;
        return true;
    }
    // After a refused write the files' content is no longer taken as known, so the next save tries
    // again.
    onDisk_.forget();
    if (!unsaved_ && !hasFolder()) {
        engine::logWarning(
            "there is no save folder; the items are kept in memory until one is given");
    } else if (!unsaved_) {
        engine::logWarning(
            "the inventory file %s could not be written; the items are kept in memory until a "
            "save succeeds",
            inventoryFilePath().c_str());
    }
    // Keeps later failures quiet until a save succeeds and clears the flag.
    unsaved_ = true;
    return false;
}

int Inventory::getItem(int index) const {
    const Array* items = itemsOf(working_);
    if (!items || index < 0 || static_cast<size_t>(index) >= items->count()) return -1;
    return idOf(items->objectAtIndex(static_cast<size_t>(index)));
}

void Inventory::addItem(int id) {
    Array* items = itemsOf(working_);
    if (items) {
        for (const engine::Ref* entry : items->objects()) {
            // Compared as numbers; an item already held returns without a notification.
            if (idOf(entry) == id) return;
        }
    } else {
        items = Array::createWithCapacity(kItemCapacity);
        working_->setObject(items, kItemKey);
    }
    items->addObject(String::createWithFormat("%d", id));
    postUpdate();
}

void Inventory::removeItem(int index) {
    Array* items = itemsOf(working_);
    if (!items || index < 0 || static_cast<size_t>(index) >= items->count()) return;
    items->removeObjectAtIndex(static_cast<size_t>(index));
    postUpdate();
}

void Inventory::commit() {
    committed_ = nullptr;
    ++committedVersion_;
    if (Array* items = itemsOf(working_)) {
        // Runs backwards because a removal shifts only the entries behind it: from 0, 3, 0 it
        // drops index 2, keeps 3, then drops index 0.
        for (size_t i = items->count(); i-- > 0;) {
            if (idOf(items->objectAtIndex(i)) == 0) items->removeObjectAtIndex(i);
        }
    }
    committed_ = working_->deepCopy();
}

void Inventory::rollback() {
    working_ = committed_->deepCopy();
}

void Inventory::setInstanceMode(bool on) {
    if (on) {
        // Only the switch from off to on saves; when already on, committed_ belongs to the run and
        // must not reach the file. _save is called for its result: if refused, memory has the only
        // current copy, so it is kept aside.
        if (!instanceMode_ && !_save()) refusedNormal_ = committed_;
        committed_ = Dictionary::create();
        ++committedVersion_;
        working_ = Dictionary::create();
    } else if (instanceMode_ && refusedNormal_) {
        committed_ = refusedNormal_;
        // Counts as a new version, so the next save tries again to write the items that were
        // refused.
        ++committedVersion_;
        refusedNormal_ = nullptr;
        working_ = committed_->deepCopy();
    } else if (instanceMode_) {
        load();
    }
    // Set last, because the branches above and load's caller depend on the previous mode.
    instanceMode_ = on;
}
