#pragma once

#include "engine/scene/sprite_batch_node.h"

// A cloud of eight gas puffs that burst out from the effect's position at once, 45° apart.
// Made by create(); it starts at once. Each puff removes itself after 1 s.
class CloudGasEffect : public engine::SpriteBatchNode {
  public:
    static constexpr int kPuffCount = 8;

    static CloudGasEffect* create();

    using engine::SpriteBatchNode::init;
    bool init() override;
    void startGas();
    // One puff, in the direction after the last one's.
    void gas();

    int getCounter() const { return counter_; }

  private:
    int counter_ = 0;
};
