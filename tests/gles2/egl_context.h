#pragma once

#include <memory>
#include <string>

#include "engine/render/gles2/gles2_renderer.h"
#include "engine/render/text/fontconfig/fontconfig_locator.h"

namespace milkatos::test {

// An OpenGL ES 2 context of Mesa's surfaceless EGL platform (no display needed), drawing into a
// pbuffer of width × height pixels and current on the thread that made it from then on.
class EglContext {
  public:
    // Null, with `error` saying what EGL refused, when there is no such context on this machine.
    static std::unique_ptr<EglContext> create(int width, int height, std::string& error);
    // Releases the context from the thread and destroys it with its surface: every GL object
    // made in it is gone, as when a phone loses its GL surface.
    ~EglContext();
    EglContext(const EglContext&) = delete;
    EglContext& operator=(const EglContext&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }

  private:
    EglContext() = default;
    void* display_ = nullptr;
    void* surface_ = nullptr;
    void* context_ = nullptr;
    int width_ = 0, height_ = 0;
};

// A GLES2 renderer in the context current on this thread, with the desktop's fonts; null when
// the shader cannot be built there.
inline std::unique_ptr<engine::Gles2Renderer> makeGles2Renderer() {
    return engine::Gles2Renderer::create(std::make_unique<engine::text::FontconfigLocator>());
}

}  // namespace milkatos::test
