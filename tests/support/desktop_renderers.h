#pragma once

#include <memory>

#include "engine/render/software/software_renderer.h"
#include "engine/render/text/fontconfig/fontconfig_locator.h"

namespace milkatos::test {

// A software renderer of width × height pixels with the desktop's fonts.
inline std::unique_ptr<engine::SoftwareRenderer> makeSoftwareRenderer(int width, int height) {
    return std::make_unique<engine::SoftwareRenderer>(
        width, height, std::make_unique<engine::text::FontconfigLocator>());
}

}  // namespace milkatos::test
