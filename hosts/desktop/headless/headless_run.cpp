#include "hosts/desktop/headless/headless_run.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

#include "engine/audio/sound_engine.h"
#include "engine/base/clock.h"
#include "engine/base/event_log.h"
#include "engine/base/log.h"
#include "engine/base/random_seed.h"
#include "engine/base/ref.h"
#include "engine/data/file_utils.h"
#include "engine/platform/application.h"
#include "engine/platform/view.h"
#include "engine/render/null/null_renderer.h"
#include "engine/render/software/software_renderer.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"
#include "game/app/game_app.h"
#include "game/app/game_language.h"
#include "game/app/launch_hooks.h"
#include "hosts/desktop/common/language_choice.h"
#include "hosts/desktop/common/launch_flags.h"
#include "hosts/desktop/common/picture_file.h"
#include "hosts/desktop/common/save_folder.h"
#include "hosts/desktop/headless/clear_watch.h"
#include "hosts/desktop/headless/headless_screenshot.h"
#include "hosts/desktop/script/gesture_steps.h"
#include "hosts/desktop/script/monkey.h"
#include "hosts/desktop/script/script_reader.h"
#include "hosts/desktop/script/step_player.h"

namespace desktop {
namespace {

constexpr uint64_t kFramesAfterClear = 120;
// Keeps the monkey's gestures apart from the game's own Mersenne Twister on the same seed.
constexpr uint32_t kMonkeySalt = 0x9e3779b9u;

int fail(const std::string& message) {
    std::fprintf(stderr, "milkatos: %s\n", message.c_str());
    return 2;
}

// The event log keeps the real stdout; everything else written there goes to stderr, so a
// stray print can never corrupt a log that tests compare byte for byte. The log is written in
// blocks, not a system call a line (a long run writes tens of thousands of lines), and flushed
// when the run ends.
class LogOutput {
  public:
    LogOutput() {
        std::fflush(stdout);
        const int fd = dup(STDOUT_FILENO);
        if (fd >= 0) out_ = fdopen(fd, "w");
        if (out_) dup2(STDERR_FILENO, STDOUT_FILENO);
    }
    ~LogOutput() {
        if (!out_) return;
        std::fflush(stdout);
        std::fflush(out_);
        dup2(fileno(out_), STDOUT_FILENO);
        std::fclose(out_);
    }
    LogOutput(const LogOutput&) = delete;
    LogOutput& operator=(const LogOutput&) = delete;

    void writeLine(const std::string& line) {
        FILE* f = out_ ? out_ : stdout;
        const bool written = std::fwrite(line.data(), 1, line.size(), f) == line.size() &&
                             std::fputc('\n', f) != EOF;
        if (!written && !failure_) failure_ = errno;
    }

    // Flushes the log; whether every line reached stdout. When one did not (a full disk, a closed
    // pipe), says so once.
    bool allWritten() {
        if (std::fflush(out_ ? out_ : stdout) != 0 && !failure_) failure_ = errno;
        if (failure_) {
            std::fprintf(stderr, "milkatos: cannot write the event log on stdout (%s)\n",
                         std::strerror(failure_));
        }
        return !failure_;
    }

  private:
    FILE* out_ = nullptr;
    int failure_ = 0;
};

// The null renderer and the silent sound backend for the length of a run; the director is left
// empty afterwards.
class HeadlessEngine {
  public:
    HeadlessEngine(const Options& o, const std::string& writablePath,
                   const engine::text::FontLocatorMaker& fonts) {
        engine::Clock::useFixedStep();
        engine::View::shared().setFrameSize(static_cast<float>(o.frameWidth),
                                            static_cast<float>(o.frameHeight));
        // No frame is drawn: nothing would see it, and building the draw list would be most of
        // a frame's cost. A screenshot builds its own frame, with textures and labels that the
        // software renderer made from the start.
        engine::Renderer* maker = &renderer_;
        // Labels take the size they take in the window, though none is drawn.
        renderer_.measureWith(fonts());
        if (!o.screenshot.empty()) maker = headlessRenderer(fonts);
        engine::Renderer::setCurrent(maker);
        engine::Director::shared().setRenderer(nullptr);
        engine::SoundEngine::shared().setBackend(nullptr);
        engine::FileUtils::shared().setResourceRoot(o.resources);
        useLanguage(chooseLanguage(o.language));
        engine::FileUtils::shared().setWritablePath(writablePath);
    }
    ~HeadlessEngine() {
        engine::Director& director = engine::Director::shared();
        director.reset();
        director.setRenderer(nullptr);
        engine::EventLog::off();
        engine::TextureCache::shared().removeAllTextures();
        engine::AutoreleasePool::shared().drain();
        engine::Renderer::setCurrent(nullptr);
        engine::SoundEngine::shared().setBackend(nullptr);
    }
    HeadlessEngine(const HeadlessEngine&) = delete;
    HeadlessEngine& operator=(const HeadlessEngine&) = delete;

  private:
    engine::NullRenderer renderer_;
};

class Run {
  public:
    Run(const Options& o, uint32_t seed, engine::Application& app)
        : options_(o), seed_(seed), app_(app) {
        const bool monkeyEnds = o.monkeySeconds && !o.maxSecondsGiven;
        cap_ = monkeyEnds ? UINT64_MAX : framesForSeconds(o.maxSeconds);
    }
    // The log's sink writes through this run, so the log goes off with it: on an early return
    // (a screenshot that cannot be written) the scenes end after the run, and what they say
    // then is neither written through a run that is gone nor logged after the error.
    ~Run() { engine::EventLog::off(); }
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    void watchClears(LogOutput& out) {
        engine::EventLog::setSink([this, &out](const std::string& line) {
            out.writeLine(line);
            if (!clearFrame_ && isStageClearLine(line)) clearFrame_ = engine::Clock::frame();
        });
    }

    // The script, the monkey, the screenshot, then the idle end (the screenshot comes last when
    // there is neither script nor monkey). False when the screenshot failed.
    bool play(const Script& script, std::string& error) {
        engine::Director::shared().setAccelerometerReading(0, 0, -1);
        StepPlayer player([this] { return stopAt(); },
                          [this](const ScriptStep& s) { hostStep(s); });
        for (const ScriptStep& step : script.steps) {
            if (!player.play(step)) break;
        }
        if (options_.monkeySeconds && !quitFrame_) playMonkey(player);
        // With nothing to play, the picture worth having is the one at the end of the run.
        const bool idleOnly = script.steps.empty() && !options_.monkeySeconds;
        if (!idleOnly && !screenshot(error)) return false;
        if (!options_.monkeySeconds || options_.maxSecondsGiven) player.runToStop();
        return !idleOnly || screenshot(error);
    }

    // The run ends as a closed window does: the game goes to the background, so what a phone
    // would have on disk then (the inventory, the stores) is in the writable folder. A game
    // already there (the script ended without the focus) has saved and stays as it is.
    void leave() {
        if (!inBackground_) app_.applicationDidEnterBackground();
    }

    void writeEnd() {
        const uint64_t frames = engine::Director::shared().getFrameCount();
        engine::Clock::setFrame(frames);
        engine::EventLog::write("end " + std::to_string(frames));
        // What the scenes say while they are torn down is not part of the run.
        engine::EventLog::off();
    }

  private:
    bool screenshot(std::string& error) const {
        if (options_.screenshot.empty()) return true;
        return putPicture(options_.screenshot, headlessScreenshotPng, true, error);
    }

    uint64_t stopAt() const {
        uint64_t stop = cap_;
        if (options_.untilClear && clearFrame_)
            stop = std::min(stop, *clearFrame_ + kFramesAfterClear);
        if (quitFrame_) stop = std::min(stop, *quitFrame_);
        return stop;
    }

    void playMonkey(StepPlayer& player) {
        Monkey monkey(seed_ ^ kMonkeySalt,
                      options_.monkeyInStage ? Monkey::Reach::InStage : Monkey::Reach::WholeGame);
        const engine::Director& director = engine::Director::shared();
        const uint64_t deadline =
            director.getFrameCount() + framesForSeconds(*options_.monkeySeconds);
        while (director.isAnimating() && director.getFrameCount() < std::min(deadline, stopAt())) {
            const std::vector<ScriptStep> gesture = monkey.nextGesture();
            for (size_t played = 0; played < gesture.size(); ++played) {
                if (player.play(gesture[played], deadline)) continue;
                // Cut short by the end (the step that failed queued no touch): no finger stays
                // down through the rest of the run.
                for (const ScriptStep& lift : Monkey::liftsAfter(gesture, played))
                    player.play(lift);
                break;
            }
        }
    }

    // Losing and gaining the focus do to the game what they do in the window.
    void hostStep(const ScriptStep& step) {
        switch (step.kind) {
            case ScriptStep::Kind::Solve:
                solve(step);
                break;
            case ScriptStep::Kind::Unfocus:
                if (inBackground_) break;
                inBackground_ = true;
                app_.applicationDidEnterBackground();
                break;
            case ScriptStep::Kind::Focus:
                if (!inBackground_) break;
                inBackground_ = false;
                app_.applicationWillEnterForeground();
                break;
            case ScriptStep::Kind::Quit:
                quitFrame_ = engine::Director::shared().getFrameCount();
                break;
            default:
                break;
        }
    }

    void solve(const ScriptStep& step) {
        if (!launchHooks().solveRunningStage()) {
            engine::logWarning("%s:%d: 'solve' with no stage being played", options_.script.c_str(),
                               step.line);
        }
    }

    const Options& options_;
    uint32_t seed_;
    engine::Application& app_;
    uint64_t cap_;
    std::optional<uint64_t> clearFrame_;
    std::optional<uint64_t> quitFrame_;
    bool inBackground_ = false;
};

}  // namespace

int runHeadless(const Options& o, const engine::text::FontLocatorMaker& fonts) {
    Script script;
    if (!o.script.empty()) {
        script = readScriptFile(o.script);
        if (!script.error.empty()) {
            std::fprintf(stderr, "%s\n", script.error.c_str());
            return 2;
        }
    }
    SaveFolder folder;
    std::string error;
    if (!folder.open(o.saveDir, error)) {
        std::fprintf(stderr, "milkatos: %s\n", error.c_str());
        return folder.heldElsewhere() ? 1 : 2;
    }

    const uint32_t seed = o.seed ? *o.seed : script.seed ? *script.seed : engine::launchSeed();
    engine::setLaunchSeed(seed);
    if (o.monkeySeconds && !o.seed) {
        std::fprintf(stderr, "milkatos: monkey seed %u (add --seed %u to replay it)\n", seed, seed);
    }

    LogOutput out;
    HeadlessEngine headless(o, folder.path(), fonts);
    GameApp app;
    // The scenes end while the application object still exists, as they do on a device.
    struct EndScenes {
        ~EndScenes() { engine::Director::shared().reset(); }
    } endScenes;
    if (std::string missing = missingLaunchHook(o, script.usesSolve); !missing.empty()) {
        return fail(missing);
    }

    Run run(o, seed, app);
    run.watchClears(out);
    applyLaunchFlags(o);
    if (!app.run()) {
        std::fprintf(stderr, "milkatos: the game did not start\n");
        return 1;
    }
    if (!run.play(script, error)) return fail(error);
    run.writeEnd();
    run.leave();
    return out.allWritten() ? 0 : 1;
}

}  // namespace desktop
