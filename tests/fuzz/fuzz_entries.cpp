#include "fuzz_entries.h"

#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ref.h"
#include "engine/data/file_utils.h"
#include "engine/data/property_list.h"
#include "engine/render/image/png_codec.h"
#include "game/persistence/file_signature.h"
#include "game/persistence/inventory.h"
#include "game/persistence/save_data.h"
#include "hosts/desktop/common/options.h"
#include "hosts/desktop/script/script_reader.h"

namespace milkatos::fuzz {
namespace {

// One private folder for the whole run, made on first use and removed at exit; in memory where
// the machine offers it, since every save is synced to the disk.
struct PrivateFolder {
    PrivateFolder() {
        // mkdtemp() overwrites the X's, so the names are writable arrays, not literals. They end
        // with the constructor, so path takes a copy.
        char pattern[] = "/dev/shm/milkatos-fuzz-XXXXXX";
        char fallback[] = "/tmp/milkatos-fuzz-XXXXXX";
        const char* made = mkdtemp(pattern);
        if (!made) made = mkdtemp(fallback);
        if (!made) std::abort();
        path = std::string(made) + "/";
    }
    ~PrivateFolder() {
        // With an error code a failed removal is reported there instead of thrown out of the
        // destructor.
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::string path;
};

const std::string& folder() {
    static const PrivateFolder made;
    return made.path;
}

void writeFile(const std::string& path, std::string_view bytes) {
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        // An empty view may hold a null pointer, so nothing is written, but the file is still made
        // or emptied.
        if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
}

// The first byte says how many of the last bytes form the second file (up to 254), so a
// mutation can grow or shrink either side. kSignedByTheEntry instead makes all the rest the data
// file, signed as the game signs it: a fuzzer cannot forge a digest, and this way it reaches what
// the stores do with any bytes that pass their signature.
constexpr uint8_t kSignedByTheEntry = 255;

std::pair<std::string_view, std::string_view> splitPair(const uint8_t* data, size_t size) {
    if (size == 0) return {};
    const size_t second = data[0] == kSignedByTheEntry ? 0 : std::min<size_t>(data[0], size - 1);
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    return {rest.substr(0, rest.size() - second), rest.substr(rest.size() - second)};
}

void layFiles(const char* name, const uint8_t* data, size_t size) {
    engine::FileUtils::shared().setWritablePath(folder());
    const auto [file, signature] = splitPair(data, size);
    writeFile(folder() + name, file);
    writeFile(folder() + "." + name, signature);
    if (size > 0 && data[0] == kSignedByTheEntry)
        FileSignature::writeFileSignature(folder() + name, folder() + "." + name);
}

// A store that does not give back what was just stored into it has lost data silently, which no
// sanitizer sees: the run stops here, as a crash would.
void expect(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "fuzz: %s\n", what);
    std::abort();
}

// Text the XML writer must escape, and a number at the edge of its type.
constexpr const char* kMarkup = "<a b=\"1\">&amp;</a> ]]> \t\n";

void setAndReadBack(SaveData* store, int progress) {
    store->setIntegerForKey("BoardStageProgress", progress);
    expect(store->getIntegerForKey("BoardStageProgress") == progress,
           "BoardStageProgress does not read back what was set");
    store->setStringForKey("update.notifiy1", kMarkup);
    expect(store->getStringForKey("update.notifiy1") == kMarkup,
           "a string does not read back what was set");
    store->setBoolForKey("ending40", true);
    expect(store->getBoolForKey("ending40"), "ending40 does not read back what was set");
    expect(store->getIntegerForKey("BoardStageProgress") == progress,
           "a later set lost BoardStageProgress");
}

}  // namespace

void propertyList(const uint8_t* data, size_t size) {
    std::string error;
    engine::Dictionary* dict =
        engine::parsePropertyList({reinterpret_cast<const char*>(data), size}, &error);
    if (dict) {
        std::string out;
        formatPropertyList(*dict, out, &error);
    }
    // Comes after the last use of dict; pooled objects would otherwise pile up from input to
    // input.
    engine::AutoreleasePool::shared().drain();
}

void saveStore(const uint8_t* data, size_t size) {
    SaveData::purge();
    layFiles(SaveData::kFileName, data, size);
    SaveData* store = SaveData::sharedSaveData();
    const int progress = store->getIntegerForKey("BoardStageProgress");
    store->getStringForKey("BoardTimeAttack000");
    const int next = progress == INT_MAX ? INT_MIN : progress + 1;
    setAndReadBack(store, next);
    // The next launch finds all of it, signed.
    SaveData::purge();
    expect(FileSignature::testFileSignature(folder() + SaveData::kFileName,
                                            folder() + "." + SaveData::kFileName),
           "the save file fails its signature after a set");
    setAndReadBack(SaveData::sharedSaveData(), next);
    SaveData::purge();
    engine::AutoreleasePool::shared().drain();
}

void inventory(const uint8_t* data, size_t size) {
    Inventory::purge();
    layFiles("inventory.xml", data, size);
    Inventory* items = Inventory::sharedInstance();
    items->load();
    items->getItem(0);
    items->addItem(3);
    items->commit();
    // What is held, as far as the item bar and more would read it.
    constexpr int kCompared = 1024;
    std::vector<int> held;
    for (int i = 0; i < kCompared; ++i) held.push_back(items->getItem(i));
    items->save();
    // The next launch reads the same items back.
    Inventory::purge();
    Inventory* reloaded = Inventory::sharedInstance();
    for (int i = 0; i < kCompared; ++i) {
        expect(reloaded->getItem(i) == held[static_cast<size_t>(i)],
               "the saved inventory does not read back what was committed");
    }
    Inventory::purge();
    engine::AutoreleasePool::shared().drain();
}

void script(const uint8_t* data, size_t size) {
    desktop::readScript({reinterpret_cast<const char*>(data), size}, "fuzz.play");
}

// Zero bytes part the arguments: "a", 0, "b" gives the program name, a and b. Empty input gives
// the name and one empty argument.
void options(const uint8_t* data, size_t size) {
    std::vector<std::string> args{"milkatos"};
    std::string current;
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            args.push_back(current);
            current.clear();
        } else {
            current += static_cast<char>(data[i]);
        }
    }
    args.push_back(current);
    std::vector<const char*> argv;
    // The pointers are taken once args is complete, since a growing vector can move its strings
    // and leave them dangling.
    for (const std::string& a : args) argv.push_back(a.c_str());
    desktop::parseOptions(static_cast<int>(argv.size()), argv.data(), "/assets");
}

void png(const uint8_t* data, size_t size) {
    engine::RgbaImage image;
    if (!engine::decodePng(data, size, image)) return;
    std::vector<uint8_t> again;
    engine::RgbaImage back;
    if (!engine::encodePng(image, again) || !engine::decodePng(again.data(), again.size(), back) ||
        back.pixels != image.pixels)
        std::abort();
}

}  // namespace milkatos::fuzz
