/*
 * Follows values through UserDefault: sets change memory, flush writes UserDefault.xml in the
 * writable folder, and after a reset the next read loads that file again. The tests cover wrong
 * kinds, damaged and oversized files, and writes that fail. Two substitute file systems, one that
 * records steps and one that refuses a step, show that a flush prepares a temporary file and
 * renames it over the old one. The store is shared, so the fixture resets it around each test.
 */
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numeric>
#include <string>
#include <vector>

#include "engine/data/atomic_file_write.h"
#include "engine/data/file_system.h"
#include "engine/data/file_utils.h"
#include "engine/data/user_default.h"
#include "support/engine_fixture.h"
#include "support/file_system_faults.h"

namespace {

using engine::UserDefault;

class UserDefaults : public milkatos::test::EngineTest {
  protected:
    // The reset comes after the base has set up, so the store starts without values left from an
    // earlier test.
    void SetUp() override {
        EngineTest::SetUp();
        UserDefault::shared().reset();
    }
    // Reversed order: the store lets go of its values before the base tears down what they were
    // read from.
    void TearDown() override {
        UserDefault::shared().reset();
        EngineTest::TearDown();
    }
    std::string file() const { return writableDir + "UserDefault.xml"; }
    static size_t count(const std::string& text, const std::string& word) {
        size_t n = 0;
        // Searching on from at + 1 would count overlapping matches too, but the words looked for
        // here cannot overlap themselves.
        for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1))
            ++n;
        return n;
    }
    UserDefault& store = UserDefault::shared();
};

TEST_F(UserDefaults, AbsentKeysGiveTheDefault) {
    EXPECT_FALSE(store.getBoolForKey("RuleSceneVisited", false));
    // The same key is asked again with another default, so a default that had been stored by the
    // first call would show.
    EXPECT_TRUE(store.getBoolForKey("RuleSceneVisited", true));
    EXPECT_EQ(store.getIntegerForKey("RequestReview.clearCount", 0), 0);
    EXPECT_EQ(store.getIntegerForKey("RequestReview.clearCount", 7), 7);
    EXPECT_EQ(store.getStringForKey("name", "none"), "none");
    // Reading alone must not create the file.
    EXPECT_FALSE(std::filesystem::exists(file()));
}

TEST_F(UserDefaults, FlushedValuesAreReadBackFromTheFile) {
    store.setBoolForKey("RuleSceneVisited", true);
    store.setBoolForKey("RequestReview.ignore", false);
    store.setIntegerForKey("RequestReview.clearCount", 3);
    // INT_MIN has no positive counterpart in an int, so reading its digits first and negating
    // afterwards would overflow.
    store.setIntegerForKey("low", INT_MIN);
    // The characters <, & and > have a meaning in XML and must survive the round trip, as must the
    // multibyte text.
    store.setStringForKey("greeting", "ようこそ <&>");
    EXPECT_EQ(UserDefault::filePath(), file());
    ASSERT_TRUE(store.flush());
    EXPECT_TRUE(std::filesystem::exists(file()));
    // No temporary file may remain beside the finished one.
    EXPECT_TRUE(engine::stagedFilesFor(file()).empty());

    // Reset empties the memory, so the answers below come from the file. Each default differs from
    // the stored value, so a key that was lost would show.
    store.reset();
    EXPECT_TRUE(store.getBoolForKey("RuleSceneVisited", false));
    EXPECT_FALSE(store.getBoolForKey("RequestReview.ignore", true));
    EXPECT_EQ(store.getIntegerForKey("RequestReview.clearCount", 0), 3);
    EXPECT_EQ(store.getIntegerForKey("low", 0), INT_MIN);
    EXPECT_EQ(store.getStringForKey("greeting"), "ようこそ <&>");
}

TEST_F(UserDefaults, SetsStayInMemoryUntilFlushed) {
    store.setIntegerForKey("RequestReview.clearCount", 1);
    EXPECT_EQ(store.getIntegerForKey("RequestReview.clearCount", 0), 1);
    EXPECT_FALSE(std::filesystem::exists(file()));
    // A reset drops values that were not flushed; it does not write them first.
    store.reset();
    EXPECT_EQ(store.getIntegerForKey("RequestReview.clearCount", 0), 0);
}

TEST_F(UserDefaults, ANewWritableFolderMeansNewValues) {
    store.setBoolForKey("RuleSceneVisited", true);
    ASSERT_TRUE(store.flush());
    const std::string other = writableDir + "other/";
    std::filesystem::create_directory(other);
    // The store notices the new folder without a reset and stops answering from the old one's
    // values. Going back finds the flushed value again.
    engine::FileUtils::shared().setWritablePath(other);
    EXPECT_FALSE(store.getBoolForKey("RuleSceneVisited", false));
    engine::FileUtils::shared().setWritablePath(writableDir);
    EXPECT_TRUE(store.getBoolForKey("RuleSceneVisited", false));
}

TEST_F(UserDefaults, AValueOfAnotherKindCountsAsAbsent) {
    // Kinds are not converted: the integer 1 is not true, true is not 1, and neither can be read
    // as a string.
    store.setIntegerForKey("RuleSceneVisited", 1);
    store.setBoolForKey("RequestReview.clearCount", true);
    EXPECT_FALSE(store.getBoolForKey("RuleSceneVisited", false));
    EXPECT_EQ(store.getIntegerForKey("RequestReview.clearCount", 9), 9);
    EXPECT_EQ(store.getStringForKey("RuleSceneVisited", "d"), "d");
}

TEST_F(UserDefaults, ACorruptFileReadsAsEmptyWithOneWarningAndIsReplacedOnFlush) {
    // The file breaks off inside a tag, after a key that the test then asks for.
    std::ofstream(file(), std::ios::binary) << "<plist><dict><key>RuleSceneVisited</key><tr";
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(store.getBoolForKey("RuleSceneVisited", false));
    EXPECT_EQ(store.getIntegerForKey("RequestReview.clearCount", 0), 0);
    const std::string err = ::testing::internal::GetCapturedStderr();
    // Two reads give one warning, so the failed load is remembered and not tried again for each
    // key.
    EXPECT_EQ(count(err, "warning"), 1u) << err;
    EXPECT_NE(err.find("UserDefault.xml"), std::string::npos);

    // A damaged file does not block saving: the flush puts a whole file in its place, as the read
    // after the reset proves.
    store.setBoolForKey("RuleSceneVisited", true);
    ASSERT_TRUE(store.flush());
    store.reset();
    EXPECT_TRUE(store.getBoolForKey("RuleSceneVisited", false));
}

// The game keeps a few flags there; a file of megabytes is no file of ours, and is not read.
TEST_F(UserDefaults, AFileLargerThanTheLimitReadsAsEmptyWithOneWarning) {
    {
        // The enclosing block closes the stream, so the whole text is on disk before the store
        // reads it. The first key is valid and true, so answering false shows that nothing of the
        // file was used.
        std::ofstream out(file(), std::ios::binary);
        out << "<plist version=\"1.0\"><dict><key>RuleSceneVisited</key><true/>";
        // Keys are added until the position passes kMaxFileSize, which leaves the file only
        // slightly too large while still well formed.
        for (int key = 0; static_cast<size_t>(out.tellp()) <= UserDefault::kMaxFileSize; ++key)
            out << "<key>k" << key << "</key><integer>1</integer>";
        out << "</dict></plist>";
    }
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(store.getBoolForKey("RuleSceneVisited", false));
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(count(err, "warning"), 1u) << err;
    EXPECT_NE(err.find("holds more than 1024 KiB"), std::string::npos) << err;
}

TEST_F(UserDefaults, AFlushThatCannotWriteWarnsAndKeepsTheValues) {
    // The folder does not exist and flush does not create it. The path is set before the value,
    // because a new folder means new values.
    engine::FileUtils::shared().setWritablePath(writableDir + "missing/folder");
    store.setBoolForKey("RuleSceneVisited", true);
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(store.flush());
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(count(err, "warning"), 1u) << err;
    // A failed flush loses nothing in memory, so a later one can still save the value.
    EXPECT_TRUE(store.getBoolForKey("RuleSceneVisited", false));
}

// The steps of the writes, with the file names they touch.
class StepsTaken : public engine::FileSystem {
  public:
    // Filled in call order. Each override adds its entry and passes the call on to the real
    // FileSystem, so the writes do take place.
    std::vector<std::string> steps;

    int createUnique(std::string& pattern) override {
        // The call comes before the entry here, unlike in the other overrides, because pattern is
        // a reference through which the base can hand back the name it created.
        const int fd = FileSystem::createUnique(pattern);
        steps.push_back("create " + std::filesystem::path(pattern).filename().string());
        return fd;
    }
    int sync(int fd) override {
        steps.push_back("sync");
        return FileSystem::sync(fd);
    }
    int rename(const std::string& from, const std::string& to) override {
        steps.push_back("rename to " + std::filesystem::path(to).filename().string());
        return FileSystem::rename(from, to);
    }
    int syncFolder(const std::string& folder) override {
        steps.push_back("sync the folder");
        return FileSystem::syncFolder(folder);
    }
};

TEST_F(UserDefaults, AFlushReachesTheDiskBeforeItReplacesTheFile) {
    store.setBoolForKey("RuleSceneVisited", true);
    StepsTaken taken;
    {
        // The recording file system is in use only until the end of this block.
        milkatos::test::UsingFileSystem using_(taken);
        ASSERT_TRUE(store.flush());
    }
    // The order is what protects the save. The new content is synced before the rename, or a power
    // cut could leave the final name on an incomplete file; the folder is synced afterwards so
    // that the rename itself lasts. The size is asserted first because the lines below index the
    // list.
    ASSERT_EQ(taken.steps.size(), 4u);
    // Searching backwards from position 0 can only match at the start, so this tests a prefix; the
    // rest of the name differs from run to run.
    EXPECT_EQ(taken.steps[0].rfind("create UserDefault.xml.tmp-", 0), 0u) << taken.steps[0];
    EXPECT_EQ(taken.steps[1], "sync");
    EXPECT_EQ(taken.steps[2], "rename to UserDefault.xml");
    EXPECT_EQ(taken.steps[3], "sync the folder");
}

TEST_F(UserDefaults, AFlushRefusedAtTheRenameLeavesTheOldFileWhole) {
    store.setIntegerForKey("RequestReview.clearCount", 1);
    ASSERT_TRUE(store.flush());
    std::ifstream in(file(), std::ios::binary);
    const std::string before((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
    store.setIntegerForKey("RequestReview.clearCount", 2);
    // Refusing at the rename means the temporary file has already been written, so the test can
    // also check that it is cleaned up.
    milkatos::test::RefusingFileSystem refusing(milkatos::test::RefusingFileSystem::Step::Rename);
    {
        milkatos::test::UsingFileSystem using_(refusing);
        ::testing::internal::CaptureStderr();
        EXPECT_FALSE(store.flush());
        ::testing::internal::GetCapturedStderr();
    }
    std::ifstream again(file(), std::ios::binary);
    EXPECT_EQ(
        std::string((std::istreambuf_iterator<char>(again)), std::istreambuf_iterator<char>()),
        before);
    EXPECT_TRUE(engine::stagedFilesFor(file()).empty());
    // With the real file system back, the value 2 must still count as unsaved. A store that marked
    // it as written despite the failure would skip this flush and read back 1.
    ASSERT_TRUE(store.flush());
    store.reset();
    EXPECT_EQ(store.getIntegerForKey("RequestReview.clearCount", 0), 2);
}

// Going to the background flushes every time: only a change reaches the disk.
TEST_F(UserDefaults, AFlushWithNothingNewWritesNothing) {
    // Four flushes run below, and only the second has something new to write. Setting an equal
    // value or reading the file back does not count as a change.
    StepsTaken taken;
    {
        milkatos::test::UsingFileSystem using_(taken);
        EXPECT_TRUE(store.flush());  // no file, no values
        EXPECT_FALSE(std::filesystem::exists(file()));
        store.setBoolForKey("RuleSceneVisited", true);
        ASSERT_TRUE(store.flush());
        store.setBoolForKey("RuleSceneVisited", true);  // the same value again
        ASSERT_TRUE(store.flush());
        store.reset();
        EXPECT_TRUE(store.getBoolForKey("RuleSceneVisited"));
        ASSERT_TRUE(store.flush());  // read back, unchanged
    }
    // The steps are joined into one text, one per line, so that count can find the renames; one
    // rename means one completed write.
    EXPECT_EQ(count(std::accumulate(
                        taken.steps.begin(), taken.steps.end(), std::string(),
                        [](std::string all, const std::string& step) { return all + step + "\n"; }),
                    "rename to UserDefault.xml"),
              1u);

    // The values are unchanged here, so the flush must also look whether the file still exists, or
    // the saves would stay lost until the next change.
    std::filesystem::remove(file());
    ASSERT_TRUE(store.flush());
    EXPECT_TRUE(std::filesystem::exists(file())) << "a file deleted meanwhile is written again";
}

}  // namespace
