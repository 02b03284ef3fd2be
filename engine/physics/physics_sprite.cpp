/*
 * Binds a sprite's position and rotation to a Chipmunk body when it has one, and otherwise leaves
 * them to Sprite. Setters reject non-finite numbers, then write both the sprite and the body;
 * getters read the body each time, so physics steps show up without any copying.
 */
#include "engine/physics/physics_sprite.h"

#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>

#include "engine/base/log.h"

namespace engine {

PhysicsSprite* PhysicsSprite::create(const std::string& file, const Rect& rect) {
    return engine::create<PhysicsSprite>(file, rect);
}

PhysicsSprite* PhysicsSprite::createWithTexture(Texture* texture, const Rect& rect) {
    return engine::create<PhysicsSprite>(texture, rect);
}

const Point& PhysicsSprite::getPosition() const {
    if (!body_) return Sprite::getPosition();
    const cpVect p = cpBodyGetPosition(body_);
    // Kept in a member because the method returns a reference; the next call overwrites it.
    bodyPosition_ = {static_cast<float>(p.x), static_cast<float>(p.y)};
    return bodyPosition_;
}

void PhysicsSprite::setPosition(const Point& position) {
    if (!std::isfinite(position.x) || !std::isfinite(position.y)) {
        logWarning("PhysicsSprite::setPosition: ignoring the non-finite position (%g, %g)",
                   position.x, position.y);
        return;
    }
    // The sprite's own copy is what getPosition returns once the body is unbound.
    Sprite::setPosition(position);
    if (!body_) return;
    cpBodySetPosition(body_, cpv(position.x, position.y));
    if (cpBodyGetType(body_) == CP_BODY_TYPE_DYNAMIC) cpBodyActivate(body_);
}

float PhysicsSprite::getRotation() const {
    if (!followsBodyAngle()) return Sprite::getRotation();
    return -radiansToDegrees(static_cast<float>(cpBodyGetAngle(body_)));
}

void PhysicsSprite::setRotation(float degrees) {
    if (!std::isfinite(degrees)) {
        logWarning("PhysicsSprite::setRotation: ignoring the non-finite rotation %g", degrees);
        return;
    }
    Sprite::setRotation(degrees);
    // The sign flips between clockwise degrees and body radians: 90 becomes about -1.571.
    if (followsBodyAngle()) cpBodySetAngle(body_, -degreesToRadians(degrees));
}

void silenceChipmunkBanner() {
    static bool done = false;
    if (done) return;
    done = true;
    // Text already buffered must reach the real stdout before the switch.
    std::fflush(stdout);
    const int saved = dup(STDOUT_FILENO);
    const int sink = open("/dev/null", O_WRONLY);
    if (saved >= 0 && sink >= 0) dup2(sink, STDOUT_FILENO);
    cpSpaceFree(cpSpaceNew());
    // Pushes the banner into the sink before stdout is restored.
    std::fflush(stdout);
    if (saved >= 0 && sink >= 0) dup2(saved, STDOUT_FILENO);
    if (sink >= 0) close(sink);
    if (saved >= 0) close(saved);
}

}  // namespace engine
