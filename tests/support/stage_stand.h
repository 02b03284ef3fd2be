#pragma once

#include <string>

#include "engine/base/ref.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "game/framework/game.h"
#include "game/framework/game_proc.h"

namespace milkatos::test {

// A running scene with a stand-in for the stage host, on which stages are built and started as
// the host would start them. The director must be fresh (resetEngine).
class StageStand {
  public:
    struct Host : GameProc {};

    StageStand() {
        scene_ = engine::create<engine::Scene>();
        engine::Director::shared().runWithScene(scene_);
        host_ = engine::create<Host>();
        scene_->addChild(host_);
    }

    // Builds the stage on the host and starts it (state 1); null when it cannot be built.
    template <class Stage>
    Stage* start() {
        Stage* stage = engine::create<Stage>(host_);
        if (!stage) return nullptr;
        host_->addChild(stage);
        stage->startGame();
        return stage;
    }

    engine::Scene* scene() const { return scene_; }
    Host* host() const { return host_; }

  private:
    engine::Scene* scene_ = nullptr;
    Host* host_ = nullptr;
};

// For benchmarks: a fresh engine with a private writable folder and a stage stand, all torn down
// again on destruction.
class BenchStand {
  public:
    BenchStand();
    ~BenchStand();
    BenchStand(const BenchStand&) = delete;
    BenchStand& operator=(const BenchStand&) = delete;

    StageStand& stand() { return *stand_; }
    // One whole frame of the director, without drawing.
    static void frame() { engine::Director::shared().stepFrame(); }

  private:
    std::string folder_;
    StageStand* stand_ = nullptr;
};

}  // namespace milkatos::test
