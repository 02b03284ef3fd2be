#pragma once

#include "engine/base/color.h"
#include "engine/scene/scene.h"

namespace engine {

// A scene change through a colour: the colour fades in over the outgoing scene for the first
// half, the incoming scene replaces it at the midpoint, and the colour fades out. The director
// drives it (see Director for the exact frames); it is never a running scene itself.
class TransitionFade : public Scene {
  public:
    static TransitionFade* create(float duration, Scene* incoming, const Color3B& color);
    bool init(float duration, Scene* incoming, const Color3B& color);

    Scene* getIncoming() const { return incoming_.get(); }
    // Whole frames of 1/60 s; a 0.5 s fade is 30.
    int getTotalFrames() const { return totalFrames_; }
    const Color3B& getFadeColor() const { return fadeColor_; }

  private:
    // A fade is built only from its duration, scene and colour: the scene's own init is not
    // for its users.
    using Scene::init;

    RefPtr<Scene> incoming_;
    int totalFrames_ = 0;
    Color3B fadeColor_;
};

}  // namespace engine
