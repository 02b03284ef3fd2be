#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/touch_dispatcher.h"
#include "support/test_backends.h"

namespace milkatos::test {

// A fresh director on a 320×480 view with the fixed clock, the null backends, an empty texture
// cache (non-strict) and the game's Japanese texts. Tests and benchmarks start from it.
void resetEngine();
// The game's texts in `language` over the Japanese ones, from the source tree's tables, as the
// shared string table (engine::StringTable::shared()).
void useGameTexts(const std::string& language);
// A new empty folder under /tmp, ending in a separator (empty when none can be made); the caller
// removes it.
std::string makePrivateFolder(const std::string& prefix);

// Every engine test starts from a fresh director on a 320×480 view, the fixed clock, an empty
// texture cache and a private writable folder.
class EngineTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Advances whole frames of 1/60 s.
    void frames(int count);
    // A finger event as a device delivers it: design point (origin lower left) → view pixels.
    void touch(engine::TouchDispatcher::Phase phase, int id, float x, float y);
    void tap(float x, float y);
    // Captures event-log lines from now on.
    void captureEvents();
    // How many captured lines hold `text`.
    int countEvents(const std::string& text) const;
    std::vector<std::string> events;
    std::string writableDir;
};

}  // namespace milkatos::test
