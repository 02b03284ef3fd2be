#pragma once

#include <vector>

#include "engine/base/ref.h"
#include "game/framework/game.h"

namespace engine {
class LayerColor;
class SpriteBatchNode;
class Touch;
}  // namespace engine

namespace stage40 {
class Ball;
class BigHero;
class HeroBase;
class HeroWall;
}  // namespace stage40

// Stage 40, "神を超えし者": a block-breaking game. The player steers a bar with a finger and
// keeps balls in play against a wall of 40 small heroes and the big hero behind it; a ball that
// hits the big hero and leaves him standing splits in two, once per touch of the bar. All 41
// heroes destroyed clear the stage; losing every ball rebuilds the field after a fade.
class Stage40 : public Game {
  public:
    // States while played, besides kStatePlaying.
    static constexpr int kStateRetry = 2;
    static constexpr int kStateAllDown = 3;
    // Phases of kStatePlaying.
    static constexpr int kPhaseAiming = 0;
    static constexpr int kPhaseInPlay = 1;
    // Phases of kStateRetry; the odd ones wait for a fade.
    static constexpr int kPhaseWaiting = 0;
    static constexpr int kPhaseDark = 2;
    static constexpr int kPhaseRebuilt = 4;
    static constexpr float kRetryDelay = 2;
    static constexpr float kFadeSeconds = 0.5f;

    // The bar's tag says whether it chases the finger.
    static constexpr int kBarResting = 0;
    static constexpr int kBarChasing = 1;
    static constexpr float kBarSpeed = 2000;
    static constexpr float kBarDeadZone = 2;
    static constexpr float kBarY = 64;
    static constexpr float kFieldWidth = 320;

    static constexpr float kFirstBallSpeed = 250;
    static constexpr float kFastestExtraSpeed = 125;
    static constexpr float kBallBatchFloor = -8;
    // How far a ball is carried on through the big hero when it splits, and how far behind it
    // its copy starts.
    static constexpr float kSplitLead = 2;
    static constexpr float kSplitGap = 18;
    static constexpr int kBigHeroTag = 100;
    static constexpr int kBigHeroBursts = 6;
    static constexpr float kBurstSpread = 56;
    static constexpr int kBallCapacity = 30;

    // Out of line: the members hold balls and a touch only declared here.
    Stage40();
    ~Stage40() override;

    using Game::init;
    virtual bool init(GameProc* host);
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;
    void update(float dt) override;

    // Builds a fresh field: every hero at full strength, the bar in the middle, the ball on it.
    void resetStage();
    // Moves the bar towards the steering finger.
    void updateBar(float dt);
    // Moves every ball one step and settles what it hit.
    void updateBall(float dt);
    // Launches the ball resting on the bar, aimed at where `touch` went down.
    void shootFirstBall(engine::Touch* touch);

    engine::LayerColor* getFadeLayer() const { return fadeLayer_; }
    engine::Layer* getContainer() const { return container_; }
    // Null once he is destroyed.
    stage40::BigHero* getBigHero() const { return bigHero_; }
    engine::Layer* getHeroLayer() const;
    engine::SpriteBatchNode* getBallBatch() const { return ballBatch_; }
    engine::Sprite* getBar() const { return bar_; }
    // Null once the first ball is shot.
    engine::Sprite* getRestingBall() const { return restingBall_; }
    engine::Touch* getActiveTouch() const { return activeTouch_.get(); }

  private:
    void buildHeroes();
    void buildBar();

    void measureField();
    void updateInPlay(float dt);
    void updateRetry(float dt);
    void fadeFieldLayer(engine::FiniteTimeAction* fade);

    void moveBall(stage40::Ball* ball, float dt);
    void hitHeroes(stage40::Ball* ball, engine::Point from, engine::Point& p, engine::Point& dir);
    void hitBar(stage40::Ball* ball, engine::Point from, engine::Point& p, engine::Point& dir);
    void splitBall(stage40::Ball* ball, engine::Point& p, engine::Point dir);
    void addSplitBalls();
    void speedUpBalls();

    void destroyHero(stage40::HeroBase* hero);
    void addHitEffect(engine::Point position, float scale);

    engine::LayerColor* fadeLayer_ = nullptr;
    engine::Layer* container_ = nullptr;
    stage40::BigHero* bigHero_ = nullptr;
    stage40::HeroWall* heroLayer_ = nullptr;
    engine::SpriteBatchNode* ballBatch_ = nullptr;
    engine::Sprite* bar_ = nullptr;
    engine::Sprite* restingBall_ = nullptr;
    engine::RefPtr<engine::Touch> activeTouch_;
    // The bar stands still while the balls move, so its box is measured once a frame.
    engine::Rect barBox_;
    // Balls made by splits this frame, waiting until every ball has moved.
    std::vector<engine::RefPtr<stage40::Ball>> splitBalls_;
};
