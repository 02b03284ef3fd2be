#pragma once

struct SDL_Surface;

namespace desktop {

// The window's icon, drawn here so it needs no file: a hero's round face under a small crown on
// a clear ground, 64 pixels square. The caller frees it; null when SDL cannot make a surface.
SDL_Surface* makeWindowIcon();

}  // namespace desktop
