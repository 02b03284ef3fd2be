#pragma once

#include <cstdint>

#include "game/framework/game.h"

namespace engine {
class LayerColor;
class Touch;
}  // namespace engine

class Block;

// Stage 11, "インテリ魔法使い": five coloured blocks lie around a 6×4 tray below the hero. They
// fit the tray in one way only; the drop that fills it sets fire to the hero.
class Stage11 : public Game {
  public:
    // Phases while played.
    static constexpr int kPhasePacking = 0;
    static constexpr int kPhaseBurning = 1;
    static constexpr int kPhaseBurnt = 2;

    static constexpr int kBoardColumns = 6;
    static constexpr int kBoardRows = 4;

    using Game::init;
    virtual bool init(GameProc* host);
    void update(float dt) override;
    // Every touch is claimed while played; one on or near a block picks it up.
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

    // Floats the dragged block centred 48 points above the finger.
    void moveBlock(engine::Touch* touch);
    // Places the dragged block on the tray cell under it; false when it does not fit there.
    bool dropBlock(engine::Touch* touch);
    // The tray's occupancy, one mask per row (bit k = column k), with every block that has a place
    // in the tray, the dragged one included.
    void currentFillMap(uint32_t rows[kBoardRows]) const;
    bool checkClear() const;

    // By colour index, 0 to 4.
    Block* getBlock(int color) const { return blocks_[color]; }
    Block* getDraggedBlock() const { return dragged_; }
    engine::LayerColor* getBoard() const { return board_; }

  private:
    bool addBlocks();
    void releaseDraggedBlock();
    bool fits(const Block* block, int column, int row) const;
    void startFire();
    void defeatHero();

    Block* blocks_[5] = {};
    engine::LayerColor* board_ = nullptr;
    Block* dragged_ = nullptr;
    // The finger that carries the dragged block; other fingers leave it alone.
    engine::Touch* dragTouch_ = nullptr;
};
