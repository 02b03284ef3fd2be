#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/data/dictionary.h"
#include "engine/data/known_content.h"

// The items the player holds, as two dictionaries of the same shape (key "item": an array of
// decimal id strings in the order received): a working copy the running stage changes, and a
// committed copy that takes it over when a stage is cleared and is the one saved to the signed
// property list "inventory.xml". Instance mode gives a time-attack run an empty inventory that
// is never saved. Main thread.
class Inventory {
  public:
    // Created and loaded on the first call.
    static Inventory* sharedInstance();
    // Drops the shared instance without saving: for tests and the runner.
    static void purge();

    // The writable folder.
    std::string dataPath() const;
    std::string inventoryFilePath() const;
    std::string signatureFilePath() const;

    // The committed copy from the file (empty when its signature fails), and a working copy of it.
    void load();
    // Writes the committed copy and its signature, except in instance mode; nothing when the files
    // hold it already and nothing has changed them since they were read or written (each write
    // logs "inventory saved ID..."). A refused write warns once (until a write succeeds again);
    // the committed copy stays in memory for the next one.
    void save();
    bool _save();

    // The item id at `index` of the working copy; -1 outside it.
    int getItem(int index) const;
    // Appends `id` unless it is held already; posts "event_inventory_update" when it was added.
    void addItem(int id);
    // Posts "event_inventory_update" when there was an entry at `index`.
    void removeItem(int index);
    // Drops every item 0 from the working copy, then makes the committed copy a copy of it. Posts
    // nothing and writes nothing.
    void commit();
    // The working copy goes back to the committed one.
    void rollback();
    // On: saves the normal inventory, then both copies start empty. Off: reloads it from the file,
    // or takes back the copy the folder refused.
    void setInstanceMode(bool on);
    bool isInstanceMode() const { return instanceMode_; }

    static constexpr const char* kFileName = "inventory.xml";
    static constexpr const char* kItemKey = "item";
    static constexpr const char* kUpdateNotification = "event_inventory_update";
    // The slots of the stage's item bar.
    static constexpr size_t kItemCapacity = 5;

  private:
    Inventory() = default;
    // Without a writable folder nothing is read or written; the items live in memory.
    bool hasFolder() const;
    std::vector<std::string> filePaths() const;

    static Inventory* _inventory;

    bool instanceMode_ = false;
    bool unsaved_ = false;
    // The normal inventory during instance mode, when its save was refused.
    engine::RefPtr<engine::Dictionary> refusedNormal_;
    engine::RefPtr<engine::Dictionary> working_;
    engine::RefPtr<engine::Dictionary> committed_;
    // What the file holds: read at load, written at each save; and which committed copy it holds
    // (each new committed copy counts up), so an unchanged one needs no formatting to compare.
    engine::KnownContent onDisk_;
    uint64_t committedVersion_ = 0;
    uint64_t savedCommitted_ = UINT64_MAX;
};
