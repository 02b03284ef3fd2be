/*
 * Decides between software and GLES2 drawing; only Auto looks at the device folder. A folder that
 * is missing or cannot be read counts as having no render node, so Auto then means software.
 */
#include "hosts/desktop/window/renderer_choice.h"

#include <filesystem>
#include <system_error>

namespace desktop {
namespace {

bool hasRenderNode(const std::string& driFolder) {
    std::error_code error;
    for (std::filesystem::directory_iterator it(driFolder, error), end; !error && it != end;
         it.increment(error)) {
        // "renderD128" matches, "card0" does not.
        if (it->path().filename().string().rfind("renderD", 0) == 0) return true;
    }
    return false;
}

}  // namespace

bool drawsInSoftware(WindowRenderer choice, const std::string& driFolder) {
    switch (choice) {
        case WindowRenderer::Gl:
            return false;
        case WindowRenderer::Software:
            return true;
        case WindowRenderer::Auto:
            break;
    }
    return !hasRenderNode(driFolder);
}

}  // namespace desktop
