#pragma once

#include "engine/scene/sprite.h"
#include "game/framework/game_proc.h"
#include "game/ui/modal_layer_delegate.h"

// Two lines fade in on black; a tap then opens the closing window, and closing it returns to the
// title. Modes: 0 entering, 1 lines (phase 4 once both are shown), 2 window open, 3 leaving.
class EndingLayer : public GameProc, public ModalLayerDelegate {
  public:
    static EndingLayer* create();

    void update(float dt) override;
    bool init() override;
    void onEnterTransitionDidFinish() override;
    // Claims touches only in mode 1; the first one after both lines are shown opens the window.
    bool onTouchBegan(engine::Touch* touch) override;
    void modalLayerClosed(ModalLayer* layer) override;

    engine::Sprite* getFirstLine() const { return firstLine_; }
    engine::Sprite* getSecondLine() const { return secondLine_; }

  private:
    engine::Sprite* addLine(const engine::Rect& rect, engine::Point position);
    void fadeInLine(engine::Sprite* line, float delay);

    engine::Sprite* firstLine_ = nullptr;
    engine::Sprite* secondLine_ = nullptr;
};
