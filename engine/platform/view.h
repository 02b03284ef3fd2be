#pragma once

#include "engine/base/geometry.h"

namespace engine {

enum class ResolutionPolicy { ShowAll };
enum class PlatformKind { Android, IPhone, IPad, Desktop };

// The drawing surface: its size in pixels, the design resolution the game is written for, and
// the show-all mapping between them (uniform scale, centred, letterboxed).
class View {
  public:
    static View& shared();

    void setFrameSize(float width, float height);
    Size getFrameSize() const { return frameSize_; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    Size getDesignResolutionSize() const { return designSize_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // The design area in pixels, origin at the lower left of the frame.
    Rect getViewPortRect() const { return viewPort_; }

    // Frame pixels (origin top left) to design view points (origin top left) and back.
    Point pixelToDesignView(Point pixel) const;
    Point designViewToPixel(Point point) const;

    // The game is the Android build; the desktop host reports Android too so that launch picks
    // the same resource folders.
    PlatformKind getPlatformKind() const { return platformKind_; }
    void setPlatformKind(PlatformKind kind) { platformKind_ = kind; }

  private:
    void update();

    Size frameSize_;
    Size designSize_;
    float scaleX_ = 1, scaleY_ = 1;
    Rect viewPort_;
    bool hasDesign_ = false;
    PlatformKind platformKind_ = PlatformKind::Android;
};

}  // namespace engine
