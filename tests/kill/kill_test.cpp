// Saves progress 1, 2, 3 … in a forked child through the game's own save path, kills the child
// with SIGKILL at a random moment, and opens the store as a launch of the game does: it must hold
// the last value whose save returned or the one being written, never less, never a reset, and
// always with a valid signature.
//
//   kill_test --store save|inventory [--kills N] [--seed S] [--max-delay-us U] [--dir FOLDER]

#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>

#include "engine/base/ref.h"
#include "engine/data/atomic_file_write.h"
#include "engine/data/file_utils.h"
#include "game/persistence/file_signature.h"
#include "game/persistence/inventory.h"
#include "game/persistence/save_data.h"
#include "game/persistence/signed_file_write.h"

namespace {

// The parent looks for this byte to learn that the child is up. It is not a digit, so it can share
// the pipe with the decimal values and be told from them.
constexpr const char* kProgressKey = "BoardStageProgress";
constexpr char kReady = 'r';

struct Settings {
    bool inventory = false;
    long kills = 1000;
    unsigned seed = 1;
    long maxDelayMicros = 3000;
    std::string dir;
};

// One store under test: its files, how a value is saved, and how a launch reads it back.
struct Store {
    std::string dataPath;
    std::string signaturePath;

    // A signature lies beside its data under the same name with a leading dot. Both are plain
    // concatenations, so `folder` must end in a separator.
    static Store of(const Settings& settings, const std::string& folder) {
        if (settings.inventory) return {folder + "inventory.xml", folder + ".inventory.xml"};
        return {folder + SaveData::kFileName, folder + "." + SaveData::kFileName};
    }
};

// Drops the in-memory instances, so the next access has to go back to the files. A value read
// without this could come from memory and prove nothing about the disk.
void relaunch() {
    SaveData::purge();
    Inventory::purge();
}

// Returns once the value should survive a kill, because the child reports it as saved right after.
// The save store needs just the setter, while the inventory has to be committed and saved
// explicitly.
void save(bool inventory, long value) {
    if (!inventory) {
        SaveData::sharedSaveData()->setIntegerForKey(kProgressKey, static_cast<int>(value));
        return;
    }
    Inventory* items = Inventory::sharedInstance();
    // Progress is read back as item 0, so the earlier value makes room first. A negative answer
    // means there is no item to remove.
    if (items->getItem(0) >= 0) items->removeItem(0);
    items->addItem(static_cast<int>(value));
    items->commit();
    items->save();
    // No frame loop runs here to empty the pool, and the child saves without end.
    engine::AutoreleasePool::shared().drain();
}

long readAtLaunch(bool inventory) {
    relaunch();
    const long value = inventory ? Inventory::sharedInstance()->getItem(0)
                                 : SaveData::sharedSaveData()->getIntegerForKey(kProgressKey);
    engine::AutoreleasePool::shared().drain();
    return value;
}

// Loops because `write` may take part of the text or be interrupted. On any other failure the
// child leaves with `_exit`, which skips the exit handlers and stdio buffers inherited from the
// parent; the parent then sees an exit instead of a signal.
void writeByte(int fd, const std::string& text) {
    size_t at = 0;
    while (at < text.size()) {
        const ssize_t n = ::write(fd, text.data() + at, text.size() - at);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) _exit(3);
        at += static_cast<size_t>(n);
    }
}

// The child: a launch of the game, then saves for ever, reporting each one that returned.
[[noreturn]] void saveForEver(bool inventory, long from, int report, unsigned salt) {
    // A forked child starts with the parent's `drand48` state; the salt, different for each kill,
    // gives it a sequence of its own.
    srand48(salt);
    relaunch();
    readAtLaunch(inventory);
    // Sent after the launch work is over, so the random delay is spent in the saving loop and not
    // in start-up.
    writeByte(report, std::string(1, kReady));
    for (long value = from;; ++value) {
        save(inventory, value);
        // The report follows the return of `save`, so a value in the pipe is a promise that the
        // store must keep. The newline marks the number as complete.
        writeByte(report, std::to_string(value) + "\n");
    }
}

// What the child wrote before it died, or before it got ready: whether it did, and the last value
// reported.
struct Report {
    bool ready = false;
    // Lies below all saved progress, so the `max` in `main` passes over a report without values.
    long lastReturned = -1;
};

// Called twice on one pipe. With `waitForReady` it stops at the first chunk holding the ready
// byte, which may already carry values; without it, it reads to end of file, which comes once the
// child is dead and the parent has closed its own write end.
Report readReport(int fd, bool waitForReady) {
    Report report;
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        text.append(buffer, static_cast<size_t>(n));
        if (waitForReady && text.find(kReady) != std::string::npos) break;
    }
    report.ready = text.find(kReady) != std::string::npos;
    // Only text up to the last newline counts. From "r42\n43\n4" the line taken is "43", and the
    // unfinished 4 is ignored.
    const size_t end = text.rfind('\n');
    if (end != std::string::npos) {
        const size_t start = text.rfind('\n', end - 1);
        const std::string line =
            text.substr(start == std::string::npos ? 0 : start + 1, end - (start + 1));
        // Skips a ready byte in front of the first value: "r42" gives 42.
        const size_t digits = line.find_first_of("0123456789");
        if (digits != std::string::npos) report.lastReturned = std::stol(line.substr(digits));
    }
    return report;
}

void sleepMicros(long micros) {
    // Splits into seconds and nanoseconds: 2500000 µs becomes 2 s and 500000000 ns. An interrupted
    // `nanosleep` stores the remainder in `wait`, so the loop sleeps just what is left.
    timespec wait{micros / 1000000, (micros % 1000000) * 1000};
    while (nanosleep(&wait, &wait) != 0 && errno == EINTR) {
    }
}

struct Counts {
    long kills = 0;
    long betweenRenames = 0;
    long beforeTheDataRename = 0;
    long newValueKept = 0;
};

// Where the kill left the files, before the launch repairs anything.
void classify(const Store& store, Counts& counts) {
    if (!engine::stagedFilesFor(store.dataPath).empty()) ++counts.beforeTheDataRename;
    if (FileSignature::testFileSignature(store.dataPath, store.signaturePath)) return;
    for (const std::string& staged : engine::stagedFilesFor(store.signaturePath)) {
        if (FileSignature::testFileSignature(store.dataPath, staged)) ++counts.betweenRenames;
    }
}

// The launch has cleared whatever the kill left staged.
bool nothingStaged(const Store& store) {
    return engine::stagedFilesFor(store.dataPath).empty() &&
           engine::stagedFilesFor(store.signaturePath).empty();
}

// A tmpfs keeps a thousand fsyncs cheap; a real disk only where there is none.
std::string defaultFolder() {
    for (const char* base : {"/dev/shm", "/tmp"}) {
        // `mkdtemp` fills in the X's in place, so each base needs a fresh pattern. If both bases
        // fail, the empty result turns into "/" in `main` and ends the run there.
        std::string pattern = std::string(base) + "/milkatos-kill-XXXXXX";
        if (mkdtemp(pattern.data())) return pattern;
    }
    return {};
}

bool readSettings(int argc, char** argv, Settings& settings) {
    // Takes flag and value in pairs. A flag without its value makes `argc` even: "--kills" alone
    // gives 2, the loop never runs, and the final parity check refuses it.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        const std::string value = argv[i + 1];
        if (flag == "--store" && (value == "save" || value == "inventory")) {
            settings.inventory = value == "inventory";
        } else if (flag == "--kills") {
            settings.kills = std::stol(value);
        } else if (flag == "--seed") {
            settings.seed = static_cast<unsigned>(std::stoul(value));
        } else if (flag == "--max-delay-us") {
            settings.maxDelayMicros = std::stol(value);
        } else if (flag == "--dir") {
            settings.dir = value;
        } else {
            return false;
        }
    }
    return argc % 2 == 1 && settings.kills > 0 && settings.maxDelayMicros > 0;
}

int failure(const char* what, long kill, long value, long lastReturned) {
    std::fprintf(stderr, "kill_test: after kill %ld: %s (read %ld, last save returned %ld)\n", kill,
                 what, value, lastReturned);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    Settings settings;
    if (!readSettings(argc, argv, settings)) {
        std::fprintf(stderr,
                     "usage: kill_test --store save|inventory [--kills N] [--seed S] "
                     "[--max-delay-us U] [--dir FOLDER]\n");
        return 2;
    }
    const bool ownFolder = settings.dir.empty();
    const std::string folder = (ownFolder ? defaultFolder() : settings.dir) + "/";
    if (folder == "/") return failure("no folder for the store", 0, 0, 0);
    std::filesystem::create_directories(folder);
    // Has to precede the first use of either store, so that the game code and the paths in `store`
    // mean the same files.
    engine::FileUtils::shared().setWritablePath(folder);
    const Store store = Store::of(settings, folder);

    // Progress 1 stands before the first kill, so a reset to an empty store always reads less.
    relaunch();
    save(settings.inventory, 1);
    long stored = readAtLaunch(settings.inventory);
    if (stored != 1) return failure("the first save did not stand", 0, stored, 1);

    // The seed repeats the sequence of delays, though where each kill lands still depends on
    // scheduling.
    std::mt19937 random(settings.seed);
    std::uniform_int_distribution<long> delay(0, settings.maxDelayMicros);
    Counts counts;
    for (long kill = 1; kill <= settings.kills; ++kill) {
        // The child inherits the parent's memory at the fork, so no loaded store is left in it.
        relaunch();
        int pipeFds[2];
        if (::pipe(pipeFds) != 0) return failure("no pipe", kill, 0, stored);
        const pid_t child = fork();
        if (child < 0) return failure("no fork", kill, 0, stored);
        if (child == 0) {
            ::close(pipeFds[0]);
            saveForEver(settings.inventory, stored + 1, pipeFds[1],
                        settings.seed * 7919u + static_cast<unsigned>(kill));
        }
        ::close(pipeFds[1]);
        const Report started = readReport(pipeFds[0], true);
        if (started.ready) sleepMicros(delay(random));
        ::kill(child, SIGKILL);
        int status = 0;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        // Read after `waitpid`, when nothing more can be written; bytes already in the pipe
        // outlive the child.
        const Report rest = readReport(pipeFds[0], false);
        ::close(pipeFds[0]);
        if (!started.ready) return failure("the child died before it was ready", kill, 0, stored);
        if (!WIFSIGNALED(status)) return failure("the child ended by itself", kill, 0, stored);
        ++counts.kills;

        // `stored` counts as well, since a child killed during its first save reports nothing. The
        // ready read may have consumed values too, so both reports are compared.
        const long lastReturned = std::max({stored, started.lastReturned, rest.lastReturned});
        classify(store, counts);
        // Comes after `classify` and before the launch, so a store cut between its two renames has
        // to pass here as well.
        if (!testSignedFile(store.dataPath, store.signaturePath))
            return failure("the store is unreadable", kill, -1, lastReturned);
        const long value = readAtLaunch(settings.inventory);
        if (!nothingStaged(store))
            return failure("the launch left staged files behind", kill, value, lastReturned);
        if (value < lastReturned) return failure("less than was saved", kill, value, lastReturned);
        // With 43 as the last report, 43 and 44 are both right: the kill may fall inside the save
        // of 44, or after it returned but before its report. 45 was never begun.
        if (value > lastReturned + 1)
            return failure("more than was being saved", kill, value, lastReturned);
        if (value == lastReturned + 1) ++counts.newValueKept;
        // The next child continues from what was really read, so a kept 44 makes it start at 45.
        stored = value;
    }
    relaunch();
    std::printf(
        "%s: %ld kills, %ld between the two renames, %ld before the data rename, %ld keeping a "
        "value whose save had not returned; progress %ld\n",
        settings.inventory ? "inventory" : "save store", counts.kills, counts.betweenRenames,
        counts.beforeTheDataRename, counts.newValueKept, stored);
    // Failures return earlier, which leaves their files in place for a look. A folder given with
    // --dir is not removed.
    if (ownFolder) std::filesystem::remove_all(folder);
    return 0;
}
