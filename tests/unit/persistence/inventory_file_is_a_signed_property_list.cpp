/*
 * Saves an inventory, changes or replaces its files and looks at what the next launch loads. Items
 * pass from the working copy through a commit into a signed property list, and loading accepts the
 * list only if the signature matches. The tests therefore treat two kinds of bad file apart: those
 * with a wrong signature, and those with a valid signature but unexpected content. Both give an
 * inventory without the bad entries and never an error.
 */
#include "game/persistence/file_signature.h"
#include "unit/persistence/persistence_test.h"

namespace {
// The body lands inside the top-level dict, so it must be complete key and value pairs, each
// ending in a newline.
std::string plistWith(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">\n<dict>\n" +
           body + "</dict>\n</plist>\n";
}
}  // namespace

class InventoryFile : public PersistenceTest {
  protected:
    // Unlike savePath(), this adds a slash after writableDir. The round-trip test compares the
    // path as text, so the slash matters.
    std::string filePath() const { return writableDir + "/inventory.xml"; }
    std::string signaturePath() const { return writableDir + "/.inventory.xml"; }

    // The order matters: addItem changes the working copy, commit takes it over, and save writes
    // the committed copy only.
    void saveItems(std::initializer_list<int> ids) {
        Inventory* inventory = Inventory::sharedInstance();
        for (int id : ids) inventory->addItem(id);
        inventory->commit();
        inventory->save();
    }
    // What a user who knows the signature scheme could leave behind.
    void writeSigned(const std::string& text) {
        writeFile(filePath(), text);
        FileSignature::writeFileSignature(filePath(), signaturePath());
    }
    // Relaunches first, so the items come from the disk and not from memory. The value -1 marks
    // the first position past the end.
    static std::vector<int> loadedItems() {
        relaunch();
        Inventory* inventory = Inventory::sharedInstance();
        std::vector<int> ids;
        for (int i = 0; inventory->getItem(i) != -1; ++i) ids.push_back(inventory->getItem(i));
        return ids;
    }
};

TEST_F(InventoryFile, TheCommittedItemsRoundTripThroughTheSignedFile) {
    // The ids are out of numeric order, so the round trip also shows that the order of receipt is
    // kept.
    saveItems({3, 1, 2});
    Inventory* inventory = Inventory::sharedInstance();
    EXPECT_EQ(inventory->inventoryFilePath(), filePath());
    EXPECT_EQ(inventory->signatureFilePath(), signaturePath());
    const std::string text = readFile(filePath());
    EXPECT_NE(text.find("<key>item</key>"), std::string::npos);
    EXPECT_NE(text.find("<string>3</string>"), std::string::npos);
    EXPECT_TRUE(FileSignature::testFileSignature(filePath(), signaturePath()));
    EXPECT_EQ(loadedItems(), (std::vector<int>{3, 1, 2}));
}

TEST_F(InventoryFile, OnlyTheCommittedCopyIsSaved) {
    saveItems({1});
    Inventory* inventory = Inventory::sharedInstance();
    // Item 3 is added after the commit, so it exists in the working copy alone and the save leaves
    // it out.
    inventory->addItem(3);
    inventory->save();
    EXPECT_EQ(loadedItems(), (std::vector<int>{1}));
}

TEST_F(InventoryFile, AMissingFileLoadsEmptyAndIsNotCreatedByLoading) {
    EXPECT_EQ(loadedItems(), std::vector<int>{});
    EXPECT_FALSE(exists(filePath()));
    EXPECT_FALSE(exists(signaturePath()));
}

TEST_F(InventoryFile, ADeletedOrForeignSignatureEmptiesTheInventoryAtTheNextLaunch) {
    saveItems({2});
    removeFile(signaturePath());
    EXPECT_EQ(loadedItems(), std::vector<int>{});

    saveItems({2});
    // A well-formed list with items 2 and 3, placed under the signature of the list that held only
    // 2. It would load if the signature were not checked.
    writeFile(filePath(), plistWith("<key>item</key>\n<array>\n<string>2</string>\n"
                                    "<string>3</string>\n</array>\n"));
    EXPECT_EQ(loadedItems(), std::vector<int>{});
}

// Each file is signed after it is written, so the signature passes and only the shape decides. In
// the mixed array the number, the boolean and the nested array are skipped, and the strings 2 and
// 3 of the outer array remain.
TEST_F(InventoryFile, SignedFilesOfTheWrongShapeCountOnlyTheirItemStrings) {
    struct Case {
        std::string body;
        std::vector<int> items;
        const char* what;
    };
    const Case cases[] = {
        {"<key>item</key>\n<string>2</string>\n", {}, "item is a string"},
        {"<key>item</key>\n<dict>\n<key>a</key>\n<string>2</string>\n</dict>\n",
         {},
         "item is a dict"},
        {"<key>item</key>\n<integer>2</integer>\n", {}, "item is a number"},
        {"<key>other</key>\n<array>\n<string>2</string>\n</array>\n", {}, "no item key"},
        {"<key>item</key>\n<array>\n<integer>1</integer>\n<string>2</string>\n<true/>\n"
         "<array>\n<string>3</string>\n</array>\n<string>3</string>\n</array>\n",
         {2, 3},
         "non-strings among the items"},
        {"<key>item</key>\n<array>\n</array>\n", {}, "no items"},
    };
    for (const Case& c : cases) {
        writeSigned(plistWith(c.body));
        EXPECT_EQ(loadedItems(), c.items) << c.what;
    }
}

TEST_F(InventoryFile, SignedGarbageLoadsEmpty) {
    const std::string garbage[] = {"", "not xml at all", "<plist><array/></plist>",
                                   std::string("\0\xff\x01<dict", 8)};
    for (const std::string& text : garbage) {
        writeSigned(text);
        EXPECT_EQ(loadedItems(), std::vector<int>{});
    }
}

TEST_F(InventoryFile, LoadedItemsAreAddedToAndCommittedAsUsual) {
    saveItems({1});
    relaunch();
    Inventory* inventory = Inventory::sharedInstance();
    // Item 1 is already there from the file, so adding it again leaves a single entry.
    inventory->addItem(1);
    inventory->addItem(2);
    inventory->commit();
    inventory->save();
    EXPECT_EQ(loadedItems(), (std::vector<int>{1, 2}));
}
