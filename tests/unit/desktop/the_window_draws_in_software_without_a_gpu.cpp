/*
 * Checks how the desktop window picks between OpenGL and software drawing. The parameterised test
 * builds a throwaway device folder for each Machine and asks drawsInSoftware about it, once with
 * Auto and once with each renderer named outright. The last test covers the step before that, from
 * the words of the command line to a WindowRenderer.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "hosts/desktop/common/options.h"
#include "hosts/desktop/window/renderer_choice.h"

namespace {

using desktop::WindowRenderer;

struct Machine {
    const char* what;
    std::vector<const char*> deviceNodes;  // null list entry: no device folder at all
    bool software;
};

class RendererChoice : public testing::TestWithParam<Machine> {};

TEST_P(RendererChoice, AutoTakesSoftwareUnlessAGpuRenderNodeIsThere) {
    const Machine& m = GetParam();
    const std::filesystem::path dri =
        std::filesystem::path(testing::TempDir()) / ("milkatos-dri-" + std::string(m.what));
    // A folder left by an interrupted run could still hold renderD128 and turn a software case
    // into a GPU one.
    std::filesystem::remove_all(dri);
    // The empty() test must come first, because an empty list has no entry 0 to read. So {} makes
    // a folder with nothing in it, while {nullptr} makes none.
    if (m.deviceNodes.empty() || m.deviceNodes[0]) std::filesystem::create_directories(dri);
    for (const char* node : m.deviceNodes) {
        // An ordinary file is enough here, since the choice goes by what the folder holds and no
        // GPU is needed to run the test.
        if (node) std::ofstream(dri / node).put('\n');
    }
    EXPECT_EQ(desktop::drawsInSoftware(WindowRenderer::Auto, dri.string()), m.software);
    // Asked for by name, the folder does not matter.
    EXPECT_FALSE(desktop::drawsInSoftware(WindowRenderer::Gl, dri.string()));
    EXPECT_TRUE(desktop::drawsInSoftware(WindowRenderer::Software, dri.string()));
    std::filesystem::remove_all(dri);
}

INSTANTIATE_TEST_SUITE_P(Machines, RendererChoice,
                         testing::Values(Machine{"no_folder", {nullptr}, true},
                                         Machine{"empty", {}, true},
                                         Machine{"display_only", {"card0"}, true},
                                         Machine{"gpu", {"card0", "renderD128"}, false}),
                         [](const testing::TestParamInfo<Machine>& info) {
                             // This becomes part of the test's name, so each Machine needs its
                             // own, made of letters, digits and underscores.
                             return std::string(info.param.what);
                         });

TEST(RendererChoice, TheCommandLineNamesEachRenderer) {
    for (const auto& [word, renderer] : std::vector<std::pair<const char*, WindowRenderer>>{
             {"auto", WindowRenderer::Auto},
             {"gl", WindowRenderer::Gl},
             {"software", WindowRenderer::Software}}) {
        const char* argv[] = {"milkatos", "--renderer", word};
        const desktop::ParsedOptions p = desktop::parseOptions(3, argv, "/assets");
        ASSERT_EQ(p.error, "") << word;
        EXPECT_EQ(p.options.renderer, renderer) << word;
    }
}

}  // namespace
