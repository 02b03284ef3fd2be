/*
 * Sizes a scene to the director's window, pivoting about its centre but placed by its corner.
 */
#include "engine/scene/scene.h"

#include "engine/scene/director.h"

namespace engine {

bool Scene::init() {
    ignoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::shared().getWinSize());
    return true;
}

}  // namespace engine
