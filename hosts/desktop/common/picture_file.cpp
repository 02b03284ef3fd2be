/*
 * Makes the picture in memory first, then stages its bytes and renames the staged file, so a maker
 * that fails leaves the disk untouched. Each failure fills `error` and returns at once; the folder
 * is synced only after the rename succeeds.
 */
#include "hosts/desktop/common/picture_file.h"

#include <cerrno>
#include <cstring>
#include <string_view>

#include "engine/data/atomic_file_write.h"
#include "engine/data/file_system.h"

namespace desktop {

bool putPicture(const std::string& path, const PictureMaker& make, bool replace, std::string& error,
                bool* taken) {
    if (taken) *taken = false;
    std::vector<uint8_t> png;
    std::string why = "the picture could not be made";
    if (!make(png, why)) {
        error = "cannot write the screenshot " + path + ": " + why;
        return false;
    }
    // Cleared so that an old errno is not given as the reason when staging fails without setting
    // one.
    errno = 0;
    const std::string staged = engine::stageFile(
        path, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
    if (staged.empty()) {
        error = "cannot write the screenshot " + path + " (" +
                (errno ? std::strerror(errno) : "it could not be staged") + ")";
        return false;
    }
    engine::FileSystem& files = engine::FileSystem::current();
    const int placed =
        replace ? files.rename(staged, path) : files.renameWithoutReplacing(staged, path);
    if (placed != 0) {
        // Kept before the staged file is discarded, since that may change errno.
        const int reason = errno;
        engine::discardStagedFile(staged);
        if (taken) *taken = reason == EEXIST;
        error = "cannot write the screenshot " + path + ": it cannot be put in place (" +
                std::strerror(reason) + ")";
        return false;
    }
    const size_t slash = path.rfind('/');
    // "a.png" syncs ".", "/a.png" syncs "/" and "out/a.png" syncs "out".
    files.syncFolder(slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash));
    return true;
}

}  // namespace desktop
