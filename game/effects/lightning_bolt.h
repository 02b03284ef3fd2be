#pragma once

#include <functional>

#include "engine/base/geometry.h"

namespace engine {
class Node;
}
class ThunderEffect;

// Adds to `parent` at `z` a lightning bolt whose top left corner is at `topLeft`, calling `onEnd`
// as it ends; null, with nothing added, when the bolt cannot be made.
ThunderEffect* addLightningBolt(engine::Node* parent, const engine::Point& topLeft, int z,
                                std::function<void()> onEnd);
