/*
 * A finger carries one block at a time to a small grid, and once all blocks lie in the tray a fire
 * is lit and the hero is defeated. Blocks are children of board_, so drops are worked out in board
 * points with y upwards, while rows count downwards from the top. A drop snaps the block to a
 * cell, and fits() then tests its shape, as bit rows, against a map built afresh from the places
 * the blocks have recorded. The fire's end callback and the fade action lead on to kPhaseBurnt,
 * where update() clears the stage.
 */
#include "game/stages/stage11/stage11.h"

#include "engine/input/touch.h"
#include "engine/scene/layer.h"
#include "engine/scene/sprite.h"
#include "game/effects/fire_effect.h"
#include "game/stages/common/fade_away.h"
#include "game/stages/common/hero.h"
#include "game/stages/common/top_left_corner.h"
#include "game/stages/stage11/block.h"
#include "game/util/node_helper.h"
#include "game/util/play_sound.h"
#include "game/util/sound_names.h"

namespace {
constexpr int kStageIndex = 10;
constexpr const char* kSheet = "lv11_obj.png";

constexpr engine::Rect kTrayRect{128, 0, 64, 48};
constexpr engine::Point kTrayCorner{128, 120};
constexpr int kTrayZ = 0;
constexpr engine::Point kHeroTopLeft{132, 226};
constexpr int kHeroZ = 0;
// The board is the tray's inside, 8 points from each edge of the picture.
constexpr engine::Color4B kBoardColor{255, 0, 0, 100};
constexpr int kBoardZ = 0;
constexpr int kRestingBlockZ = 0;
constexpr int kDraggedBlockZ = 1;

// A block can be picked up from up to 16 points around it.
constexpr engine::Size kPickMargin{32, 32};
// The dragged block floats this far above the finger, so the finger does not hide it.
constexpr float kLiftAboveFinger = 48;
// Half a cell: a block snaps to the cell its corner is nearest to.
constexpr float kSnap = 4;
// Highest row and column a drop may name before the shape test.
constexpr int kMaxDropRow = 4;
constexpr int kMaxDropColumn = 6;

constexpr int kFireZ = 0;
constexpr float kFadeSeconds = 1;
constexpr uint8_t kFadedOpacity = 128;
}  // namespace

// --- Set-up -----------------------------------------------------------------------------------

bool Stage11::init(GameProc* host) {
    if (!Game::init(host, kStageIndex)) return false;
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchPriority(0);
    setTouchEnabled(true);

    addBackgrounds(this, "mainbg_up2.png", "mainbg_low2.png");
    // The tray is only a picture; drops are measured on board_, so a missing tray does not make
    // init() fail.
    if (engine::Sprite* tray = engine::Sprite::create(kSheet, kTrayRect)) {
        tray->setAnchorPoint(engine::PointZero);
        tray->setPosition(kTrayCorner);
        addChild(tray, kTrayZ);
    }

    hero_ = engine::create<Hero>(kStageIndex);
    if (!hero_) return false;
    hero_->setPosition(positionFromTopLeft(*hero_, kHeroTopLeft.x, kHeroTopLeft.y));
    addChild(hero_, kHeroZ);

    board_ = engine::create<engine::LayerColor>(kBoardColor, kBoardColumns * Block::kCellSize,
                                                kBoardRows * Block::kCellSize);
    if (!board_) return false;
    board_->setAnchorPoint(engine::PointZero);
    board_->setPosition(Block::kBoardOrigin);
    addChild(board_, kBoardZ);
    return addBlocks();
}

bool Stage11::addBlocks() {
    Block* made[] = {BlockRed::create(), BlockBlue::create(), BlockGreen::create(),
                     BlockYellow::create(), BlockPurple::create()};
    for (Block* block : made) {
        if (!block) return false;
        blocks_[block->getBlockColor()] = block;
        board_->addChild(block, kRestingBlockZ);
    }
    return true;
}

// --- Input ------------------------------------------------------------------------------------

// A block still counts as lying on its old cells while it is carried, so it can never be put back
// where it was: a drop there sends it back to its start.
bool Stage11::onTouchBegan(engine::Touch* touch) {
    if (state != kStatePlaying) return false;
    // A second finger is claimed but moves nothing, because the other handlers compare each touch
    // with dragTouch_.
    if (dragged_) return true;
    for (Block* block : blocks_) {
        if (!NodeHelper::touchInNode(block, touch, kPickMargin)) continue;
        dragged_ = block;
        dragTouch_ = touch;
        board_->reorderChild(block, kDraggedBlockZ);
        moveBlock(touch);
        break;
    }
    return true;
}

void Stage11::onTouchMoved(engine::Touch* touch) {
    if (dragged_ && touch == dragTouch_) moveBlock(touch);
}

void Stage11::onTouchEnded(engine::Touch* touch) {
    if (!dragged_ || touch != dragTouch_) return;
    Block* block = dragged_;
    if (dropBlock(touch)) {
        playSound(se_puzzle_set);
        // The drop has already recorded its place, so checkClear() counts this block too. Blocks
        // can still be moved after the fire is lit, and the phase test keeps a refilled tray from
        // lighting a second one.
        if (phase == kPhasePacking && checkClear()) startFire();
    } else {
        block->resetBlockPos();
    }
    releaseDraggedBlock();
}

void Stage11::onTouchCancelled(engine::Touch* touch) {
    if (!dragged_ || touch != dragTouch_) return;
    dragged_->resetBlockPos();
    releaseDraggedBlock();
}

void Stage11::releaseDraggedBlock() {
    board_->reorderChild(dragged_, kRestingBlockZ);
    dragged_ = nullptr;
    dragTouch_ = nullptr;
}

// The position set is the block's lower-left corner. A 24 by 16 block touched at (161, 101) gets
// its corner at (161 - 12, 101 - 8 + 48) = (149, 141), which is (13, 13) on a board at (136, 128).
void Stage11::moveBlock(engine::Touch* touch) {
    const engine::Size& size = dragged_->getContentSize();
    const engine::Point corner =
        touch->getLocation() - engine::Point{size.width / 2, size.height / 2 - kLiftAboveFinger};
    dragged_->setPosition(board_->convertToNodeSpace(corner));
}

bool Stage11::dropBlock(engine::Touch* touch) {
    moveBlock(touch);
    const engine::Point& corner = dragged_->getPosition();
    const float top = corner.y + dragged_->getContentSize().height;
    // Truncation toward zero, so a block up to a cell and a half off the left or top edge still
    // snaps to column or row 0.
    const int column = static_cast<int>((corner.x + kSnap) / Block::kCellSize);
    // On a board of 4 rows, a block 16 high with its corner at (13, 13) has its top at 29. The
    // column is (13 + 4) / 8 = 2.125, cut to 2, and the row is 4 - (29 - 4) / 8 = 0.875, cut to 0.
    // It then snaps to x = 16 and y = 32 - 16 = 16.
    const int row = static_cast<int>(kBoardRows - (top - kSnap) / Block::kCellSize);
    // Negative values must stop here, since fits() uses the column as a shift count and the row as
    // an index. The upper limits are only a coarse guard; the shape test decides.
    if (row < 0 || column < 0 || row > kMaxDropRow || column > kMaxDropColumn) return false;
    if (!fits(dragged_, column, row)) return false;

    dragged_->setPlace(column, row);
    dragged_->setPosition(Block::kCellSize * column,
                          kBoardRows * Block::kCellSize -
                              (Block::kCellSize * row + dragged_->getContentSize().height));
    return true;
}

bool Stage11::fits(const Block* block, int column, int row) const {
    constexpr uint32_t kInsideColumns = (1u << kBoardColumns) - 1;
    uint32_t filled[kBoardRows];
    currentFillMap(filled);
    for (int j = 0; j < Block::kShapeRows; ++j) {
        const uint32_t mask = block->getShapeRow(j);
        // Empty shape rows may hang below the board: with 4 rows, a shape two cells tall can lie
        // at row 2, although its unused rows would land on 4 and 5.
        if (mask != 0 && row + j >= kBoardRows) return false;
        // The shift moves the shape to its column. With 6 columns the inside mask is 0b111111, so
        // a shape row 0b11 at column 5 becomes 0b1100000 and is refused for bit 6.
        if ((mask << column) & ~kInsideColumns) return false;
    }
    for (int j = 0; j < Block::kShapeRows && row + j < kBoardRows; ++j) {
        if (filled[row + j] & (block->getShapeRow(j) << column)) return false;
    }
    return true;
}

void Stage11::currentFillMap(uint32_t rows[kBoardRows]) const {
    for (int r = 0; r < kBoardRows; ++r) rows[r] = 0;
    for (const Block* block : blocks_) {
        // Out of the tray both column and row are -1, which is no valid shift count or index.
        if (!block->isInTray()) continue;
        for (int j = 0; j < Block::kShapeRows && block->getRow() + j < kBoardRows; ++j) {
            rows[block->getRow() + j] |= block->getShapeRow(j) << block->getColumn();
        }
    }
}

bool Stage11::checkClear() const {
    for (const Block* block : blocks_) {
        if (!block->isInTray()) return false;
    }
    return true;
}

// --- Per frame --------------------------------------------------------------------------------

void Stage11::update(float dt) {
    if (state != kStatePlaying) {
        Game::update(dt);
        return;
    }
    if (phase == kPhaseBurnt) setState(kStateCleared);
}

// --- The defeat -------------------------------------------------------------------------------

void Stage11::startFire() {
    playSound(se_fire);
    nextPhase();
    FireEffect* fire = engine::create<FireEffect>(FireEffect::kFireStage11);
    // Without the effect no end callback would come, so the defeat starts at once.
    if (!fire) {
        defeatHero();
        return;
    }
    fire->setEndCallback([this] { defeatHero(); });
    addChild(fire, kFireZ);
    fire->startCrossFire(hero_->getPosition());
}

void Stage11::defeatHero() {
    hero_->die();
    // The last step of the fade advances the phase, which is what update() waits for.
    hero_->runAction(createFadeAwayAction(kFadeSeconds, kFadedOpacity, createNextPhaseAction()));
}
