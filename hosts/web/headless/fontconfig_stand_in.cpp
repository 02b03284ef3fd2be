#include "engine/render/text/fontconfig/fontconfig_locator.h"

// The desktop's headless runner measures labels with the font fontconfig finds; under Node the
// WebAssembly runner has no fontconfig and takes the same file by its path (MILKATOS_WEB_FONT).
namespace engine::text {

FontconfigLocator::~FontconfigLocator() = default;

FontFace FontconfigLocator::locate(const std::string& fontName) {
    return {MILKATOS_WEB_FONT, 0, fontNameAsksForBold(fontName)};
}

}  // namespace engine::text
