#pragma once

#include <cstdint>

#include "engine/scene/sprite.h"

// One coloured piece of stage 11's packing puzzle: a fixed-orientation shape of 4 or 5 cells that
// lives on the board (its positions are in board points). Column and row are its place in the
// tray, both -1 while it is not in it.
class Block : public engine::Sprite {
  public:
    static constexpr int kColorCount = 5;
    static constexpr int kShapeRows = 4;
    static constexpr float kCellSize = 8;
    // Where the board lies on the screen; the blocks' start points are kept in screen points.
    static constexpr engine::Point kBoardOrigin{136, 128};

    using engine::Sprite::init;
    bool init() override;
    virtual int getBlockColor() const = 0;
    // Back to its start point, out of the tray.
    virtual void resetBlockPos();

    // The centre of colour's start place, in board points.
    static engine::Point getStartPos(int color);
    // Row `j` of the shape (top first), bit k = column k from the block's left edge.
    uint32_t getShapeRow(int j) const;

    int getColumn() const { return column_; }
    int getRow() const { return row_; }
    void setPlace(int column, int row) {
        column_ = column;
        row_ = row;
    }
    bool isInTray() const { return column_ >= 0 && row_ >= 0; }

  private:
    int column_ = -1;
    int row_ = -1;
};

class BlockRed : public Block {
  public:
    static BlockRed* create();
    int getBlockColor() const override { return 0; }
};

class BlockBlue : public Block {
  public:
    static BlockBlue* create();
    int getBlockColor() const override { return 1; }
};

class BlockGreen : public Block {
  public:
    static BlockGreen* create();
    int getBlockColor() const override { return 2; }
};

class BlockYellow : public Block {
  public:
    static BlockYellow* create();
    int getBlockColor() const override { return 3; }
};

class BlockPurple : public Block {
  public:
    static BlockPurple* create();
    int getBlockColor() const override { return 4; }
};
