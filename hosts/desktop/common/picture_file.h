#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace desktop {

// Makes the bytes of a PNG in `png`; false, with the reason in `why`, when it could not.
using PictureMaker = std::function<bool(std::vector<uint8_t>& png, std::string& why)>;

// Puts the PNG that `make` makes at `path`, whole or not at all: its bytes go through the
// descriptor of a new file of its own beside `path` (created exclusively, never opened again by
// its name, so no link or other file is written through), reach the disk, and are renamed into
// place. `replace` false keeps a file or link already at `path`: the picture then stays unplaced
// and this returns false with `taken` set. False with `error` set when any step fails; nothing
// is left behind then.
bool putPicture(const std::string& path, const PictureMaker& make, bool replace, std::string& error,
                bool* taken = nullptr);

}  // namespace desktop
