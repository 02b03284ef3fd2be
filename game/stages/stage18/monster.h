#pragma once

#include "engine/scene/sprite.h"
#include "game/stages/stage18/monster_delegate.h"
#include "game/util/state_holder.h"

namespace engine {
class FiniteTimeAction;
}

namespace stage18 {

// One of the monsters that climb out of the pit: it walks to its place around the hero, then
// wanders about it for good, a short hop at a time; when the hero falls it runs off the nearer
// side of the screen. Made through create<stage18::Monster>(kind, pit, home).
class Monster : public engine::Sprite, public StateHolder {
  public:
    static constexpr int kKindCount = 4;
    static constexpr const char* kHeroDeadNotification = "my_event_stage18_hero_dead";

    using engine::Sprite::init;
    // `kind` 0 to 3; `pit` (anchored at its top-left corner) is where it starts, `home` where it
    // settles, both in its parent's space.
    virtual bool init(int kind, engine::Sprite* pit, const engine::Point& home);
    virtual MonsterDelegate* getDelegate() const { return delegate_.get(); }
    // Not owned.
    virtual void setDelegate(MonsterDelegate* delegate) { delegate_ = delegate; }
    void onEnter() override;
    void onExit() override;

    // One wander step: a short wait, then a hop to a point near home, then the next step.
    void wanderLoop();
    void listenHeroDead(engine::Ref* object);

    int getKind() const { return kind_; }
    const engine::Point& getHome() const { return home_; }
    // Points per second.
    float getSpeed() const;

  private:
    // A move to `target` at the kind's speed.
    engine::FiniteTimeAction* walkTo(const engine::Point& target) const;

    engine::DelegateSlot<MonsterDelegate> delegate_;
    int kind_ = 0;
    engine::Point home_;
};

}  // namespace stage18
