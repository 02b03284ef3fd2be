#pragma once

#include <memory>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/input/touch.h"
#include "game/framework/game.h"

namespace engine {
class Layer;
class LayerColor;
class Sprite;
class SpriteBatchNode;
}  // namespace engine

namespace stage20 {
class Beam;
class SuperHero;
}  // namespace stage20

class NumberCounter;
class Stage20BG;
class VelocityTracker;

// The beam duel: a swipe fires the pulsing ball along a row of 999 heroes. Speed, straightness
// and the moment of the pulse fix how many heroes it sweeps before slowing down; only a perfect
// shot outlasts the super hero at the end of the row and throws him off the screen. Every weaker
// shot fades to black and rebuilds the row.
class Stage20 : public Game {
  public:
    // States while the stage is played.
    static constexpr int kStateAim = 1;
    static constexpr int kStateCruise = 2;
    static constexpr int kStateSlowdown = 3;
    static constexpr int kStateBattle = 4;
    static constexpr int kStateRetry = 5;

    static constexpr int kHeroCount = 999;
    // Heroes a shot must be able to sweep to win the duel.
    static constexpr int kPerfectKillTarget = 999;
    static constexpr float kHeroSpacing = 40;
    // Where the first hero stands on the screen; the track's rest position.
    static constexpr engine::Point kTrackOrigin{288, 224};
    static constexpr int kPowerSoundActionTag = 1000;
    static constexpr float kDuelSeconds = 3;

    Stage20();
    ~Stage20() override;

    using Game::init;
    virtual bool init(GameProc* host);

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

    void update(float dt) override;
    void onExitTransitionDidStart() override;

    // Builds a fresh track: the hidden beam and the row of heroes, the counter at 999.
    void resetStage();
    void updateSwip(float dt);
    void updateCruise(float dt);
    void updateSlowdown(float dt);
    void updateBattle(float dt);
    // Moves the beam one frame and the camera with it; true while it is on the track.
    bool updateBeam(float dt, bool slowdown);
    bool checkBeamOnCourse();
    bool checkBeamOutOfScreen();
    // True for an aimed shot; `target` gets the heroes to sweep before slowing down.
    bool calcurateKillTarget(int* target);
    void checkKill(float dt);
    void killSuperHero();
    void stopSeBeamPower();
    void stopSeBeamBoss();

    engine::Layer* getWorldLayer() const { return worldLayer_; }
    engine::Layer* getHeroRow() const { return heroRow_; }
    engine::SpriteBatchNode* getThrownBatch() const { return thrownBatch_; }
    stage20::Beam* getBeam() const { return beam_; }
    // Null once he has been thrown.
    stage20::SuperHero* getSuperHero() const { return superHero_; }
    NumberCounter* getRemainingCounter() const { return remainingCounter_; }
    int getKillCount() const { return killCount_; }
    int getKillTarget() const { return killTarget_; }
    const engine::Point& getVelocity() const { return velocity_; }
    VelocityTracker* getVelocityTracker() const { return velocityTracker_.get(); }

  private:
    void fire();
    void updateRetry(float dt);
    void shakeDuellists();
    void throwFirstSweptHero();
    // Moves `sprite` from the row into the thrown batch, turned to `rotation`, and sends it
    // spinning off the screen towards `degrees`.
    void throwOffTrack(engine::Sprite* sprite, int z, const engine::Point& anchor,
                       const engine::Point& trackPoint, float rotation, float degrees,
                       float seconds, engine::FiniteTimeAction* last);
    engine::Point screenPointOfTrack(const engine::Point& trackPoint) const;

    engine::Layer* worldLayer_ = nullptr;
    engine::LayerColor* fadeLayer_ = nullptr;
    stage20::Beam* beam_ = nullptr;
    stage20::SuperHero* superHero_ = nullptr;
    engine::Sprite* lightOverlay_ = nullptr;
    engine::Layer* heroRow_ = nullptr;
    engine::SpriteBatchNode* thrownBatch_ = nullptr;
    NumberCounter* remainingCounter_ = nullptr;
    int killCount_ = 0;
    int thrownCount_ = 0;
    int killTarget_ = 0;
    engine::Point velocity_;
    engine::Point initialVelocity_;
    engine::Point shotOrigin_;
    float cruiseTime_ = 0;
    float throwTimer_ = 0;
    float offScreenTime_ = 0;
    Stage20BG* background_ = nullptr;
    std::unique_ptr<VelocityTracker> velocityTracker_;
    // Held so that a finger lost without its end event cannot leave a dangling pointer.
    engine::RefPtr<engine::Touch> activeTouch_;
};
