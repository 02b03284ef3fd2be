#include "engine/data/atomic_file_write.h"
#include "game/persistence/file_signature.h"
#include "support/file_system_faults.h"
#include "unit/persistence/persistence_test.h"

using milkatos::test::PowerCut;
using milkatos::test::UsingFileSystem;

namespace {

// Where the power goes during the second of two writes (after that many of its steps, see
// PowerCut), and whether that write's value is what the next start finds. Never nothing: the
// first write's other keys always survive.
struct Crash {
    const char* where;
    int milestones;
    bool newValueSurvives;
};

const Crash kCrashes[] = {
    {"before the data rename, the new signature not yet staged", 1, false},
    {"before the data rename, both new files staged", 2, false},
    {"between the data rename and the signature rename", 3, true},
    {"after both renames", 4, true},
};

}  // namespace

class CrashAtEachStepOfASave : public PersistenceTest {
  protected:
    // A first launch again: no files, nothing in memory.
    void startOver() {
        relaunch();
        for (const auto& entry : std::filesystem::directory_iterator(writableDir))
            std::filesystem::remove_all(entry.path());
    }

    // The second write dies at the crash's step; the game then starts again.
    template <class Write>
    void crashDuring(const Crash& crash, Write write) {
        {
            PowerCut power(crash.milestones);
            UsingFileSystem cutting(power);
            write();
        }
        relaunch();
    }

    // What the crash left staged is gone once the store has been opened again.
    void expectNothingStaged(const std::string& dataPath, const std::string& signaturePath) {
        EXPECT_TRUE(engine::stagedFilesFor(dataPath).empty());
        EXPECT_TRUE(engine::stagedFilesFor(signaturePath).empty());
    }
};

TEST_F(CrashAtEachStepOfASave, TheSaveFileKeepsTheOldOrTheNewProgressAndNeverWipesIt) {
    for (const Crash& crash : kCrashes) {
        SCOPED_TRACE(crash.where);
        startOver();
        SaveData::sharedSaveData()->setBoolForKey("ending40", true);
        SaveData::sharedSaveData()->setIntegerForKey("BoardStageProgress", 12);

        crashDuring(crash,
                    [] { SaveData::sharedSaveData()->setIntegerForKey("BoardStageProgress", 13); });

        SaveData* store = SaveData::sharedSaveData();
        EXPECT_EQ(store->getIntegerForKey("BoardStageProgress"), crash.newValueSurvives ? 13 : 12);
        EXPECT_TRUE(store->getBoolForKey("ending40"));
        // The first access has put a valid signature in place, so the next start needs no repair.
        EXPECT_TRUE(FileSignature::testFileSignature(savePath(), saveSignaturePath()));
        expectNothingStaged(savePath(), saveSignaturePath());

        store->setIntegerForKey("BoardStageProgress", 14);
        relaunch();
        EXPECT_EQ(SaveData::sharedSaveData()->getIntegerForKey("BoardStageProgress"), 14);
        EXPECT_TRUE(SaveData::sharedSaveData()->getBoolForKey("ending40"));
    }
}

TEST_F(CrashAtEachStepOfASave, TheInventoryKeepsTheOldOrTheNewItems) {
    for (const Crash& crash : kCrashes) {
        SCOPED_TRACE(crash.where);
        startOver();
        Inventory* inventory = Inventory::sharedInstance();
        inventory->addItem(2);
        inventory->commit();
        inventory->save();

        crashDuring(crash, [] {
            Inventory* inventory = Inventory::sharedInstance();
            inventory->addItem(3);
            inventory->commit();
            inventory->save();
        });

        Inventory* reloaded = Inventory::sharedInstance();
        EXPECT_EQ(reloaded->getItem(0), 2);
        EXPECT_EQ(reloaded->getItem(1), crash.newValueSurvives ? 3 : -1);
        EXPECT_TRUE(FileSignature::testFileSignature(reloaded->inventoryFilePath(),
                                                     reloaded->signatureFilePath()));
        expectNothingStaged(reloaded->inventoryFilePath(), reloaded->signatureFilePath());
    }
}

// A signature staged for data that never reached its place is no signature of the data there.
TEST_F(CrashAtEachStepOfASave, AStagedSignatureVouchesOnlyForTheDataItWasMadeFor) {
    SaveData::sharedSaveData()->setIntegerForKey("BoardStageProgress", 12);
    crashDuring({"both new files staged", 2, false},
                [] { SaveData::sharedSaveData()->setIntegerForKey("BoardStageProgress", 13); });
    const std::vector<std::string> staged = engine::stagedFilesFor(savePath());
    ASSERT_EQ(staged.size(), 1u);

    // The data is edited and the old signature lost: the staged one must not rescue it.
    writeFile(savePath(), readFile(staged.front()) + " ");
    removeFile(saveSignaturePath());
    EXPECT_EQ(SaveData::sharedSaveData()->getIntegerForKey("BoardStageProgress"), 0);
}
