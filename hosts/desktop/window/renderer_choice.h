#pragma once

#include <string>

#include "hosts/desktop/common/options.h"

namespace desktop {

// True when the window should be drawn by SDL's software renderer: asked for, or `Auto` on a
// machine whose `driFolder` holds no GPU render node (renderD…).
bool drawsInSoftware(WindowRenderer choice, const std::string& driFolder = "/dev/dri");

}  // namespace desktop
