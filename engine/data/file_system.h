#pragma once

#include <sys/types.h>

#include <string>

namespace engine {

// The system calls under every file the game writes (atomic_file_write.h goes through them and
// nothing else). The base class makes the calls; one instance serves the process, and a test may
// put a subclass in its place to make a step fail, or to stop every write where a crash would.
// Main thread.
class FileSystem {
  public:
    virtual ~FileSystem() = default;

    // The one in use: the system's own unless use() put another there.
    static FileSystem& current();
    // From now on `replacement` (not owned) serves every write; null puts the system's back.
    static void use(FileSystem* replacement);

    // A new file of its own named from `pattern`, whose last six characters "XXXXXX" are
    // replaced in place (mkstemp): created exclusively, so no file or link that is there already
    // is ever opened. Mode 0600. The descriptor, or -1 with errno set.
    virtual int createUnique(std::string& pattern);
    // All of `count` bytes, or -1 with errno set (a short write is retried, never reported).
    virtual ssize_t write(int fd, const void* bytes, size_t count);
    virtual int sync(int fd);
    virtual int close(int fd);
    // Replaces `to` (a link there is replaced, never followed). 0, or -1 with errno set.
    virtual int rename(const std::string& from, const std::string& to);
    // As rename, but fails with EEXIST when anything (a link too) is at `to`.
    virtual int renameWithoutReplacing(const std::string& from, const std::string& to);
    virtual int remove(const std::string& path);
    // The folder's entries on the disk: a rename is only there once its folder is.
    virtual int syncFolder(const std::string& folder);
};

}  // namespace engine
