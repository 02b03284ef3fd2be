#pragma once

#include <cstdint>
#include <vector>

#include "game/framework/game.h"
#include "game/stages/stage18/monster_delegate.h"
#include "game/stages/stage18/rock_delegate.h"

namespace engine {
class Layer;
class Sprite;
}  // namespace engine

namespace stage18 {
class Rock;
}

// Stage 18, "赤髪の勇者": one of the four rocks around the hero hides a monster pit. Pushed aside
// with a few strokes, it lets 32 monsters out; they surround the hero and beat him down.
class Stage18 : public Game, public stage18::RockDelegate, public stage18::MonsterDelegate {
  public:
    // Phases while played.
    static constexpr int kPhaseRockInPlace = 0;
    static constexpr int kPhaseMonstersComing = 1;
    static constexpr int kPhaseAttack = 2;
    static constexpr int kPhaseHeroFading = 3;
    static constexpr int kPhaseHeroGone = 4;

    static constexpr int kMonsterCount = 32;
    static constexpr float kAttackSeconds = 4;

    using Game::init;
    virtual bool init(GameProc* host);
    void update(float dt) override;

    void rockDragFinished() override;
    void monsterArrive() override;
    void monsterAttack() override;

    // Shuffles `list` in place: each position, first to last, swaps with one drawn from the whole
    // list by a minimal-standard generator seeded with `seed` (0 counts as 1).
    static void fisherYatesShuffle(std::vector<int>& list, uint32_t seed);

    engine::Layer* getPlayLayer() const { return playLayer_; }
    engine::Sprite* getPit() const { return pit_; }
    stage18::Rock* getRock() const { return rock_; }
    int getMonstersOnTheirWay() const { return monstersOnTheirWay_; }

  private:
    void addRocks();
    void releaseMonsters();
    void defeatHero();
    void sortByDepth();

    engine::Layer* playLayer_ = nullptr;
    engine::Sprite* pit_ = nullptr;
    stage18::Rock* rock_ = nullptr;
    int monstersOnTheirWay_ = 0;
};
