/*
 * Brings the engine's shared objects to a known state before each test and drives them frame by
 * frame. `SetUp` calls `resetEngine`, then points the file utilities at a private folder;
 * `TearDown` resets the director, silences the event log and deletes that folder. Touches are only
 * queued, so a test sees their effect after `frames` has stepped the director.
 */
#include "support/engine_fixture.h"

#include <stdlib.h>

#include <filesystem>

#include "engine/base/clock.h"
#include "engine/base/event_log.h"
#include "engine/data/file_utils.h"
#include "engine/data/notification_center.h"
#include "engine/data/string_table.h"
#include "engine/platform/view.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"

namespace milkatos::test {

void resetEngine() {
    installTestBackends();
    engine::Clock::useFixedStep();
    engine::View& view = engine::View::shared();
    view.setFrameSize(320, 480);
    view.setDesignResolutionSize(320, 480, engine::ResolutionPolicy::ShowAll);
    engine::Director& director = engine::Director::shared();
    director.reset();
    director.setOpenGLView(&view);
    director.setContentScaleFactor(1);
    director.setRenderer(nullptr);
    engine::TextureCache::shared().removeAllTextures();
    engine::TextureCache::shared().setStrict(false);
    useGameTexts("ja");
}

void useGameTexts(const std::string& language) {
    const std::string folder = MILKATOS_TEXT_FOLDER;
    engine::StringTable texts, own;
    std::string error;
    if (!texts.readFile(folder + "/ja.tsv", &error)) ADD_FAILURE() << error;
    if (language != "ja" && !own.readFile(folder + "/" + language + ".tsv", &error))
        ADD_FAILURE() << error;
    // For "ja" `own` is still empty, so the Japanese table stands alone. Another language replaces
    // the texts it has and leaves Japanese for the rest.
    texts.overlay(own);
    engine::StringTable::shared() = texts;
}

std::string makePrivateFolder(const std::string& prefix) {
    std::string pattern = "/tmp/" + prefix + "-XXXXXX";
    const char* dir = mkdtemp(pattern.data());
    return dir ? std::string(dir) + "/" : std::string();
}

void EngineTest::SetUp() {
    resetEngine();
    writableDir = makePrivateFolder("milkatos-test");
    if (writableDir.empty()) writableDir = "/tmp/";
    engine::FileUtils::shared().setWritablePath(writableDir);
    const char* data = std::getenv("MILKATOS_TEST_DATA");
    engine::FileUtils::shared().setResourceRoot(data ? data : "");
    engine::FileUtils::shared().setSearchPaths({});
    engine::FileUtils::shared().setLanguageFolder("");
    testAudio().clear();
}

int EngineTest::countEvents(const std::string& text) const {
    int n = 0;
    // Adds 0 or 1 per line, so a line holding the text twice counts once.
    for (const std::string& e : events) n += e.find(text) != std::string::npos;
    return n;
}

void EngineTest::TearDown() {
    engine::Director::shared().reset();
    // The sink set by `captureEvents` holds `this`, so it must be gone before the fixture is
    // destroyed.
    engine::EventLog::off();
    engine::AutoreleasePool::shared().drain();
    std::error_code ec;
    // `SetUp` falls back to "/tmp/" itself when no folder can be made; the prefix test keeps that
    // from being deleted.
    if (writableDir.rfind("/tmp/milkatos-test-", 0) == 0)
        std::filesystem::remove_all(writableDir, ec);
}

void EngineTest::frames(int count) {
    for (int i = 0; i < count; ++i) engine::Director::shared().stepFrame();
}

void EngineTest::touch(engine::TouchDispatcher::Phase phase, int id, float x, float y) {
    const engine::View& view = engine::View::shared();
    const engine::Size win = engine::Director::shared().getWinSize();
    // Flips y from a lower-left to an upper-left origin: at height 480, y 100 becomes 380.
    engine::Director::shared().queueTouch(phase, id, view.designViewToPixel({x, win.height - y}));
}

void EngineTest::tap(float x, float y) {
    touch(engine::TouchDispatcher::Phase::Began, 0, x, y);
    // Began gets a frame of its own, so the press is handled before the release is queued.
    frames(1);
    touch(engine::TouchDispatcher::Phase::Ended, 0, x, y);
    frames(1);
}

void EngineTest::captureEvents() {
    events.clear();
    engine::EventLog::setSink([this](const std::string& line) { events.push_back(line); });
}

}  // namespace milkatos::test
