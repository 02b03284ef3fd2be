/*
 * Checks that the save event follows the outcome of the write and not the call to set. One set of
 * a key runs with events and stderr captured, first on a working file system and then on one that
 * refuses to create a chosen staged file. A refused write must log no event, warn once with the
 * key's name, and leave the earlier value on disk.
 */
#include "support/file_system_faults.h"
#include "unit/persistence/persistence_test.h"

namespace {

// The search resumes one character after each hit, so overlapping matches count too: "aa" is found
// twice in "aaa".
size_t countOf(const std::string& text, const std::string& what) {
    size_t count = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++count;
    return count;
}

}  // namespace

class SaveEvents : public PersistenceTest {
  protected:
    // The events and the stderr text of one set of BoardStageProgress to 13.
    std::string setCapturingStderr() {
        // Capturing starts right before the set, so the tests' earlier set to 12 does not show
        // among the events.
        captureEvents();
        testing::internal::CaptureStderr();
        SaveData::sharedSaveData()->setIntegerForKey("BoardStageProgress", 13);
        return testing::internal::GetCapturedStderr();
    }
};

TEST_F(SaveEvents, AStoredValueIsLoggedAndWarnsNothing) {
    SaveData::sharedSaveData()->setIntegerForKey("BoardStageProgress", 12);
    EXPECT_EQ(setCapturingStderr(), "");
    EXPECT_EQ(events, std::vector<std::string>{"0.000 save BoardStageProgress 13"});
}

TEST_F(SaveEvents, AFailedWriteIsNoSaveAndSaysSoOnce) {
    const struct {
        const char* what;
        bool signature;  // else the document
    } failures[] = {
        {"the new document cannot be staged", false},
        {"the new signature cannot be staged", true},
    };
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.what);
        relaunch();
        SaveData::sharedSaveData()->setIntegerForKey("BoardStageProgress", 12);
        std::string warnings;
        {
            // The document is staged first, then its signature.
            milkatos::test::RefusingFileSystem refusing(
                milkatos::test::RefusingFileSystem::Step::Create, failure.signature ? 2 : 1);
            // The block confines the refusal to this one set; the 12 above was stored normally.
            milkatos::test::UsingFileSystem using_(refusing);
            warnings = setCapturingStderr();
        }

        EXPECT_TRUE(events.empty());
        EXPECT_EQ(countOf(warnings, "milkatos: warning:"), 1u) << warnings;
        EXPECT_NE(warnings.find("BoardStageProgress"), std::string::npos) << warnings;
        // The refused value is kept in memory; the file still holds the last stored one.
        EXPECT_EQ(SaveData::sharedSaveData()->getIntegerForKey("BoardStageProgress"), 13);
        // Dropping the memory forces the next read to come from the file.
        relaunch();
        EXPECT_EQ(SaveData::sharedSaveData()->getIntegerForKey("BoardStageProgress"), 12);
    }
}
