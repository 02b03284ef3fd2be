#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "game/persistence/inventory.h"
#include "game/persistence/save_data.h"
#include "support/engine_fixture.h"

// Each test starts with no save store or inventory in memory and an empty writable folder, as at
// a first launch; `relaunch()` drops the in-memory state as a new start of the game does.
class PersistenceTest : public milkatos::test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        relaunch();
        srand48(20240601);
    }
    void TearDown() override {
        relaunch();
        EngineTest::TearDown();
    }

    static void relaunch() {
        SaveData::purge();
        Inventory::purge();
    }

    std::string savePath() const { return writableDir + "savedata.xml"; }
    std::string saveSignaturePath() const { return writableDir + ".savedata.xml"; }

    static std::string readFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    static void writeFile(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }
    static bool exists(const std::string& path) { return std::filesystem::exists(path); }
    static void removeFile(const std::string& path) { std::filesystem::remove(path); }
};
