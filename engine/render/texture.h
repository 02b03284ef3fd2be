#pragma once

#include <string>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"

namespace engine {

class Renderer;

// An image in the renderer. Sizes in points are pixels divided by the content scale the
// texture was loaded at, so texture rects are written in points of the sheet.
class Texture : public Ref {
  public:
    ~Texture() override;

    int getPixelsWide() const { return pixelsWide_; }
    int getPixelsHigh() const { return pixelsHigh_; }
    float getContentScale() const { return contentScale_; }
    Size getContentSize() const {
        return {pixelsWide_ / contentScale_, pixelsHigh_ / contentScale_};
    }
    const std::string& getPath() const { return path_; }
    // True when the file could not be read and this is the visible stand-in.
    bool isPlaceholder() const { return placeholder_; }

    // Backend data; owned by the renderer that made it.
    void* getHandle() const { return handle_; }

    // For renderers.
    void setup(int pixelsWide, int pixelsHigh, float contentScale, void* handle, Renderer* owner);
    void setPath(const std::string& path) { path_ = path; }
    void setPlaceholder(bool placeholder) { placeholder_ = placeholder; }

  private:
    int pixelsWide_ = 0, pixelsHigh_ = 0;
    float contentScale_ = 1;
    void* handle_ = nullptr;
    Renderer* owner_ = nullptr;
    std::string path_;
    bool placeholder_ = false;
};

}  // namespace engine
