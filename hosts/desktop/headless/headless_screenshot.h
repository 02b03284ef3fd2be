#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/text/font_locator.h"

namespace engine {
class SoftwareRenderer;
}  // namespace engine

namespace desktop {

// The software renderer drawing into memory at the view's frame size of its first use (later
// frames are scaled to it), with labels in the fonts that `fonts` finds, kept until exit. A
// headless run that will take a screenshot makes it current (engine::Renderer::setCurrent)
// before launch, so that textures and labels are made by it.
engine::SoftwareRenderer* headlessRenderer(const engine::text::FontLocatorMaker& fonts);

// Draws the director's current picture with the renderer headlessRenderer() made as the bytes of
// a PNG; needs no display. Images loaded by another backend are loaded again; labels rasterised
// by another backend are left out. False with `error` set on failure (also when no renderer was
// made).
bool headlessScreenshotPng(std::vector<uint8_t>& png, std::string& error);

}  // namespace desktop
