#pragma once

#include <memory>

#include "engine/base/geometry.h"
#include "game/framework/game.h"
#include "game/util/lowpass_filter.h"

namespace engine {
class Layer;
class Sprite;
}  // namespace engine

class SpaceManager;

// Stage 24, "小さな勇者": ten small heroes stand in a closed box without gravity, with a hole in
// the middle of its upper half. Tilting the device pushes them all the same way; a hero whose
// foot reaches the hole falls in. One second after the last fall the stage is cleared.
class Stage24 : public Game {
  public:
    static constexpr int kStageIndex = 23;
    static constexpr int kHeroCount = 10;
    // States of its own while it is played.
    static constexpr int kStateAllFallen = 2;
    static constexpr float kAllFallenSeconds = 1;
    // Points per second squared per g, on a hero's half-unit mass.
    static constexpr float kTiltForce = 200;
    // The hero's foot, from the lower-left corner of his picture.
    static constexpr engine::Point kFootOffset{18, 5};

    Stage24();
    ~Stage24() override;

    using Game::init;
    virtual bool init(GameProc* host);
    void onEnter() override;
    void onExit() override;
    void didAccelerate(const engine::Acceleration& sample) override;
    void update(float dt) override;

    engine::Sprite* getHole() const { return hole_; }
    // Holds the heroes still in the box.
    engine::Layer* getHeroLayer() const { return heroLayer_; }
    // Holds the heroes' falls while they run.
    engine::Layer* getFallingLayer() const { return fallingLayer_; }
    SpaceManager* getManager() const { return manager_.get(); }

  private:
    void addLayers();
    void initPhysics();
    void updateGame();
    // The hole's box and the hero layer's place, both on the screen.
    struct Hole {
        engine::Rect box;
        engine::AffineTransform heroLayerToWorld;
    };
    static bool footIsInTheHole(const engine::Node* hero, const Hole& hole);
    void fallIntoTheHole(engine::Node* hero);

    LowpassFilter filter_;
    engine::Sprite* hole_ = nullptr;
    engine::Layer* heroLayer_ = nullptr;
    engine::Layer* fallingLayer_ = nullptr;
    std::unique_ptr<SpaceManager> manager_;
};
