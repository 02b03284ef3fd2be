#pragma once

#include "engine/scene/sprite_batch_node.h"

// A cloud of six gas puffs rising from the effect's position, one every 1/6 s after a first
// one at 1/30 s. Made by create(); it starts at once. The puffs stay in the batch, faded.
class GasEffect : public engine::SpriteBatchNode {
  public:
    static constexpr int kPuffCount = 6;

    static GasEffect* create();

    using engine::SpriteBatchNode::init;
    bool init() override;
    void startGas();
    // One puff, of the type after the last one's (1, 2, 0, 1, ...).
    void gas();

    int getCounter() const { return counter_; }

  private:
    int counter_ = 0;
};
