#pragma once

#include <unistd.h>

#include <cerrno>
#include <functional>
#include <string>

#include "engine/data/file_system.h"

namespace milkatos::test {

// Serves every file write from `replacement` for the life of the scope.
class UsingFileSystem {
  public:
    explicit UsingFileSystem(engine::FileSystem& replacement) {
        engine::FileSystem::use(&replacement);
    }
    ~UsingFileSystem() { engine::FileSystem::use(nullptr); }
    UsingFileSystem(const UsingFileSystem&) = delete;
    UsingFileSystem& operator=(const UsingFileSystem&) = delete;
};

// One step of the writes fails from its `firstRefused`-th call on (the first by default), with
// the error a full or refusing disk gives there.
class RefusingFileSystem : public engine::FileSystem {
  public:
    enum class Step { Create, Write, Sync, Rename };
    explicit RefusingFileSystem(Step refused, int firstRefused = 1)
        : refused_(refused), callsLeft_(firstRefused - 1) {}

    int createUnique(std::string& pattern) override {
        if (refuses(Step::Create)) return failWith(EACCES);
        return FileSystem::createUnique(pattern);
    }
    ssize_t write(int fd, const void* bytes, size_t count) override {
        if (refuses(Step::Write)) return failWith(ENOSPC);
        return FileSystem::write(fd, bytes, count);
    }
    int sync(int fd) override {
        if (refuses(Step::Sync)) return failWith(EIO);
        return FileSystem::sync(fd);
    }
    int rename(const std::string& from, const std::string& to) override {
        if (refuses(Step::Rename)) return failWith(EROFS);
        return FileSystem::rename(from, to);
    }

  private:
    bool refuses(Step step) {
        if (step != refused_) return false;
        if (callsLeft_ == 0) return true;
        --callsLeft_;
        return false;
    }
    static int failWith(int error) {
        errno = error;
        return -1;
    }
    Step refused_;
    int callsLeft_;
};

// The power goes once `milestones` steps have been made (each staged file closed and each
// rename counts as one): from then on every call fails and changes nothing, so the files stay
// as a crash there leaves them. A signed write's milestones are: the data staged (1), the
// signature staged (2), the data renamed (3), the signature renamed (4).
class PowerCut : public engine::FileSystem {
  public:
    explicit PowerCut(int milestones) : left_(milestones) {}

    bool cut() const { return left_ <= 0; }

    int createUnique(std::string& pattern) override {
        return cut() ? dead() : FileSystem::createUnique(pattern);
    }
    ssize_t write(int fd, const void* bytes, size_t count) override {
        return cut() ? dead() : FileSystem::write(fd, bytes, count);
    }
    int sync(int fd) override { return cut() ? dead() : FileSystem::sync(fd); }
    int close(int fd) override {
        if (cut()) {
            ::close(fd);  // a dead process holds no descriptors
            return dead();
        }
        return passed(FileSystem::close(fd));
    }
    int rename(const std::string& from, const std::string& to) override {
        return cut() ? dead() : passed(FileSystem::rename(from, to));
    }
    int renameWithoutReplacing(const std::string& from, const std::string& to) override {
        return cut() ? dead() : passed(FileSystem::renameWithoutReplacing(from, to));
    }
    int remove(const std::string& path) override {
        return cut() ? dead() : FileSystem::remove(path);
    }
    int syncFolder(const std::string& folder) override {
        return cut() ? dead() : FileSystem::syncFolder(folder);
    }

  private:
    static int dead() {
        errno = EIO;
        return -1;
    }
    int passed(int result) {
        if (result == 0) --left_;
        return result;
    }
    int left_;
};

// Passes every call through and tells `onRename` of each rename that succeeded.
class WatchedFileSystem : public engine::FileSystem {
  public:
    using Watcher = std::function<void(const std::string& from, const std::string& to)>;
    explicit WatchedFileSystem(Watcher onRename) : onRename_(std::move(onRename)) {}

    int rename(const std::string& from, const std::string& to) override {
        const int result = FileSystem::rename(from, to);
        if (result == 0) onRename_(from, to);
        return result;
    }

  private:
    Watcher onRename_;
};

}  // namespace milkatos::test
