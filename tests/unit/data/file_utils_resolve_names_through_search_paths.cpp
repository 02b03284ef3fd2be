/*
 * Builds a small resource tree on disk and checks which full path FileUtils picks for a name,
 * given the resource root, the ordered search paths and the language folder. Further tests cover
 * the writable folder's form and whole file reads. The tests work on the shared FileUtils
 * instance, so each setting made holds for the lookups that follow it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/data/file_utils.h"
#include "support/engine_fixture.h"

namespace {

using engine::FileUtils;

class Files : public milkatos::test::EngineTest {
  protected:
    // The base runs first because the tree is built under its writableDir. Each file holds its own
    // relative name as content, which a later read compares.
    void SetUp() override {
        EngineTest::SetUp();
        root = writableDir + "res/";
        for (const char* name : {"resources-hd/a.png", "resources-sd/a.png", "resources-sd/b.png",
                                 "resources-sd/sound/se_ok.wav", "c.txt"}) {
            // The parent folders are created on the way, so a name may lie at any depth.
            make(root + name, name);
        }
        files.setResourceRoot(writableDir + "res");
        files.setSearchPaths({"resources-hd", "resources-sd"});
    }
    static void make(const std::string& path, const std::string& content) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << content;
    }
    FileUtils& files = FileUtils::shared();
    std::string root;
};

TEST_F(Files, RelativeNamesResolveThroughTheSearchPathsInOrder) {
    // a.png is in both search paths and the first one wins, b.png is only in the second, and c.txt
    // is in neither and is found in the root itself.
    EXPECT_EQ(files.fullPathForFilename("a.png"), root + "resources-hd/a.png");
    EXPECT_EQ(files.fullPathForFilename("b.png"), root + "resources-sd/b.png");
    EXPECT_EQ(files.fullPathForFilename("sound/se_ok.wav"), root + "resources-sd/sound/se_ok.wav");
    EXPECT_EQ(files.fullPathForFilename("c.txt"), root + "c.txt");
    // Nothing found: still a name to report, in the first place looked.
    EXPECT_EQ(files.fullPathForFilename("title.png"), root + "resources-hd/title.png");
}

TEST_F(Files, TheLanguageFolderOfEachSearchPathComesBeforeTheSharedFiles) {
    for (const char* name :
         {"resources-hd/en/a.png", "resources-sd/en/b.png", "en/c.txt", "resources-sd/ja/a.png"}) {
        make(root + name, name);
    }
    files.setLanguageFolder("en");
    EXPECT_EQ(files.fullPathForFilename("a.png"), root + "resources-hd/en/a.png");
    // The shared file of an earlier search path comes before a later one's language folder.
    make(root + "resources-hd/b.png", "b");
    // The order is path by path, not language first: resources-sd/en/b.png exists, yet
    // resources-hd/b.png is met earlier.
    EXPECT_EQ(files.fullPathForFilename("b.png"), root + "resources-hd/b.png");
    EXPECT_EQ(files.fullPathForFilename("c.txt"), root + "en/c.txt");
    EXPECT_EQ(files.fullPathForFilename("sound/se_ok.wav"), root + "resources-sd/sound/se_ok.wav");
    // Nothing found: the name to report is the shared one, as without a language.
    EXPECT_EQ(files.fullPathForFilename("title.png"), root + "resources-hd/title.png");

    files.setLanguageFolder("ja");
    // The only ja file lies under resources-sd, so the shared file in resources-hd is reached
    // before it.
    EXPECT_EQ(files.fullPathForFilename("a.png"), root + "resources-hd/a.png");
    // With resources-hd gone the ja file comes first. a.png resolves to four different paths in
    // this test, so an answer remembered from an earlier setting would fail.
    files.setSearchPaths({"resources-sd"});
    EXPECT_EQ(files.fullPathForFilename("a.png"), root + "resources-sd/ja/a.png");
    // An empty language turns the language folders off.
    files.setLanguageFolder("");
    EXPECT_EQ(files.fullPathForFilename("a.png"), root + "resources-sd/a.png");
}

TEST_F(Files, AbsoluteNamesAndAbsoluteSearchPathsBypassTheRoot) {
    EXPECT_EQ(files.fullPathForFilename(root + "c.txt"), root + "c.txt");
    // An absolute name comes back unchanged even when no such file exists.
    EXPECT_EQ(files.fullPathForFilename("/nowhere/x.png"), "/nowhere/x.png");
    // An absolute search path is used as it stands, without the root in front.
    files.setSearchPaths({root + "resources-sd"});
    EXPECT_EQ(files.fullPathForFilename("a.png"), root + "resources-sd/a.png");
}

TEST_F(Files, TheWritablePathAlwaysEndsInASeparator) {
    // The separator is added only where it is missing, and a relative folder stays relative.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"/tmp/save", "/tmp/save/"}, {"/tmp/save/", "/tmp/save/"}, {"rel", "rel/"}};
    for (const auto& [given, expected] : cases) {
        files.setWritablePath(given);
        EXPECT_EQ(files.getWritablePath(), expected) << given;
    }
}

// An empty folder name would have meant the working folder, wherever the program runs.
TEST_F(Files, AnEmptyWritablePathIsRefusedWithAWarning) {
    files.setWritablePath("/tmp/save");
    testing::internal::CaptureStderr();
    files.setWritablePath("");
    const std::string kept = testing::internal::GetCapturedStderr();
    // The refused call leaves the earlier folder in force.
    EXPECT_EQ(files.getWritablePath(), "/tmp/save/");
    EXPECT_NE(kept.find("warning: no save folder was given; the saves stay in /tmp/save/"),
              std::string::npos)
        << kept;

    // After a reset there is no earlier folder to fall back on, so the path stays unset and the
    // warning reads differently.
    files.reset();
    EXPECT_FALSE(files.hasWritablePath());
    testing::internal::CaptureStderr();
    files.setWritablePath("");
    const std::string none = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(files.hasWritablePath());
    EXPECT_EQ(files.getWritablePath(), "");
    EXPECT_NE(none.find("nothing is saved until one is"), std::string::npos) << none;
}

TEST_F(Files, WholeFileReadsKeepEveryByteAndFailCleanly) {
    // The length is given because the text holds zero bytes; without it the string would end at
    // the first one and be empty.
    const std::string binary("\x00\x01\xff\r\n\x00z", 7);
    make(writableDir + "blob.bin", binary);
    // Old bytes in the vector show that a read replaces the contents and does not append to them.
    std::vector<uint8_t> data = {9, 9};
    ASSERT_TRUE(files.getFileData(writableDir + "blob.bin", data));
    EXPECT_EQ(std::string(data.begin(), data.end()), binary);

    // A missing file, a folder and an empty name fail alike: the call returns false, old data is
    // cleared, and isFileExist denies them too.
    for (const std::string& bad : {writableDir + "missing.bin", writableDir, std::string()}) {
        data = {9};
        EXPECT_FALSE(files.getFileData(bad, data)) << bad;
        EXPECT_TRUE(data.empty());
        EXPECT_FALSE(files.isFileExist(bad));
    }
    // Text reads follow the same rule: a failure empties the string, so stale text cannot pass for
    // the file's.
    std::string text = "stale";
    EXPECT_FALSE(files.getFileText(writableDir + "missing.txt", text));
    EXPECT_TRUE(text.empty());
    ASSERT_TRUE(files.getFileText(root + "c.txt", text));
    EXPECT_EQ(text, "c.txt");
}

}  // namespace
