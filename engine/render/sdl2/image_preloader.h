#pragma once

#include <string>
#include <vector>

struct SDL_Surface;

namespace engine {

// Decodes pictures on a thread of its own while the program is still opening its window, so
// that the first screen's pictures are ready when the screen asks for them. A picture asked
// for before the thread reached it is decoded by the caller instead of waiting behind others.
namespace image_preloader {

// Starts decoding these files, in this order. Once per run; later calls are ignored.
void start(std::vector<std::string> fullPaths);

// The decoded picture of `fullPath`, now the caller's (SDL_FreeSurface); null when it was not
// preloaded or could not be read.
SDL_Surface* take(const std::string& fullPath);

// Waits for the thread and frees what nobody took.
void finish();

}  // namespace image_preloader
}  // namespace engine
