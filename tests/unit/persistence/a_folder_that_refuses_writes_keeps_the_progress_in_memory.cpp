/*
 * Checks that progress and items live on in memory while the writable folder refuses writes, that
 * its files stay as they were, and that the next save to succeed stores everything. The tests
 * share a course: store a base, make the folder refuse, play on while catching stderr, then check
 * the game, the folder and, after recovery, a relaunch. The refusal is either injected through
 * refuse() or real: a removed folder, a full tmpfs, a read-only folder. No relaunch may come
 * between refusal and recovery, since what was refused exists in memory alone.
 */
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <map>
#include <optional>

#include "game/persistence/file_signature.h"
#include "support/file_system_faults.h"
#include "unit/persistence/persistence_test.h"

using milkatos::test::RefusingFileSystem;
using milkatos::test::UsingFileSystem;

namespace {

// Counts warnings by their prefix. Each search starts one character past the last hit, so it moves
// on and also finds several on one line; text without any gives 0.
size_t warningsIn(const std::string& text) {
    size_t count = 0;
    for (size_t at = text.find("milkatos: warning:"); at != std::string::npos;
         at = text.find("milkatos: warning:", at + 1))
        ++count;
    return count;
}

// A step of a write to refuse; `where` names the round in a failure message.
struct InjectedFault {
    const char* where;
    RefusingFileSystem::Step step;
};

// Listed in the order a staged write goes through them, so each fault leaves a different amount of
// work behind for the failed write to clear away.
const InjectedFault kFaults[] = {
    {"no file can be made (a folder without write permission)", RefusingFileSystem::Step::Create},
    {"the write fails (a full disk)", RefusingFileSystem::Step::Write},
    {"the fsync fails (an input/output error)", RefusingFileSystem::Step::Sync},
    {"the rename fails (a read-only folder)", RefusingFileSystem::Step::Rename},
};

}  // namespace

// The folder stops taking writes in the middle of play, then takes them again.
class RefusingFolder : public PersistenceTest {
  protected:
    // Undoes what a test did to the folder before the base class has its turn, also when the test
    // ended early at an ASSERT or a skip.
    void TearDown() override {
        refuse(std::nullopt);
        // MNT_DETACH takes the mount away even if something on it is still in use, where a plain
        // unmount would fail as busy. The chmod after it then reaches the folder that the mount
        // had covered.
        if (mounted_) ::umount2(writableDir.c_str(), MNT_DETACH);
        ::chmod(writableDir.c_str(), 0700);
        PersistenceTest::TearDown();
    }

    // Every file of the folder and its bytes.
    std::map<std::string, std::string> folderContents() const {
        std::map<std::string, std::string> contents;
        // With the error code, a folder that cannot be opened gives an empty map instead of an
        // exception.
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(writableDir, ec))
            contents[entry.path().filename().string()] = readFile(entry.path().string());
        return contents;
    }

    // Progress and items stored while the folder takes writes.
    void playUntilTheFolderRefuses() {
        // Both stores get files before the outage, so that comparing the folder before and after
        // it can show a file lost or altered.
        SaveData::sharedSaveData()->setIntegerForKey("BoardStageProgress", 12);
        Inventory* inventory = Inventory::sharedInstance();
        inventory->addItem(2);
        inventory->commit();
        inventory->save();
    }

    // More progress while it refuses; what it wrote to stderr.
    std::string playWhileItRefuses() {
        // Captures do not nest in googletest: no caller may have one open, and the matching
        // GetCapturedStderr below must be reached before the next starts.
        testing::internal::CaptureStderr();
        SaveData* store = SaveData::sharedSaveData();
        store->setIntegerForKey("BoardStageProgress", 13);
        // A second refused set in the same outage, as the repeated save() is for the inventory: a
        // warning for each failure would exceed the count the tests expect.
        store->setBoolForKey("ending13", true);
        Inventory* inventory = Inventory::sharedInstance();
        inventory->addItem(3);
        inventory->commit();
        inventory->save();
        // A time attack in between: its empty inventory must not replace the refused one.
        inventory->setInstanceMode(true);
        inventory->setInstanceMode(false);
        inventory->save();
        return testing::internal::GetCapturedStderr();
    }

    // Serves both sides of the recovery: before the next successful save the answers have to come
    // from memory, after a relaunch from the files.
    void expectTheGameStillHasIt() {
        EXPECT_EQ(SaveData::sharedSaveData()->getIntegerForKey("BoardStageProgress"), 13);
        EXPECT_TRUE(SaveData::sharedSaveData()->getBoolForKey("ending13"));
        EXPECT_EQ(Inventory::sharedInstance()->getItem(0), 2);
        EXPECT_EQ(Inventory::sharedInstance()->getItem(1), 3);
    }

    // The next save that succeeds stores everything, as seen by the next launch.
    void expectTheNextSaveStoresIt() {
        // This set must carry the refused 13 and ending13 to the disk along with its own key. The
        // inventory gets no new item here, so its save() has to know that the last one never
        // arrived and not skip the write as unchanged.
        SaveData::sharedSaveData()->setBoolForKey("ending14", true);
        Inventory::sharedInstance()->save();
        relaunch();
        expectTheGameStillHasIt();
        EXPECT_TRUE(SaveData::sharedSaveData()->getBoolForKey("ending14"));
        EXPECT_TRUE(FileSignature::testFileSignature(savePath(), saveSignaturePath()));
    }

    void expectOneWarningForEachStore(const std::string& stderrText) {
        // The count alone would also pass if one store warned twice and the other not at all,
        // hence the two file names.
        EXPECT_EQ(warningsIn(stderrText), 2u) << stderrText;
        EXPECT_NE(stderrText.find("savedata.xml"), std::string::npos) << stderrText;
        EXPECT_NE(stderrText.find("inventory.xml"), std::string::npos) << stderrText;
    }

    // A small tmpfs of its own in place of the writable folder; false where mounting is not
    // allowed.
    bool mountSmallDisk(const char* size) {
        // For "64k" the options read "size=64k,mode=0700". The mount starts empty and hides what
        // the folder held, so it has to be made before anything is saved.
        const std::string options = std::string("size=") + size + ",mode=0700";
        mounted_ = ::mount("tmpfs", writableDir.c_str(), "tmpfs", 0, options.c_str()) == 0;
        return mounted_;
    }

    // Every write refused at `step` from now on; none refused again with nullopt.
    void refuse(std::optional<RefusingFileSystem::Step> step) {
        // using_ refers to the object in refusing_, so it is taken down first and set up last; the
        // other order would leave a destroyed file system in use. Clearing both first also allows
        // a change from one step straight to another.
        using_.reset();
        refusing_.reset();
        if (!step) return;
        refusing_.emplace(*step);
        using_.emplace(*refusing_);
    }

    // Tells TearDown whether there is a mount to take away.
    bool mounted_ = false;
    // Declared before using_, so that it is destroyed after it.
    std::optional<RefusingFileSystem> refusing_;
    std::optional<UsingFileSystem> using_;
};

TEST_F(RefusingFolder, AFaultAtTheWriteTheFsyncOrTheRenameLosesNothing) {
    for (const InjectedFault& fault : kFaults) {
        SCOPED_TRACE(fault.where);
        // Drops the last round's progress from memory. Removing the files alone would not do,
        // since the store keeps its values when its folder goes.
        relaunch();
        std::filesystem::remove_all(writableDir);
        std::filesystem::create_directory(writableDir);
        playUntilTheFolderRefuses();
        const auto before = folderContents();

        refuse(fault.step);
        const std::string warnings = playWhileItRefuses();
        refuse(std::nullopt);

        expectOneWarningForEachStore(warnings);
        expectTheGameStillHasIt();
        // Nothing has been saved since the refusal was lifted, so the folder must still match: the
        // same data, the same signatures and no staged file left behind.
        EXPECT_EQ(folderContents(), before);
        expectTheNextSaveStoresIt();
    }
}

// Going to the background flushes the store: that is a save too.
TEST_F(RefusingFolder, AFlushStoresWhatWasRefused) {
    playUntilTheFolderRefuses();
    refuse(RefusingFileSystem::Step::Rename);
    playWhileItRefuses();
    // A flush that is refused must not count as done: the one below still has 13 and ending13 to
    // write.
    SaveData::sharedSaveData()->flush();
    refuse(std::nullopt);
    SaveData::sharedSaveData()->flush();
    Inventory::sharedInstance()->save();
    relaunch();
    expectTheGameStillHasIt();
}

// After a save succeeds again, the next refusal is news again.
TEST_F(RefusingFolder, EachOutageWarnsOnce) {
    playUntilTheFolderRefuses();
    for (int outage = 0; outage < 2; ++outage) {
        refuse(RefusingFileSystem::Step::Write);
        testing::internal::CaptureStderr();
        // Three refused sets, 13, 14 and 15, make one outage and so one warning.
        for (int progress = 13; progress < 16; ++progress)
            SaveData::sharedSaveData()->setIntegerForKey("BoardStageProgress", progress);
        EXPECT_EQ(warningsIn(testing::internal::GetCapturedStderr()), 1u);
        refuse(std::nullopt);
        // Stores 15 and thereby ends the outage. Without a save that succeeds, the second round
        // would continue the first outage and give no warning where one is expected.
        SaveData::sharedSaveData()->flush();
    }
}

TEST_F(RefusingFolder, AFolderRemovedDuringPlayLosesNothing) {
    playUntilTheFolderRefuses();
    std::filesystem::remove_all(writableDir);
    // Read before any save fails: the progress is still there.
    EXPECT_EQ(SaveData::sharedSaveData()->getIntegerForKey("BoardStageProgress"), 12);

    const std::string warnings = playWhileItRefuses();

    expectOneWarningForEachStore(warnings);
    expectTheGameStillHasIt();
    // The refused saves must not have made the folder again by themselves.
    EXPECT_FALSE(exists(writableDir));
    std::filesystem::create_directory(writableDir);
    expectTheNextSaveStoresIt();
}

TEST_F(RefusingFolder, AFullDiskLosesNothing) {
    if (!mountSmallDisk("64k")) GTEST_SKIP() << "no tmpfs can be mounted here";
    playUntilTheFolderRefuses();
    const auto before = folderContents();
    const std::string filler = writableDir + "filler";
    {
        std::ofstream out(filler, std::ios::binary);
        const std::string block(4096, 'x');
        // Flushing each block brings the full disk to light at once instead of leaving bytes in
        // the stream's buffer. At most sixteen blocks of 4096 bytes fit into 64k, so the loop ends
        // quickly.
        while (out.write(block.data(), block.size()) && out.flush()) {
        }
    }
    const std::string warnings = playWhileItRefuses();

    expectOneWarningForEachStore(warnings);
    expectTheGameStillHasIt();
    auto after = folderContents();
    // The filler was not there when `before` was taken.
    after.erase("filler");
    EXPECT_EQ(after, before);
    removeFile(filler);
    expectTheNextSaveStoresIt();
}

TEST_F(RefusingFolder, AFolderMadeReadOnlyLosesNothing) {
    // Permission bits do not stop root from writing, so root needs a mount that can be made
    // read-only; other users get by with chmod.
    const bool root = ::geteuid() == 0;
    if (root && !mountSmallDisk("1m")) GTEST_SKIP() << "no read-only folder can be made here";
    playUntilTheFolderRefuses();
    const auto before = folderContents();
    const std::function<bool(bool)> readOnly = [&](bool on) {
        // 0500 still allows listing and entering the folder, so folderContents can read it while
        // no entry can be made, renamed or removed.
        if (!root) return ::chmod(writableDir.c_str(), on ? 0500 : 0700) == 0;
        // A remount changes the flags of the mount already there, so source and type can be null.
        // Leaving out MS_RDONLY makes it writable again.
        const unsigned long flags = MS_REMOUNT | (on ? MS_RDONLY : 0);
        return ::mount(nullptr, writableDir.c_str(), nullptr, flags, nullptr) == 0;
    };
    ASSERT_TRUE(readOnly(true));

    const std::string warnings = playWhileItRefuses();

    expectOneWarningForEachStore(warnings);
    expectTheGameStillHasIt();
    EXPECT_EQ(folderContents(), before);
    ASSERT_TRUE(readOnly(false));
    expectTheNextSaveStoresIt();
}

// The folder refuses before the store was ever read (a clear right after a --stage launch): the
// value set is kept as well, on the store the file would have given.
TEST_F(RefusingFolder, AValueSetBeforeTheFirstReadIsKept) {
    const auto removeFolder = [this] { std::filesystem::remove_all(writableDir); };
    const auto remakeFolder = [this] { std::filesystem::create_directory(writableDir); };
    // The step is captured by copy, because the returned function runs after this call and its
    // parameter are gone.
    const auto refuseAt = [this](RefusingFileSystem::Step step) {
        return [this, step] { refuse(step); };
    };
    const auto allowAgain = [this] { refuse(std::nullopt); };
    const struct {
        const char* where;
        std::function<void()> refuse, allow;
    } cases[] = {
        {"the folder is removed", removeFolder, remakeFolder},
        {"no file can be made in it", refuseAt(RefusingFileSystem::Step::Create), allowAgain},
        {"the disk is full", refuseAt(RefusingFileSystem::Step::Write), allowAgain},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        relaunch();
        std::filesystem::remove_all(writableDir);
        std::filesystem::create_directory(writableDir);
        // Nothing has opened the store since the relaunch, so the set below is its first access
        // and meets a folder that already refuses.
        c.refuse();

        testing::internal::CaptureStderr();
        SaveData::sharedSaveData()->setIntegerForKey("BoardStageProgress", 7);
        const std::string warnings = testing::internal::GetCapturedStderr();

        EXPECT_EQ(warningsIn(warnings), 1u) << warnings;
        EXPECT_EQ(SaveData::sharedSaveData()->getIntegerForKey("BoardStageProgress"), 7);
        c.allow();
        // No new value is set here: the flush has to store the 7 that was refused.
        SaveData::sharedSaveData()->flush();
        relaunch();
        EXPECT_EQ(SaveData::sharedSaveData()->getIntegerForKey("BoardStageProgress"), 7);
    }
}
