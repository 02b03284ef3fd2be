#pragma once

#include <string>

namespace desktop {

// Where F12 puts screenshots: $XDG_PICTURES_DIR/milkatos, else ~/Pictures/milkatos; never the
// current folder, which may be a source tree. Either argument may be null or empty.
std::string screenshotFolder(const char* xdgPictures, const char* home);
// The same from the environment.
std::string screenshotFolder();

// The first "milkatos-screenshot-NNN.png" not yet in `folder`, which is made when missing.
// Empty, with `error` set, when the folder cannot be made.
std::string nextScreenshotPath(const std::string& folder, std::string& error);

}  // namespace desktop
