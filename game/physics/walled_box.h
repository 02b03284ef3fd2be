#pragma once

#include "engine/base/geometry.h"

class SpaceManager;

// A weightless world stepped once a frame at a fixed step, closed in by four walls.
struct WalledBox {
    double constantDt;
    double wallFriction;
    double wallElasticity;
    // Read as addWindowContainmentWithFriction reads its rect and radius.
    engine::Rect box;
    double wallThickness;
};

// Makes `manager`'s world that box; false, with no walls, when the world cannot be made.
bool initWalledBox(SpaceManager& manager, const WalledBox& walled);
