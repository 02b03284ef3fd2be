#include "hosts/desktop/window/window_run.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/base/clock.h"
#include "engine/base/event_log.h"
#include "engine/base/random_seed.h"
#include "engine/data/file_utils.h"
#include "engine/data/string_table.h"
#include "game/app/game_app.h"
#include "game/app/game_language.h"
#include "hosts/desktop/common/language_choice.h"
#include "hosts/desktop/common/launch_flags.h"
#include "hosts/desktop/common/save_folder.h"
#include "hosts/desktop/script/session_recorder.h"
#include "hosts/desktop/window/renderer_choice.h"
#include "hosts/desktop/window/window_host.h"

namespace desktop {
namespace {

// An output of the run (the recording, the event log). The file is emptied only once the run has
// started and every output could be opened, so a run that cannot start (no display, a bad flag,
// another output that cannot be made) leaves an earlier file as it was; lines written before then
// wait in memory. Then each line is flushed as it is written, so a
// crash still leaves everything up to it. Every write and the close are checked; the first
// failure is said once, and the run then ends with a status other than 0.
class RunOutput {
  public:
    RunOutput(std::string path, const char* what) : path_(std::move(path)), what_(what) {}
    RunOutput(const RunOutput&) = delete;
    RunOutput& operator=(const RunOutput&) = delete;
    ~RunOutput() { close(); }

    bool wanted() const { return !path_.empty(); }

    void writeLine(const std::string& line) {
        if (!opened_) {
            waiting_.push_back(line);
            return;
        }
        if (!file_ || failed_) return;
        const bool written = std::fwrite(line.data(), 1, line.size(), file_) == line.size() &&
                             std::fputc('\n', file_) != EOF && std::fflush(file_) == 0;
        if (!written) fail(errno);
    }

    // Opens the file without emptying it yet, so that an earlier file stays whole while another
    // output may still fail to open. False, said, when it cannot be opened.
    bool prepare() {
        made_ = true;
        int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno == EEXIST) {
            made_ = false;
            fd = ::open(path_.c_str(), O_WRONLY | O_CLOEXEC);
        }
        if (fd < 0 || !(file_ = ::fdopen(fd, "w"))) {
            fail(errno);
            if (fd >= 0) ::close(fd);
            return false;
        }
        return true;
    }

    // Empties the file (a device or pipe is written as it is) and writes what waited. False,
    // said, when that fails.
    bool begin() {
        opened_ = true;
        struct stat info;
        const int fd = ::fileno(file_);
        if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ::ftruncate(fd, 0) != 0)
            fail(errno);
        for (const std::string& line : waiting_) writeLine(line);
        waiting_.clear();
        return !failed_;
    }

    // The run will not start after all: a file that prepare() made goes again.
    void abandon() {
        if (!file_) return;
        std::fclose(file_);
        file_ = nullptr;
        if (made_) ::unlink(path_.c_str());
    }

    // True when every line reached the file (or none was wanted).
    bool close() {
        if (file_ && std::fclose(file_) != 0) fail(errno);
        file_ = nullptr;
        return !failed_;
    }

  private:
    void fail(int error) {
        if (!failed_) {
            std::fprintf(stderr, "milkatos: cannot write the %s %s (%s)\n", what_, path_.c_str(),
                         std::strerror(error));
        }
        failed_ = true;
    }

    std::string path_;
    const char* what_;
    FILE* file_ = nullptr;
    bool made_ = false;
    bool opened_ = false;
    bool failed_ = false;
    std::vector<std::string> waiting_;
};

// Two outputs in one file would garble both.
bool sameFile(const std::string& a, const std::string& b) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (fs::equivalent(a, b, ec)) return true;
    const fs::path ca = fs::weakly_canonical(a, ec);
    const fs::path cb = fs::weakly_canonical(b, ec);
    return !ec && ca == cb;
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

}  // namespace

int runInWindow(const Options& o) {
    if (!o.record.empty() && !o.eventLog.empty() && sameFile(o.record, o.eventLog)) {
        std::fprintf(stderr, "milkatos: --record and --event-log name the same file, %s\n",
                     o.record.c_str());
        return 2;
    }
    SaveFolder folder;
    std::string error;
    if (!folder.open(o.saveDir.empty() ? SaveFolder::userDataFolder() : o.saveDir, error)) {
        std::fprintf(stderr, "milkatos: %s\n", error.c_str());
        return folder.heldElsewhere() ? 1 : 2;
    }
    RunOutput recording(o.record, "recording"), log(o.eventLog, "event log");

    // A recording names its seed, so the one the game launches with must be known.
    const uint32_t seed = o.seed ? *o.seed : engine::launchSeed();
    if (o.seed || recording.wanted()) engine::setLaunchSeed(seed);
    engine::Clock::useRealTime();
    engine::FileUtils::shared().setResourceRoot(o.resources);
    useLanguage(chooseLanguage(o.language));
    engine::FileUtils::shared().setWritablePath(folder.path());

    GameApp app;
    if (std::string missing = missingLaunchHook(o, false); !missing.empty()) {
        std::fprintf(stderr, "milkatos: %s\n", missing.c_str());
        return 2;
    }
    std::unique_ptr<SessionRecorder> recorder;
    const std::string flags = launchFlags(o);
    if (recording.wanted()) {
        recorder = std::make_unique<SessionRecorder>(
            [&recording](const std::string& line) { recording.writeLine(line); });
        recorder->start(seed, flags);
    }
    if (log.wanted()) {
        engine::EventLog::setSink([&log](const std::string& line) { log.writeLine(line); });
    }
    applyLaunchFlags(o);
    WindowOptions window;
    window.app = &app;
    window.recorder = recorder.get();
    window.started = [&] {
        const bool ready =
            (!recording.wanted() || recording.prepare()) && (!log.wanted() || log.prepare());
        if (!ready) {
            recording.abandon();
            log.abandon();
            return false;
        }
        if (recording.wanted() && !recording.begin()) return false;
        if (log.wanted() && !log.begin()) return false;
        if (recording.wanted()) {
            std::fprintf(stderr,
                         "milkatos: recording the session to %s; milkatos --headless --script "
                         "%s%s%s plays it again\n",
                         o.record.c_str(), o.record.c_str(), flags.empty() ? "" : " ",
                         flags.c_str());
        }
        return true;
    };
    if (o.frameGiven) {
        window.width = o.frameWidth;
        window.height = o.frameHeight;
    }
    if (o.maxSecondsGiven) window.maxSeconds = o.maxSeconds;
    window.software = drawsInSoftware(o.renderer);
    window.title = engine::StringTable::shared().get("window.title");
    const int status = runWindowed(window);
    engine::EventLog::off();
    const bool recordingWhole = recording.close();
    const bool logWhole = log.close();
    return status != 0 || (recordingWhole && logWhole) ? status : 1;
}

}  // namespace desktop
