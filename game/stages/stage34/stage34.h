#pragma once

#include "engine/base/ref.h"
#include "game/framework/game.h"

namespace engine {
class Sprite;
class Touch;
}  // namespace engine

// Stage 34, "巫女": a shrine maiden stands on a trapdoor. Of three buttons the left one measures
// how long it is held and fills a meter the fuller the shorter the press; only a press of at most
// three frames fills it and opens the trapdoor.
class Stage34 : public Game {
  public:
    // The stage's own states while it is played.
    static constexpr int kStateFalling = 2;
    static constexpr int kStateFallen = 3;

    // Judged in single precision, as the press time is counted: 3/60 s and 59/60 s.
    static constexpr float kFullPressSeconds = 0.05000000447f;
    static constexpr float kLongestMeasuredPress = 0.9833334f;
    static constexpr float kMeterWidth = 62;

    using Game::init;
    virtual bool init(GameProc* host);
    void update(float dt) override;
    // Claims only a touch on the measuring button; the menu keeps the other two.
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

    // The click of the other two buttons.
    void switchDown(engine::Ref* sender);
    void updateGame(float dt);
    // `rate` 0 to 1 of the meter's width; below 1 it drains again.
    void setMeter(float rate);
    void fallHero();
    void calcMeterRateAndJudgeGame();

    engine::Sprite* getButton() const { return button_; }
    engine::Sprite* getMeterBar() const { return meterBar_; }
    engine::Sprite* getTrapdoor() const { return trapdoor_; }
    engine::Touch* getHoldingTouch() const { return holdingTouch_; }
    float getPressTime() const { return pressTime_; }

  private:
    void addClickingButtons();
    void addMeter();
    void releaseButton();

    engine::Sprite* button_ = nullptr;
    engine::Sprite* meterBar_ = nullptr;
    engine::Sprite* trapdoor_ = nullptr;
    engine::RefPtr<engine::Touch> holdingTouch_;
    float pressTime_ = 0;
};
