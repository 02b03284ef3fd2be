/*
 * Replaces files in two halves: stageFile writes and syncs a temporary file, commitStagedFile
 * renames it over the target and then syncs the folder. writeFileAtomically joins them and removes
 * the temporary file if the rename fails; a caller using the halves directly has to do that
 * itself. Write, file sync and rename pass through wrappers that consult the global g_fault first.
 */
#include "game/persistence/atomic_file_write.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

std::string temporaryPathFor(const std::string& path) {
    return path + ".tmp";
}

namespace {

FileWriteFault g_fault = FileWriteFault::None;

// The system call, or the error the injected fault gives in its place.
bool faulted(FileWriteFault at, int error) {
    if (g_fault != at) return false;
    errno = error;
    return true;
}

ssize_t writeSome(int fd, std::string_view bytes) {
    if (faulted(FileWriteFault::Write, ENOSPC)) return -1;
    return ::write(fd, bytes.data(), bytes.size());
}

int syncFile(int fd) {
    if (faulted(FileWriteFault::Sync, EIO)) return -1;
    return ::fsync(fd);
}

int renameFile(const std::string& from, const std::string& to) {
    if (faulted(FileWriteFault::Rename, EROFS)) return -1;
    return std::rename(from.c_str(), to.c_str());
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = writeSome(fd, bytes);
        if (written < 0) {
            // A signal interrupted the call before it wrote anything, so the same bytes are
            // offered again.
            if (errno == EINTR) continue;
            return false;
        }
        // write may take only part: 4096 of 10000 bytes leaves 5904 for the next round.
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

std::string folderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    // "a.xml" gives ".", "/a.xml" gives "/", and "/d/a.xml" gives "/d".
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
    // O_TRUNC discards whatever an interrupted earlier attempt left under this name.
    const int fd = ::open(staging.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const bool written = writeAll(fd, bytes) && syncFile(fd) == 0;
    // Closed whether or not the write succeeded, so the descriptor is released; close can itself
    // report a write error, which therefore counts as a failure.
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        std::remove(staging.c_str());
        return false;
    }
    return true;
}

bool commitStagedFile(const std::string& path) {
    if (renameFile(temporaryPathFor(path), path) != 0) return false;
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

void failFileWritesForTesting(FileWriteFault fault) {
    g_fault = fault;
}
