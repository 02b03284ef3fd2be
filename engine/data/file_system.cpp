/*
 * Wraps the POSIX calls that create, write, sync, rename and remove files. Callers reach them
 * through current(), which gives the built-in instance, made on first use, unless a replacement is
 * set.
 */
#include "engine/data/file_system.h"

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>

namespace engine {
namespace {

// Must stay alive until use() is called with something else.
FileSystem* g_replacement = nullptr;

}  // namespace

FileSystem& FileSystem::current() {
    static FileSystem system;
    return g_replacement ? *g_replacement : system;
}

void FileSystem::use(FileSystem* replacement) {
    g_replacement = replacement;
}

int FileSystem::createUnique(std::string& pattern) {
    // O_CLOEXEC keeps the descriptor from leaking into a program started with exec.
    return ::mkostemp(pattern.data(), O_CLOEXEC);
}

ssize_t FileSystem::write(int fd, const void* bytes, size_t count) {
    const auto* at = static_cast<const char*>(bytes);
    size_t left = count;
    while (left > 0) {
        const ssize_t written = ::write(fd, at, left);
        // A signal arrived before any byte was written, so the same range is tried again.
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return -1;
        // After a short write of 4 bytes out of 10, the next call offers the remaining 6.
        at += written;
        left -= static_cast<size_t>(written);
    }
    return static_cast<ssize_t>(count);
}

int FileSystem::sync(int fd) {
    return ::fsync(fd);
}

int FileSystem::close(int fd) {
    return ::close(fd);
}

int FileSystem::rename(const std::string& from, const std::string& to) {
    return ::rename(from.c_str(), to.c_str());
}

int FileSystem::renameWithoutReplacing(const std::string& from, const std::string& to) {
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    // Only these two errors lead on to the hard link; any other, EEXIST included, is the final
    // answer.
    if (errno != EINVAL && errno != ENOSYS) return -1;
#endif
    // A file system without the flag: a hard link is made exclusively too.
    if (::link(from.c_str(), to.c_str()) != 0) return -1;
    ::unlink(from.c_str());
    return 0;
}

int FileSystem::remove(const std::string& path) {
    return ::unlink(path.c_str());
}

int FileSystem::syncFolder(const std::string& folder) {
    // A folder can be opened only for reading, which is enough for fsync.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return -1;
    const int synced = ::fsync(fd);
    ::close(fd);
    return synced;
}

}  // namespace engine
