#pragma once

#include <functional>

#include "engine/base/geometry.h"
#include "engine/scene/layer.h"
#include "engine/scene/sprite_batch_node.h"

class FireData;

// Flames of one kind on one sprite batch: single flames, or a cross fire spreading along both
// diagonals from a point. Reports its end once, 0.6 s after it starts updating. Made through
// create<FireEffect>(kind); set the end callback before adding the effect to the stage.
class FireEffect : public engine::Layer {
  public:
    // Which stage's sheet the flames come from.
    enum eFire { kFireStage4 = 0, kFireStage11 = 1, kFireStage32 = 2 };
    static constexpr int kBatchCapacity = 29;
    // Ring n of a cross fire lies n × this many points from its centre.
    static constexpr float kRingSpacing = 48;
    static constexpr int kRingCount = 7;
    static constexpr float kEndTime = 0.6f;

    using engine::Layer::init;
    // False for an unknown kind.
    virtual bool init(eFire kind);
    // Asserts when no end callback has been set.
    void onEnter() override;
    void update(float dt) override;

    // One flame whose base is half a flame width below `point` (effect space); it burns 0.5 s,
    // then shrinks and fades for 1/15 s and is gone.
    void fire(const engine::Point& point);
    // A flame at `point`, then one ring of four every 1/30 s, seven rings: 29 flames.
    void startCrossFire(const engine::Point& point);
    // Places the ring of `data` (a FireData) and moves it on to the next one.
    void placeCrossFire(engine::Node* node, void* data);

    // Called once, from the update that first passes kEndTime.
    void setEndCallback(const std::function<void()>& callback) { endCallback_ = callback; }
    bool isEnded() const { return ended_; }
    eFire getKind() const { return kind_; }
    engine::SpriteBatchNode* getBatch() const { return batch_; }

  private:
    void placeRing(FireData* data);

    eFire kind_ = kFireStage4;
    engine::SpriteBatchNode* batch_ = nullptr;  // a child
    float elapsed_ = 0;
    bool ended_ = false;
    std::function<void()> endCallback_;
};
