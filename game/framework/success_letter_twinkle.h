#pragma once

#include "engine/scene/sprite.h"
#include "engine/scene/sprite_batch_node.h"

// The four star sparks one success letter throws off, on one batch placed at the letter's
// centre. The sparks shrink away and remove themselves within half a second; the batch stays.
// Made through create<SuccessLetterTwinkle>(letter, letterIndex).
class SuccessLetterTwinkle : public engine::SpriteBatchNode {
  public:
    static constexpr int kSparkCount = 4;
    static constexpr engine::Rect kSparkRect{376, 0, 32, 32};

    using engine::SpriteBatchNode::init;
    // False without a letter. The spark angles depend on the letter's place in the banner.
    bool init(engine::Sprite* letter, int letterIndex);

  private:
    void throwSpark(const engine::Sprite* letter, int letterIndex, int spark);
};
