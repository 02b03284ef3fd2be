#pragma once

#include <string>

#include "engine/base/geometry.h"
#include "engine/platform/view.h"

// Which art the device gets: the folder, the size the art was drawn for, and the design size
// the game lays itself out in.
struct ResourceChoice {
    std::string folder;
    engine::Size resourceSize;
    engine::Size designSize;
    // Resource size over design size, the smaller of the two ratios (2 for "resources-hd").
    float contentScale() const;
};

ResourceChoice chooseResources(engine::PlatformKind kind, engine::Size frame);
