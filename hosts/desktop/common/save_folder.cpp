#include "hosts/desktop/common/save_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <vector>

#include "engine/base/log.h"

namespace desktop {
namespace {

// A folder that exists is not yet one the game can save into: a file must go in and out again.
bool takesFiles(const std::string& folder, std::string& why) {
    std::string pattern = folder + ".milkatos-probe-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = mkstemp(name.data());
    if (fd < 0) {
        why = std::strerror(errno);
        return false;
    }
    const bool written = ::write(fd, "x", 1) == 1 && ::fsync(fd) == 0;
    if (!written) why = std::strerror(errno);
    ::close(fd);
    ::unlink(name.data());
    return written;
}

// A signal that ends the program (Ctrl-C, kill, a closed terminal) would skip the destructor and
// leave the temporary folder behind, so it removes the folder first. A handler may only make
// system calls: the path waits in a fixed buffer.
constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP};
char g_temporaryPath[PATH_MAX];
struct sigaction g_before[std::size(kEndingSignals)];
bool g_handled[std::size(kEndingSignals)];

bool isDotOrDotDot(const char* name) {
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

// The folder's entries, then the folder, with system calls only. The game makes no subfolders; an
// empty one goes all the same.
void removeWithSystemCallsOnly(const char* path) {
    const int dir = ::open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        alignas(struct dirent64) char buffer[8192];
        // Entries removed during a pass may hide others from it: pass again until one removes
        // nothing.
        for (bool removed = true; removed;) {
            removed = false;
            ::lseek(dir, 0, SEEK_SET);
            // A dirent64 pointer: glibc takes any, the browser build's musl asks for one.
            auto* entries = reinterpret_cast<struct dirent64*>(buffer);
            for (ssize_t n; (n = ::getdents64(dir, entries, sizeof buffer)) > 0;) {
                for (ssize_t at = 0; at < n;) {
                    const auto* entry = reinterpret_cast<const struct dirent64*>(buffer + at);
                    at += entry->d_reclen;
                    if (isDotOrDotDot(entry->d_name)) continue;
                    if (::unlinkat(dir, entry->d_name, 0) == 0 ||
                        ::unlinkat(dir, entry->d_name, AT_REMOVEDIR) == 0)
                        removed = true;
                }
            }
        }
        ::close(dir);
    }
    ::rmdir(path);
}

void restoreEndingSignals() {
    for (size_t i = 0; i < std::size(kEndingSignals); ++i) {
        if (g_handled[i]) ::sigaction(kEndingSignals[i], &g_before[i], nullptr);
        g_handled[i] = false;
    }
}

// Removes the folder, then ends the program as the signal would have.
void removeTemporaryFolderAndEnd(int signal) {
    removeWithSystemCallsOnly(g_temporaryPath);
    restoreEndingSignals();
    ::raise(signal);
}

// Only signals that would end the program: one ignored (a run under nohup) stays ignored.
void removeTemporaryFolderOnEndingSignals(const std::string& path) {
    if (path.size() >= sizeof g_temporaryPath) return;
    std::memcpy(g_temporaryPath, path.c_str(), path.size() + 1);
    struct sigaction handler = {};
    handler.sa_handler = removeTemporaryFolderAndEnd;
    sigemptyset(&handler.sa_mask);
    for (const int signal : kEndingSignals) sigaddset(&handler.sa_mask, signal);
    for (size_t i = 0; i < std::size(kEndingSignals); ++i) {
        struct sigaction current = {};
        if (::sigaction(kEndingSignals[i], nullptr, &current) != 0) continue;
        if (current.sa_handler != SIG_DFL) continue;
        g_handled[i] = ::sigaction(kEndingSignals[i], &handler, &g_before[i]) == 0;
    }
}

}  // namespace

SaveFolder::~SaveFolder() {
    if (temporary_) {
        restoreEndingSignals();
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    if (lockFd_ >= 0) ::close(lockFd_);
}

bool SaveFolder::lock(std::string& error) {
    lockFd_ = ::open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lockFd_ >= 0 && ::flock(lockFd_, LOCK_EX | LOCK_NB) == 0) return true;
    if (errno == EWOULDBLOCK) {
        heldElsewhere_ = true;
        error = "the game is already running on the save folder '" + path_ +
                "' (another copy of milkatos holds it); close that one first, or give this one "
                "another --save-dir";
        return false;
    }
    // A file system without locks (some network ones) still saves; only a second copy is unseen.
    const int why = errno;
    if (lockFd_ >= 0) ::close(lockFd_);
    lockFd_ = -1;
    engine::logWarning(
        "cannot lock the save folder %s (%s); a second copy of the game on it would "
        "not be noticed",
        path_.c_str(), std::strerror(why));
    return true;
}

bool SaveFolder::open(const std::string& asked, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (asked.empty()) {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/milkatos-XXXXXX";
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        if (!mkdtemp(name.data())) {
            error = "cannot make a temporary folder from " + pattern;
            return false;
        }
        path_ = std::string(name.data()) + "/";
        temporary_ = true;
        removeTemporaryFolderOnEndingSignals(name.data());
        return lock(error);
    }
    fs::create_directories(asked, ec);
    if (!fs::is_directory(asked, ec)) {
        error = "cannot use '" + asked + "' as the save folder";
        return false;
    }
    path_ = asked.back() == '/' ? asked : asked + "/";
    if (!lock(error)) return false;
    std::string why;
    if (!takesFiles(path_, why)) {
        error = "cannot write into '" + asked + "', the save folder (" + why + ")";
        return false;
    }
    return true;
}

std::string SaveFolder::userDataFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg) return std::string(xdg) + "/milkatos";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share/milkatos";
}

}  // namespace desktop
