#include "game/persistence/atomic_file_write.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

std::string temporaryPathFor(const std::string& path) {
    return path + ".tmp";
}

namespace {

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

std::string folderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// A rename is on the disk only once its folder is.
void syncFolderOf(const std::string& path) {
    const int fd = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool stageFile(const std::string& path, std::string_view bytes) {
    const std::string staging = temporaryPathFor(path);
    const int fd = ::open(staging.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        std::remove(staging.c_str());
        return false;
    }
    return true;
}

bool commitStagedFile(const std::string& path) {
    if (std::rename(temporaryPathFor(path).c_str(), path.c_str()) != 0) return false;
    syncFolderOf(path);
    return true;
}

bool writeFileAtomically(const std::string& path, std::string_view bytes) {
    if (!stageFile(path, bytes)) return false;
    if (!commitStagedFile(path)) {
        std::remove(temporaryPathFor(path).c_str());
        return false;
    }
    return true;
}
