#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "hosts/desktop/common/picture_file.h"
#include "hosts/desktop/window/picture_folder.h"
#include "support/engine_fixture.h"
#include "support/file_system_faults.h"

namespace {

namespace fs = std::filesystem;

// The smallest whole PNG: signature, IHDR of a 1x1 grey pixel, IDAT, IEND.
const std::string kPng(
    "\x89PNG\r\n\x1a\n"
    "\0\0\0\x0dIHDR\0\0\0\x01\0\0\0\x01\x08\x00\0\0\0\x3a\x7e\x9b\x55"
    "\0\0\0\x0aIDAT\x08\xd7\x63\x60\0\0\0\x02\0\x01\xe2\x21\xbc\x33"
    "\0\0\0\0IEND\xae\x42\x60\x82",
    67);

class PicturePlacing : public ::testing::Test {
  protected:
    void SetUp() override {
        root = milkatos::test::makePrivateFolder("milkatos-pictures");
        ASSERT_FALSE(root.empty());
    }
    void TearDown() override { fs::remove_all(root); }

    static desktop::PictureMaker writing(const std::string& bytes) {
        return [bytes](std::vector<uint8_t>& png, std::string&) {
            png.assign(bytes.begin(), bytes.end());
            return true;
        };
    }
    static std::string read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    size_t entries() const {
        return static_cast<size_t>(std::distance(fs::directory_iterator(root), {}));
    }

    std::string root;
};

TEST_F(PicturePlacing, AWholePictureReplacesTheFileAtItsPath) {
    const std::string path = root + "shot.png";
    std::ofstream(path) << "an older shot";
    std::string error;
    ASSERT_TRUE(desktop::putPicture(path, writing(kPng), true, error)) << error;
    EXPECT_EQ(read(path), kPng);
    EXPECT_EQ(entries(), 1u);
}

// A full disk, a failed sync or a refused rename: the older shot stays, and nothing is left.
TEST_F(PicturePlacing, APictureTheDiskRefusesLeavesNothing) {
    using Step = milkatos::test::RefusingFileSystem::Step;
    const std::string path = root + "shot.png";
    std::ofstream(path) << "an older shot";
    for (const Step step : {Step::Create, Step::Write, Step::Sync, Step::Rename}) {
        milkatos::test::RefusingFileSystem refusing(step);
        milkatos::test::UsingFileSystem using_(refusing);
        std::string error;
        EXPECT_FALSE(desktop::putPicture(path, writing(kPng), true, error));
        EXPECT_EQ(error.rfind("cannot write the screenshot " + path, 0), 0u) << error;
        EXPECT_EQ(read(path), "an older shot");
        EXPECT_EQ(entries(), 1u);
    }
    std::string error;
    const auto failing = [](std::vector<uint8_t>&, std::string& why) {
        why = "no frame";
        return false;
    };
    EXPECT_FALSE(desktop::putPicture(path, failing, true, error));
    EXPECT_NE(error.find("no frame"), std::string::npos) << error;
    EXPECT_EQ(entries(), 1u);
}

TEST_F(PicturePlacing, ANameTakenByALinkIsNeverWrittenThrough) {
    const std::string outside = root + "outside/target.png";
    fs::create_directory(root + "outside");
    fs::create_directory(root + "shots");
    fs::create_symlink(outside, root + "shots/milkatos-screenshot-001.png");
    std::string error;
    bool taken = false;
    EXPECT_FALSE(desktop::putPicture(root + "shots/milkatos-screenshot-001.png", writing(kPng),
                                     false, error, &taken));
    EXPECT_TRUE(taken);
    EXPECT_FALSE(fs::exists(outside));

    EXPECT_EQ(desktop::saveScreenshot(root + "shots", writing(kPng), error),
              root + "shots/milkatos-screenshot-002.png")
        << error;
    EXPECT_FALSE(fs::exists(outside));
    EXPECT_TRUE(fs::is_symlink(root + "shots/milkatos-screenshot-001.png"));
    EXPECT_EQ(read(root + "shots/milkatos-screenshot-002.png"), kPng);
}

// Another program with a hand in the folder swaps each staged file for a link to `target` as soon
// as it is made.
class SwappingForALink : public engine::FileSystem {
  public:
    explicit SwappingForALink(std::string target) : target_(std::move(target)) {}
    int createUnique(std::string& pattern) override {
        const int fd = FileSystem::createUnique(pattern);
        if (fd >= 0 &&
            (::unlink(pattern.c_str()) != 0 || ::symlink(target_.c_str(), pattern.c_str()) != 0))
            ADD_FAILURE() << "cannot swap " << pattern << " for a link";
        return fd;
    }

  private:
    std::string target_;
};

TEST_F(PicturePlacing, AStagedFileSwappedForALinkIsNeverWrittenThrough) {
    const std::string outside = root + "outside.png";
    std::ofstream(outside) << "someone else's file";
    SwappingForALink swapping(outside);
    milkatos::test::UsingFileSystem using_(swapping);
    std::string error;
    desktop::putPicture(root + "shot.png", writing(kPng), true, error);
    EXPECT_EQ(read(outside), "someone else's file");
}

}  // namespace
