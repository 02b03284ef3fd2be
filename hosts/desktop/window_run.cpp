/*
 * Sets up saves, random seed, clock and resource paths from the options, then creates the game and
 * hands it to runWindowed. A save folder that can't be opened or a missing launch hook ends it
 * with status 2 before a window opens.
 */
#include "hosts/desktop/window_run.h"

#include <cstdio>

#include "engine/base/clock.h"
#include "engine/base/random_seed.h"
#include "engine/data/file_utils.h"
#include "game/app/game_app.h"
#include "hosts/desktop/launch_flags.h"
#include "hosts/desktop/save_folder.h"
#include "hosts/desktop/window_host.h"

namespace desktop {

int runInWindow(const Options& o) {
    SaveFolder folder;
    std::string error;
    if (!folder.open(o.saveDir.empty() ? SaveFolder::userDataFolder() : o.saveDir, error)) {
        std::fprintf(stderr, "milkatos: %s\n", error.c_str());
        return 2;
    }
    if (o.seed) engine::setLaunchSeed(*o.seed);
    engine::Clock::useRealTime();
    engine::FileUtils::shared().setResourceRoot(o.resources);
    engine::FileUtils::shared().setWritablePath(folder.path());

    // Made after the paths and seed are set. The window only borrows it, so it must live until
    // runWindowed returns.
    GameApp app;
    if (std::string missing = missingLaunchHook(o, false); !missing.empty()) {
        std::fprintf(stderr, "milkatos: %s\n", missing.c_str());
        return 2;
    }
    applyLaunchFlags(o);
    WindowOptions window;
    window.app = &app;
    if (o.frameGiven) {
        window.width = o.frameWidth;
        window.height = o.frameHeight;
    }
    if (o.maxSecondsGiven) window.maxSeconds = o.maxSeconds;
    return runWindowed(window);
}

}  // namespace desktop
