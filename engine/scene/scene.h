#pragma once

#include "engine/scene/node.h"

namespace engine {

// The root of what the director shows: the size of the design area, positioned by its
// lower-left corner.
class Scene : public Node {
  public:
    bool init() override;
};

}  // namespace engine
