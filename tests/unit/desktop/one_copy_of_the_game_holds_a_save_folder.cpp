#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "hosts/desktop/common/save_folder.h"

namespace {

std::string privateFolder() {
    std::string pattern = "/tmp/milkatos-folder-test-XXXXXX";
    return mkdtemp(pattern.data()) ? pattern : std::string();
}

}  // namespace

TEST(SaveFolderLock, ASecondCopyFindsTheFolderHeldUntilTheFirstLetsGo) {
    const std::string folder = privateFolder();
    ASSERT_FALSE(folder.empty());
    std::string error;
    {
        desktop::SaveFolder first;
        ASSERT_TRUE(first.open(folder, error)) << error;
        desktop::SaveFolder second;
        EXPECT_FALSE(second.open(folder, error));
        EXPECT_TRUE(second.heldElsewhere());
        EXPECT_NE(error.find("already running"), std::string::npos) << error;
        EXPECT_FALSE(first.heldElsewhere());
    }
    desktop::SaveFolder later;
    EXPECT_TRUE(later.open(folder, error)) << error;
    std::filesystem::remove_all(folder);
}

TEST(SaveFolderLock, TheLockLeavesNoFileInTheFolder) {
    const std::string folder = privateFolder();
    ASSERT_FALSE(folder.empty());
    std::string error;
    {
        desktop::SaveFolder held;
        ASSERT_TRUE(held.open(folder, error)) << error;
        EXPECT_TRUE(std::filesystem::is_empty(folder));
    }
    std::filesystem::remove_all(folder);
}

TEST(SaveFolderLock, ATemporaryFolderIsHeldToo) {
    std::string error;
    desktop::SaveFolder temporary;
    ASSERT_TRUE(temporary.open("", error)) << error;
    desktop::SaveFolder second;
    EXPECT_FALSE(second.open(temporary.path(), error));
    EXPECT_TRUE(second.heldElsewhere());
}
