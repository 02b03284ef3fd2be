#include "hosts/desktop/common/save_folder.h"

#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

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
    if (!temporary_) return;
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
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
        return true;
    }
    fs::create_directories(asked, ec);
    if (!fs::is_directory(asked, ec)) {
        error = "cannot use '" + asked + "' as the save folder";
        return false;
    }
    path_ = asked.back() == '/' ? asked : asked + "/";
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
