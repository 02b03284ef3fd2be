#pragma once

#include <string>

#include "hosts/desktop/common/options.h"

namespace desktop {

// True when the window should be drawn by the software renderer rather than the GLES2 one: asked
// for, or `Auto` on a machine whose `driFolder` holds no GPU render node (renderD…), where an
// OpenGL ES context would only be Mesa's software rasteriser, slower to start and heavier.
bool drawsInSoftware(WindowRenderer choice, const std::string& driFolder = "/dev/dri");

}  // namespace desktop
