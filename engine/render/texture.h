#pragma once

#include <string>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"

namespace engine {

class Renderer;

// An image in the renderer. Sizes in points are pixels divided by the content scale the
// texture was loaded at, so texture rects are written in points of the sheet.
//
// A texture holds the objects of one renderer at a time, its owner, which alone may read or free
// them; another renderer that draws it takes it over through its TextureRegistry (the owner
// releases its objects first). A texture that outlives its owner is left empty.
class Texture : public Ref {
  public:
    // Tells the owner, which releases its objects.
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
    // The renderer whose objects it holds; null when none does.
    Renderer* getOwner() const { return owner_; }
    // The owner's data for it; null without an owner. Only the owner may read what it points at.
    void* getHandle() const { return handle_; }

    void setPath(const std::string& path) { path_ = path; }
    void setPlaceholder(bool placeholder) { placeholder_ = placeholder; }

  private:
    friend class TextureRegistry;

    int pixelsWide_ = 0, pixelsHigh_ = 0;
    float contentScale_ = 1;
    void* handle_ = nullptr;
    Renderer* owner_ = nullptr;
    std::string path_;
    bool placeholder_ = false;
};

}  // namespace engine
