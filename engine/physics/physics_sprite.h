#pragma once

#include <chipmunk/chipmunk.h>

#include "engine/scene/sprite.h"

namespace engine {

// A sprite whose place is a rigid body's: the parent's space is the physics world (one point per
// unit). While a body is bound, the position is the body's and setting it moves (and wakes) the
// body; the rotation is the body's angle (degrees clockwise = −body radians) unless body rotation
// is ignored, in which case the sprite keeps its own. Without a body it is a plain sprite using
// the values last set on it.
class PhysicsSprite : public Sprite {
  public:
    static PhysicsSprite* create(const std::string& file, const Rect& rect);
    static PhysicsSprite* createWithTexture(Texture* texture, const Rect& rect);

    // Not owned: whoever made the body frees it, after unbinding it (null) or destroying this.
    void setBody(cpBody* body) { body_ = body; }
    cpBody* getBody() const { return body_; }
    void setIgnoreBodyRotation(bool ignore) { ignoreBodyRotation_ = ignore; }
    bool isIgnoreBodyRotation() const { return ignoreBodyRotation_; }

    const Point& getPosition() const override;
    // Non-finite coordinates are refused with a warning (the physics library aborts on them).
    void setPosition(const Point& position) override;
    using Node::setPosition;
    float getRotation() const override;
    void setRotation(float degrees) override;

  protected:
    bool isTransformCacheable() const override { return !body_; }

  private:
    bool followsBodyAngle() const { return body_ && !ignoreBodyRotation_; }

    cpBody* body_ = nullptr;
    bool ignoreBodyRotation_ = false;
    mutable Point bodyPosition_;
};

// The physics library of this system is a debug build that prints a banner on stdout the first
// time a space is made. Call once before the first real space: it makes and frees one with
// stdout pointed at /dev/null, so only the event log reaches stdout. Later calls do nothing.
void silenceChipmunkBanner();

}  // namespace engine
