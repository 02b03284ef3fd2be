#include "hosts/desktop/common/picture_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <vector>

#include "engine/data/atomic_file_write.h"
#include "engine/data/file_system.h"

namespace desktop {
namespace {

constexpr std::array<unsigned char, 8> kPngStart = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// The empty IEND chunk every PNG ends with: length 0, the type, its CRC.
constexpr std::array<unsigned char, 12> kPngEnd = {0,   0,   0,    0,    'I',  'E',
                                                   'N', 'D', 0xae, 0x42, 0x60, 0x82};

bool readFully(int fd, unsigned char* into, size_t count, off_t at) {
    while (count > 0) {
        const ssize_t n = ::pread(fd, into, count, at);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        into += n;
        count -= static_cast<size_t>(n);
        at += n;
    }
    return true;
}

// The staged file holds a whole PNG, and it is on the disk.
bool wholeAndSynced(const std::string& staged, std::string& why) {
    const int fd = ::open(staged.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        why = std::strerror(errno);
        return false;
    }
    struct stat info;
    std::array<unsigned char, kPngStart.size()> start{};
    std::array<unsigned char, kPngEnd.size()> end{};
    const bool read =
        ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
        info.st_size >= static_cast<off_t>(start.size() + end.size()) &&
        readFully(fd, start.data(), start.size(), 0) &&
        readFully(fd, end.data(), end.size(), info.st_size - static_cast<off_t>(end.size()));
    const bool whole = read && start == kPngStart && end == kPngEnd;
    if (!whole) why = "the picture was cut short (is the disk full?)";
    const bool synced = whole && engine::FileSystem::current().sync(fd) == 0;
    if (whole && !synced) why = std::strerror(errno);
    ::close(fd);
    return synced;
}

}  // namespace

bool putPicture(const std::string& path, const PictureWriter& write, bool replace,
                std::string& error, bool* taken) {
    if (taken) *taken = false;
    const std::string staged = engine::stageFile(path, "");
    if (staged.empty()) {
        error = "cannot write the screenshot " + path + " (" + std::strerror(errno) + ")";
        return false;
    }
    std::string why = "the picture could not be made";
    if (!write(staged) || !wholeAndSynced(staged, why)) {
        engine::discardStagedFile(staged);
        error = "cannot write the screenshot " + path + ": " + why;
        return false;
    }
    engine::FileSystem& files = engine::FileSystem::current();
    const int placed =
        replace ? files.rename(staged, path) : files.renameWithoutReplacing(staged, path);
    if (placed != 0) {
        const int reason = errno;
        engine::discardStagedFile(staged);
        if (taken) *taken = reason == EEXIST;
        error = "cannot put the screenshot at " + path + " (" + std::strerror(reason) + ")";
        return false;
    }
    const size_t slash = path.rfind('/');
    files.syncFolder(slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash));
    return true;
}

}  // namespace desktop
