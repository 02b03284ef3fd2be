#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "engine/physics/physics_sprite.h"

namespace {
// Runs in a fresh process (the banner prints once per process): stdout goes to a temporary file,
// the banner is silenced, then a space is made as the game would. Exits 0 when the file is empty.
[[noreturn]] void makeSpacesAndCheckStdout() {
    std::FILE* capture = std::tmpfile();
    if (!capture) std::_Exit(2);
    std::fflush(stdout);
    dup2(fileno(capture), STDOUT_FILENO);
    engine::silenceChipmunkBanner();
    engine::silenceChipmunkBanner();
    cpSpaceFree(cpSpaceNew());
    std::fflush(stdout);
    std::_Exit(lseek(fileno(capture), 0, SEEK_END) == 0 ? 0 : 1);
}
}  // namespace

TEST(ChipmunkBanner, SilencingItFirstKeepsStdoutEmpty) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(makeSpacesAndCheckStdout(), testing::ExitedWithCode(0), "");
}
