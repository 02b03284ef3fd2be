/*
 * Checks how the platform kind and the frame size decide the resource folder, the content scale
 * and the design size. The parameterised cases launch a whole GameApp and read the results from
 * the shared engine objects, while the last test calls chooseResources directly with frames wider
 * than they are high.
 */
#include <gtest/gtest.h>

#include "engine/data/file_utils.h"
#include "engine/platform/view.h"
#include "engine/scene/director.h"
#include "game/app/game_app.h"
#include "game/app/resource_choice.h"
#include "game/platform/screen_setting.h"
#include "support/scene_flow_test.h"

namespace {

// The kind and the frame are the input; the folder, scale and design are what the launch must make
// of them.
struct FrameCase {
    engine::PlatformKind kind;
    engine::Size frame;
    const char* folder;
    float contentScale;
    engine::Size design;
};

class LaunchResources : public SceneFlowTest, public ::testing::WithParamInterface<FrameCase> {
  protected:
    void TearDown() override {
        // The kind is kept in the shared view and would carry over into later tests, so it is put
        // back to Android.
        engine::View::shared().setPlatformKind(engine::PlatformKind::Android);
        SceneFlowTest::TearDown();
    }
};

TEST_P(LaunchResources, FolderContentScaleAndDesignFollowTheFrame) {
    const FrameCase& c = GetParam();
    engine::View& view = engine::View::shared();
    // The kind and the frame must be in place before run, which makes the choice from them.
    view.setPlatformKind(c.kind);
    view.setFrameSize(c.frame.width, c.frame.height);
    GameApp app;
    ASSERT_TRUE(app.run());
    EXPECT_EQ(engine::FileUtils::shared().getSearchPaths(), std::vector<std::string>{c.folder});
    EXPECT_FLOAT_EQ(engine::Director::shared().getContentScaleFactor(), c.contentScale);
    EXPECT_FLOAT_EQ(view.getDesignResolutionSize().width, c.design.width);
    EXPECT_FLOAT_EQ(view.getDesignResolutionSize().height, c.design.height);
    // The advertising views are raised by whatever the design is taller than 480.
    EXPECT_FLOAT_EQ(ScreenSetting::_origin.y - view.getViewPortRect().origin.y,
                    c.design.height - 480);
}

using engine::PlatformKind;
// The 640 x 1136 frame appears twice because the kind matters: an iPhone gets a design height of
// 1136 / 2 = 568, Android stays at 480. The iPad also stays at 480, although 1024 / 2 is 512. The
// 640 x 480 frame is small despite its width.
INSTANTIATE_TEST_SUITE_P(
    Frames, LaunchResources,
    ::testing::Values(FrameCase{PlatformKind::Android, {720, 1280}, "resources-hd", 2, {320, 480}},
                      FrameCase{PlatformKind::Android, {320, 480}, "resources-sd", 1, {320, 480}},
                      FrameCase{PlatformKind::Android, {640, 480}, "resources-sd", 1, {320, 480}},
                      FrameCase{PlatformKind::Android, {640, 1136}, "resources-hd", 2, {320, 480}},
                      FrameCase{PlatformKind::IPhone, {640, 1136}, "resources-hd", 2, {320, 568}},
                      FrameCase{PlatformKind::IPhone, {640, 960}, "resources-hd", 2, {320, 480}},
                      FrameCase{PlatformKind::IPad, {768, 1024}, "resources-hd", 2, {320, 480}},
                      FrameCase{PlatformKind::IPhone, {320, 480}, "resources-sd", 1, {320, 480}}));

TEST(ResourceChoice, AFrame480HighIsSmallWhateverItsWidth) {
    EXPECT_EQ(chooseResources(engine::PlatformKind::IPhone, {1136, 480}).folder, "resources-sd");
    // At 640 high the frame is no longer small, and the design height comes from the longer side:
    // 1136 / 2 = 568.
    const ResourceChoice sideways = chooseResources(engine::PlatformKind::IPhone, {1136, 640});
    EXPECT_EQ(sideways.folder, "resources-hd");
    EXPECT_FLOAT_EQ(sideways.designSize.height, 568);
    EXPECT_FLOAT_EQ(sideways.contentScale(), 2);
}

}  // namespace
