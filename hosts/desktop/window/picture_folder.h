#pragma once

#include <string>

#include "hosts/desktop/common/picture_file.h"

namespace desktop {

// Where F12 puts screenshots: $XDG_PICTURES_DIR/milkatos, else ~/Pictures/milkatos; never the
// current folder, which may be a source tree. Either argument may be null or empty.
std::string screenshotFolder(const char* xdgPictures, const char* home);
// The same from the environment.
std::string screenshotFolder();

// The first "milkatos-screenshot-NNN.png" not yet in `folder` (a link there, even one to
// nothing, takes its name), which is made when missing. Empty, with `error` set, when the folder
// cannot be made.
std::string nextScreenshotPath(const std::string& folder, std::string& error);

// Puts the PNG that `make` makes into `folder` under the next free name (putPicture: staged,
// synced, and renamed only where nothing is; a name taken meanwhile moves it to the next one).
// Where it went, or empty with `error` set.
std::string saveScreenshot(const std::string& folder, const PictureMaker& make, std::string& error);

}  // namespace desktop
