#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz_entries.h"

namespace {

namespace fs = std::filesystem;

struct Reader {
    const char* folder;
    void (*entry)(const uint8_t*, size_t);
};

const Reader kReaders[] = {
    {"property_list", milkatos::fuzz::propertyList},
    {"save_store", milkatos::fuzz::saveStore},
    {"inventory", milkatos::fuzz::inventory},
    {"script", milkatos::fuzz::script},
    {"options", milkatos::fuzz::options},
    {"png", milkatos::fuzz::png},
};

std::vector<uint8_t> bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The fuzz programs start from the seeds; every input that once found a fault is kept under
// regressions/ and must stay harmless in every build, with or without a fuzzer.
TEST(FuzzInputs, EverySeedAndEveryKeptFaultReadsWithoutHarm) {
    const fs::path root = MILKATOS_FUZZ_DIR;
    int inputs = 0;
    for (const Reader& reader : kReaders) {
        for (const char* kind : {"corpus", "regressions"}) {
            const fs::path folder = root / kind / reader.folder;
            if (!fs::is_directory(folder)) continue;
            for (const fs::directory_entry& file : fs::directory_iterator(folder)) {
                SCOPED_TRACE(file.path().string());
                const std::vector<uint8_t> bytes = bytesOf(file.path());
                reader.entry(bytes.data(), bytes.size());
                ++inputs;
            }
        }
    }
    EXPECT_GT(inputs, 0) << "no seed found under " << root;
}

}  // namespace
