#pragma once

#include "game/framework/game.h"

namespace engine {
class Sprite;
}  // namespace engine

// Stage 14, "銀狼の勇者": ten taps open a crack in the wall, and the twinkle behind it gives
// item 3; with item 3 selected, fifteen taps break the floor under the hero and he falls through.
class Stage14 : public Game {
  public:
    // The stage's own states after it is played: the hero falls, then he is gone.
    static constexpr int kStateFalling = 2;
    static constexpr int kStateFallen = 3;
    // Phases of the falling state.
    static constexpr int kPhaseFalling = 0;
    static constexpr int kPhaseFallen = 1;

    // Stages of the wall crack and of the floor: 0 before the first frame, 3 open (the wall) or
    // about to break (the floor).
    static constexpr int kCrackStart = 0;
    static constexpr int kCrackWhole = 1;
    static constexpr int kCrackCracked = 2;
    static constexpr int kCrackLast = 3;
    static constexpr int kItemId = 3;

    using Game::init;
    virtual bool init(GameProc* host);
    void update(float dt) override;
    // Claims every touch while played; taps on the crack and, with item 3 selected, on the floor
    // are counted.
    bool onTouchBegan(engine::Touch* touch) override;

    void updateWallCrack(float dt);
    // Runs only while item 3 is selected, so the floor keeps its progress meanwhile.
    void updateFloorCrack(float dt);

    engine::Sprite* getWallCrack() const { return wallCrack_; }
    engine::Sprite* getFloor() const { return floor_; }
    engine::Sprite* getFrontEdge() const { return frontEdge_; }
    int getWallStage() const { return wallStage_; }
    int getFloorStage() const { return floorStage_; }
    int getWallHits() const { return wallHits_; }
    int getFloorHits() const { return floorHits_; }

  private:
    void openWall();
    void breakFloor();

    int wallHits_ = 0;
    int floorHits_ = 0;
    int wallStage_ = kCrackStart;
    int floorStage_ = kCrackStart;
    engine::Sprite* wallCrack_ = nullptr;
    engine::Sprite* floor_ = nullptr;
    engine::Sprite* frontEdge_ = nullptr;
};
