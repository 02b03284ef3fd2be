#pragma once

#include <string>

namespace engine {
class SoftwareRenderer;
}  // namespace engine

namespace desktop {

// The software renderer drawing into memory at the view's frame size of its first use (later
// frames are scaled to it), kept until exit. A headless run that will take a screenshot makes it
// current (engine::Renderer::setCurrent) before launch, so that textures and labels are made by it.
engine::SoftwareRenderer* headlessRenderer();

// Draws the director's current picture with headlessRenderer() into the PNG `path`; needs no
// display. Images loaded by another backend are loaded again; labels rasterised by another
// backend are left out. False with `error` set on failure.
bool saveHeadlessScreenshot(const std::string& path, std::string& error);

}  // namespace desktop
