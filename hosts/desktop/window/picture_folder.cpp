/*
 * Chooses the screenshot folder, finds a free numbered name in it and writes the picture there.
 * Finding a name does not reserve it, so saveScreenshot searches again whenever the name was taken
 * before the picture could be put in place.
 */
#include "hosts/desktop/window/picture_folder.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace desktop {

std::string screenshotFolder(const char* xdgPictures, const char* home) {
    if (xdgPictures && *xdgPictures) return std::string(xdgPictures) + "/milkatos";
    const std::string base = home && *home ? home : "/tmp";
    return base + "/Pictures/milkatos";
}

std::string screenshotFolder() {
    return screenshotFolder(std::getenv("XDG_PICTURES_DIR"), std::getenv("HOME"));
}

std::string nextScreenshotPath(const std::string& folder, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(folder, ec);
    // Decides by the folder itself rather than by ec, so one that was already there is as good as
    // a new one.
    if (!fs::is_directory(folder, ec)) {
        error = "cannot make the screenshot folder " + folder;
        return "";
    }
    for (int n = 1;; ++n) {
        char name[64];
        // Pads to at least three digits: 7 gives 007, and 1000 simply runs to four.
        std::snprintf(name, sizeof name, "/milkatos-screenshot-%03d.png", n);
        const std::string path = folder + name;
        if (!fs::exists(fs::symlink_status(path, ec))) return path;
    }
}

std::string saveScreenshot(const std::string& folder, const PictureMaker& make,
                           std::string& error) {
    // Another program taking names as fast as they are found could keep this going: a few
    // tries are plenty for anything else.
    constexpr int kTries = 16;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        const std::string path = nextScreenshotPath(folder, error);
        if (path.empty()) return "";
        bool taken = false;
        if (putPicture(path, make, false, error, &taken)) return path;
        // Only a taken name is worth another try; after other failures the error from putPicture
        // stands.
        if (!taken) return "";
    }
    return "";
}

}  // namespace desktop
