#include "game/persistence/file_signature.h"
#include "unit/persistence/persistence_test.h"

namespace {

// Signed files with no root element: the set has no place for its key, but the file is still
// written back as the document printer renders it, under a new signature.
struct Rootless {
    const char* what;
    std::string onDisk;
    std::string rewritten;
};

const Rootless kRootless[] = {
    {"an empty file", "", ""},
    {"a declaration alone", "<?xml version=\"1.0\"?>", "<?xml version=\"1.0\"?>"},
    {"a declaration and a comment", "<?xml version=\"1.0\"?><!--kept-->",
     "<?xml version=\"1.0\"?>\n<!--kept-->"},
};

}  // namespace

class RootlessSave : public PersistenceTest {};

TEST_F(RootlessSave, ASetStoresNothingButRewritesAndReSignsTheFile) {
    for (const Rootless& file : kRootless) {
        SCOPED_TRACE(file.what);
        relaunch();
        writeFile(savePath(), file.onDisk);
        FileSignature::writeFileSignature(savePath(), saveSignaturePath());
        const std::string signature = readFile(saveSignaturePath());
        captureEvents();

        SaveData* store = SaveData::sharedSaveData();
        store->setIntegerForKey("BoardStageProgress", 5);

        EXPECT_EQ(readFile(savePath()), file.rewritten);
        EXPECT_NE(readFile(saveSignaturePath()), signature);
        EXPECT_TRUE(FileSignature::testFileSignature(savePath(), saveSignaturePath()));
        EXPECT_EQ(store->getIntegerForKey("BoardStageProgress"), 0);
        EXPECT_TRUE(events.empty()) << "nothing was stored, so nothing is logged as a save";
    }
}
