#include "hosts/desktop/common/save_folder.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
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

}  // namespace

SaveFolder::~SaveFolder() {
    if (temporary_) {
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
