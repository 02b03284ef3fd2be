#pragma once

#include <memory>

#include "game/framework/game.h"
#include "game/util/lowpass_filter.h"

namespace engine {
class Sprite;
}

class PhysicsRock35;
class SpaceManager;

// Stage 35, "古代兵器": a rock lies in a closed box without gravity, a floor switch at the lower
// left, the hero standing in the middle as a fixed obstacle and a huge boulder hanging unseen over
// him. Tilting the device rolls the rock; once it has covered the switch for more than one and a
// half seconds, the boulder drops onto the hero and shatters.
class Stage35 : public Game {
  public:
    static constexpr int kStageIndex = 34;
    // States of its own while it is played.
    static constexpr int kStateBoulder = 2;
    // Phases of the boulder.
    static constexpr int kPhaseDropBoulder = 0;
    static constexpr int kPhaseBoulderFalling = 1;
    static constexpr int kPhaseShatter = 2;
    static constexpr int kPhaseShattering = 3;
    static constexpr int kPhaseShattered = 4;
    // The single-precision value just above 1.5.
    static constexpr float kHoldSeconds = 1.5000001f;
    static constexpr float kTiltForce = 200;
    static constexpr int kFragmentCount = 8;
    // z-orders of the rock: behind the hero when higher on the screen, in front when lower.
    static constexpr int kRockBehindZ = 0;
    static constexpr int kRockInFrontZ = 2;

    Stage35();
    ~Stage35() override;

    using Game::init;
    virtual bool init(GameProc* host);
    void onEnter() override;
    void onExit() override;
    void didAccelerate(const engine::Acceleration& sample) override;
    void update(float dt) override;

    // The rock's box and the switch's box in world space.
    engine::Rect rockBox() const;
    engine::Rect switchBox() const;

    PhysicsRock35* getRock() const { return rock_; }
    engine::Sprite* getSwitch() const { return switch_; }
    engine::Sprite* getBoulder() const { return boulder_; }
    float getHoldTime() const { return holdTime_; }
    SpaceManager* getManager() const { return manager_.get(); }

  private:
    void addHero();
    void initPhysics();
    void updateGame(float dt);
    void updateBoulder();
    void placeRockAroundTheHero();
    void dropBoulder();
    void shatterBoulder();
    void addRockFragment();

    LowpassFilter filter_;
    PhysicsRock35* rock_ = nullptr;
    engine::Sprite* switch_ = nullptr;
    engine::Sprite* boulder_ = nullptr;
    float holdTime_ = 0;
    std::unique_ptr<SpaceManager> manager_;
};
