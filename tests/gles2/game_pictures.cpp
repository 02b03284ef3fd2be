/*
 * Runs the real game inside a test and turns its current frame into a picture that can be
 * compared. open() launches the game with a chosen renderer and lets it settle, one of the draw
 * methods renders a single frame and reads it back, and close() takes the game down again. The
 * director, the caches, the saves and several game settings are shared by the whole process, so
 * they are wiped around each launch. A renderer must outlive the game opened with it.
 */
#include "game_pictures.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/base/random_seed.h"
#include "engine/data/file_utils.h"
#include "engine/data/user_default.h"
#include "engine/platform/view.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"
#include "engine/scene/label_ttf.h"
#include "engine/scene/scene.h"
#include "game/app/launch_hooks.h"
#include "game/heroes/hero_names.h"
#include "game/persistence/inventory.h"
#include "game/persistence/save_data.h"
#include "game/platform/news_center.h"
#include "game/scenes/game_scene.h"
#include "game/scenes/rule_scene.h"
#include "game/scenes/stage_select_scene.h"
#include "support/advertising_reset.h"
#include "support/desktop_renderers.h"

namespace milkatos::test {
namespace {
constexpr uint32_t kSeed = 7;
constexpr int kSettleFrames = 30 + 120;  // the entry fade, then two seconds

// Searches depth first, a node before its children, and returns the first label whose string
// contains `text` anywhere in it. Null means that no label below the node matches.
engine::Node* findLabel(engine::Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<engine::LabelTTF*>(node);
        label && label->getString().find(text) != std::string::npos)
        return label;
    for (engine::Node* child : node->getChildren()) {
        if (engine::Node* found = findLabel(child, text)) return found;
    }
    return nullptr;
}
}  // namespace

// Pixel i starts at byte i * 4, and the loop stops before the fourth byte, so alpha is not
// compared. The bytes are promoted to int before the subtraction: 10 against 250 gives -240 and so
// 240, with no wrap-around. Neither index is checked, so both must lie inside their pictures.
int Picture::difference(const Picture& other, size_t i, size_t j) const {
    int most = 0;
    for (size_t c = 0; c < 3; ++c)
        most = std::max(most, std::abs(rgba[i * 4 + c] - other.rgba[j * 4 + c]));
    return most;
}

int Picture::magentaPixels() const {
    int count = 0;
    for (size_t i = 0; i + 3 < rgba.size(); i += 4)
        count += rgba[i] == 255 && rgba[i + 1] == 0 && rgba[i + 2] == 255;
    return count;
}

void GamePictures::SetUp() {
    EngineTest::SetUp();
    forgetGame();
}

// close() returns early when no game is open, so the test renderer is made current again here as
// well. The GLES2 renderer is destroyed before its context, while its GL objects can still be
// deleted.
void GamePictures::TearDown() {
    close();
    gles2.reset();
    gl.reset();
    engine::Renderer::setCurrent(&testRenderer());
    engine::clearLaunchSeed();
    EngineTest::TearDown();
}

// These values live outside the fixture and would otherwise carry over from one launch or test to
// the next.
void GamePictures::forgetGame() {
    SaveData::purge();
    Inventory::purge();
    engine::UserDefault::shared().reset();
    milkatos::test::resetAdvertisingState();
    NewsCenter::setDelegate(nullptr);
    StageSelectScene::lastStageSelect = 0;
    GameScene::isTimeAttacking = false;
    GameScene::timeAttackTime = 0;
    RuleScene::backToTitle = false;
}

void GamePictures::open(const Shot& shot, engine::Renderer& maker) {
    close();
    folder_ = makePrivateFolder("milkatos-gles2");
    engine::FileUtils& files = engine::FileUtils::shared();
    files.setWritablePath(folder_);
    const char* assets = std::getenv("MILKATOS_ASSETS");
    files.setResourceRoot(assets ? assets : "");
    // The maker must be current before the app runs, since textures and labels are made from then
    // on. The director itself gets no renderer until a draw method sets one for a single frame.
    engine::Renderer::setCurrent(&maker);
    engine::View::shared().setFrameSize(static_cast<float>(shot.width),
                                        static_cast<float>(shot.height));
    engine::Director::shared().setRenderer(nullptr);
    engine::setLaunchSeed(kSeed);
    stage_ = shot.stage;
    app_ = std::make_unique<GameApp>();
    // A numbered stage is requested through the launch hook, which has to be set before run(). The
    // stage select is entered by replacing the scene after two frames instead, and stage 0 takes
    // neither branch and stays on the title.
    if (shot.stage > 0) launchHooks().startInStage(shot.stage, false);
    app_->run();
    frames(2);
    if (shot.stage < 0) engine::Director::shared().replaceScene(StageSelectScene::create());
    frames(kSettleFrames);
}

void GamePictures::close() {
    if (!app_) return;
    // Scenes go first, then the cached textures, then the autorelease pool, so that objects
    // autoreleased by the first two steps are freed by the drain. All of this happens while the
    // renderer that made them is still alive.
    engine::Director::shared().reset();
    engine::TextureCache::shared().removeAllTextures();
    engine::AutoreleasePool::shared().drain();
    app_.reset();
    forgetGame();
    engine::Renderer::setCurrent(&testRenderer());
    // With an error_code, remove_all reports a failure there instead of throwing out of the
    // teardown.
    std::error_code ec;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ec);
    folder_.clear();
}

// Only neighbouring commands are compared, so textures A, A, B, A with one blend mode make three
// runs. A change of blend mode alone also starts a run, and an empty queue gives 0.
int GamePictures::textureRuns(const engine::RenderQueue& queue) {
    int runs = 0;
    const engine::DrawCommand* previous = nullptr;
    for (const engine::DrawCommand& command : queue.commands()) {
        if (!previous || previous->texture != command.texture || previous->blend != command.blend)
            ++runs;
        previous = &command;
    }
    return runs;
}

Picture GamePictures::drawWithSoftware(engine::SoftwareRenderer& renderer) {
    engine::Director& director = engine::Director::shared();
    director.setRenderer(&renderer);
    director.drawCurrentFrame();
    director.setRenderer(nullptr);
    Picture picture;
    engine::RgbaImage drawn = renderer.picture();
    picture.rgba = std::move(drawn.pixels);
    picture.width = drawn.width;
    picture.height = drawn.height;
    picture.drawCalls = renderer.drawCallsLastFrame();
    picture.textureRuns = textureRuns(director.getRenderQueue());
    return picture;
}

Picture GamePictures::drawWithGles2(engine::Gles2Renderer& renderer) {
    engine::Director& director = engine::Director::shared();
    director.setRenderer(&renderer);
    director.drawCurrentFrame();
    director.setRenderer(nullptr);
    Picture picture;
    // A failed read is recorded without ending the test here, so the caller still gets a Picture
    // and should check its size.
    EXPECT_TRUE(renderer.readPixels(picture.rgba, picture.width, picture.height));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    picture.drawCalls = renderer.drawCallsLastFrame();
    picture.textureRuns = textureRuns(director.getRenderQueue());
    return picture;
}

Picture GamePictures::softwarePicture(const Shot& shot) {
    auto software = makeSoftwareRenderer(shot.width, shot.height);
    open(shot, *software);
    Picture picture = drawWithSoftware(*software);
    // The renderer is local to this function, so the game has to be closed before it goes out of
    // scope.
    close();
    return picture;
}

// The context comes first because the renderer builds its shader in whichever context is current.
// If only the renderer fails, `gl` stays set and TearDown() frees it.
bool GamePictures::startGles2(int width, int height) {
    std::string error;
    gl = EglContext::create(width, height, error);
    if (!gl) {
        ADD_FAILURE() << "no OpenGL ES 2 context: " << error;
        return false;
    }
    gles2 = makeGles2Renderer();
    if (!gles2) ADD_FAILURE() << "the GLES2 renderer cannot start in the context";
    return gles2 != nullptr;
}

engine::Node* GamePictures::namePlateLabel() const {
    engine::Scene* scene = engine::Director::shared().getRunningScene();
    if (!scene || stage_ <= 0) return nullptr;
    // Stages count from 1 and hero names from 0, so stage 1 looks for name 0.
    return findLabel(scene, get_hero_name(stage_ - 1));
}

}  // namespace milkatos::test
