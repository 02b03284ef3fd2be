#pragma once

#include <functional>
#include <string>

namespace desktop {

// Writes a PNG at the path it is given; false when it could not.
using PictureWriter = std::function<bool(const std::string& path)>;

// Puts the PNG that `write` makes at `path`, whole or not at all: `write` fills a new file of its
// own beside `path` (created exclusively, so no link or other file is written through), which is
// then read back to check that it ends as a PNG ends (a full disk cuts it short without a word
// from the encoder), synced to the disk, and renamed into place. `replace` false keeps a file or
// link already at `path`: the picture then stays unplaced and this returns false with `taken`
// set. False with `error` set when any step fails; nothing is left behind then.
bool putPicture(const std::string& path, const PictureWriter& write, bool replace,
                std::string& error, bool* taken = nullptr);

}  // namespace desktop
