/*
 * Picks the art folder and design size from the frame's dimensions and works out the scale between
 * them.
 */
#include "game/app/resource_choice.h"

#include <algorithm>

float ResourceChoice::contentScale() const {
    return std::min(resourceSize.width / designSize.width, resourceSize.height / designSize.height);
}

ResourceChoice chooseResources(engine::PlatformKind kind, engine::Size frame) {
    const bool apple = kind == engine::PlatformKind::IPhone || kind == engine::PlatformKind::IPad;
    if (frame.height <= 480.0f) return {"resources-sd", {320, 480}, {320, 480}};
    // Checking both sides covers either orientation; 640 × 1136 over 320 × 568 still gives a scale
    // of 2.
    if (apple && (frame.width == 1136.0f || frame.height == 1136.0f))
        return {"resources-hd", {640, 1136}, {320, 568}};
    return {"resources-hd", {640, 960}, {320, 480}};
}
