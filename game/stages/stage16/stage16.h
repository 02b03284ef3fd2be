#pragma once

#include <memory>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "game/framework/game.h"

struct cpArbiter;
class Blade;
class NumberCounter;
class SpaceManager;
class VelocityTracker;
namespace stage16 {
class Knife;
}

// Stage 16: the hero stands in a closed, frictionless box without gravity and can take 30 hits.
// A quick swipe throws the knife along the swipe; every contact with the hero costs him a hit
// point. After six seconds of flight the knife is braked until it stops and can be thrown again.
class Stage16 : public Game {
  public:
    static constexpr int kStageIndex = 15;
    static constexpr int kHitPoints = 30;
    // States of its own while it is played: kStatePlaying is aiming.
    static constexpr int kStateFlying = 2;
    static constexpr unsigned int kKnifeType = 1;
    static constexpr unsigned int kHeroType = 2;

    Stage16();
    ~Stage16() override;

    using Game::init;
    virtual bool init(GameProc* host);

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

    void update(float dt) override;
    // True when the hit counted: the hero had hit points left.
    bool damage();

    int getHitPoints() const { return hitPoints_; }
    float getThrowDelay() const { return throwDelay_; }
    stage16::Knife* getKnife() const { return knife_; }
    // The trail of the flight under way, null once the knife has stopped.
    Blade* getTrail() const { return trail_.get(); }
    NumberCounter* getCounter() const { return counter_; }
    SpaceManager* getManager() const { return manager_.get(); }

  private:
    void initBackgrounds();
    void initHero();
    void initCounter();
    void initPhysics();
    void initKnife();
    int onKnifeHitsHero(cpArbiter* arbiter);

    void updateGame(float dt);
    void throwKnife();
    void updateMove(float dt);
    void brakeKnife();
    void stopKnife();
    void pushTrailPoint();
    void placeCounter();

    int hitPoints_ = 0;
    float throwDelay_ = -1;
    stage16::Knife* knife_ = nullptr;
    float contentScale_ = 1;
    engine::RefPtr<Blade> trail_;
    engine::Point lastTrailPoint_;
    engine::Touch* currentTouch_ = nullptr;
    NumberCounter* counter_ = nullptr;
    std::unique_ptr<SpaceManager> manager_;
    std::unique_ptr<VelocityTracker> tracker_;
};
