#include "hosts/desktop/window/window_run.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/clock.h"
#include "engine/base/event_log.h"
#include "engine/base/random_seed.h"
#include "engine/data/file_utils.h"
#include "engine/platform/view.h"
#include "engine/render/sdl2/image_preloader.h"
#include "game/app/game_app.h"
#include "game/app/resource_choice.h"
#include "game/scenes/title_layer.h"
#include "hosts/desktop/common/launch_flags.h"
#include "hosts/desktop/window/renderer_choice.h"
#include "hosts/desktop/common/save_folder.h"
#include "hosts/desktop/script/session_recorder.h"
#include "hosts/desktop/window/window_host.h"

namespace desktop {
namespace {

struct FileCloser {
    void operator()(FILE* f) const {
        if (f) std::fclose(f);
    }
};
using File = std::unique_ptr<FILE, FileCloser>;

// Each line is flushed as it is written, so a crash still leaves everything up to it.
void writeLine(FILE* f, const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), f);
    std::fputc('\n', f);
    std::fflush(f);
}

File openForWriting(const std::string& path, const char* what) {
    File f(std::fopen(path.c_str(), "w"));
    if (!f) std::fprintf(stderr, "milkatos: cannot write the %s %s\n", what, path.c_str());
    return f;
}

// The flags a replay needs besides the script, in the form the command line takes them.
std::string launchFlags(const Options& o) {
    std::string flags;
    const auto add = [&](const std::string& flag) {
        if (!flags.empty()) flags += ' ';
        flags += flag;
    };
    if (o.stage) add("--stage " + std::to_string(*o.stage));
    if (o.progress) add("--progress " + std::to_string(*o.progress));
    if (o.items) {
        std::string ids;
        for (int id : *o.items) {
            if (!ids.empty()) ids += ',';
            ids += std::to_string(id);
        }
        add("--items " + ids);
    }
    if (o.timeAttack) add("--time-attack");
    return flags;
}

// The title's pictures decode while the window opens. The art folder is the one the game will
// choose for the window's size; a wrong guess only costs the decoding.
void preloadTheTitle(const Options& o) {
    const engine::Size frame = o.frameGiven ? engine::Size{static_cast<float>(o.frameWidth),
                                                           static_cast<float>(o.frameHeight)}
                                            : engine::Size{640, 960};
    engine::FileUtils& files = engine::FileUtils::shared();
    files.setSearchPaths({chooseResources(engine::View::shared().getPlatformKind(), frame).folder});
    std::vector<std::string> paths;
    for (const std::string& sheet : TitleLayer::firstSheets())
        paths.push_back(files.fullPathForFilename(sheet));
    engine::image_preloader::start(std::move(paths));
}

}  // namespace

int runInWindow(const Options& o) {
    SaveFolder folder;
    std::string error;
    if (!folder.open(o.saveDir.empty() ? SaveFolder::userDataFolder() : o.saveDir, error)) {
        std::fprintf(stderr, "milkatos: %s\n", error.c_str());
        return folder.heldElsewhere() ? 1 : 2;
    }
    File recording, log;
    if (!o.record.empty() && !(recording = openForWriting(o.record, "recording"))) return 2;
    if (!o.eventLog.empty() && !(log = openForWriting(o.eventLog, "event log"))) return 2;

    // A recording names its seed, so the one the game launches with must be known.
    const uint32_t seed = o.seed ? *o.seed : engine::launchSeed();
    if (o.seed || recording) engine::setLaunchSeed(seed);
    engine::Clock::useRealTime();
    engine::FileUtils::shared().setResourceRoot(o.resources);
    if (!o.stage && !o.timeAttack) preloadTheTitle(o);
    engine::FileUtils::shared().setWritablePath(folder.path());

    GameApp app;
    if (std::string missing = missingLaunchHook(o, false); !missing.empty()) {
        std::fprintf(stderr, "milkatos: %s\n", missing.c_str());
        return 2;
    }
    std::unique_ptr<SessionRecorder> recorder;
    if (recording) {
        recorder = std::make_unique<SessionRecorder>(
            [f = recording.get()](const std::string& line) { writeLine(f, line); });
        const std::string flags = launchFlags(o);
        recorder->start(seed, flags);
        std::fprintf(stderr,
                     "milkatos: recording the session to %s; milkatos --headless --script %s%s%s "
                     "plays it again\n",
                     o.record.c_str(), o.record.c_str(), flags.empty() ? "" : " ", flags.c_str());
    }
    if (log) {
        engine::EventLog::setSink([f = log.get()](const std::string& line) { writeLine(f, line); });
    }
    applyLaunchFlags(o);
    WindowOptions window;
    window.app = &app;
    window.recorder = recorder.get();
    if (o.frameGiven) {
        window.width = o.frameWidth;
        window.height = o.frameHeight;
    }
    if (o.maxSecondsGiven) window.maxSeconds = o.maxSeconds;
    window.software = drawsInSoftware(o.renderer);
    const int status = runWindowed(window);
    engine::EventLog::off();
    return status;
}

}  // namespace desktop
