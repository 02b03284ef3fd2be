#pragma once

#include "engine/scene/scene.h"

// The bottom of the scene stack for the life of the process, never drawn: it re-reports the
// stored records when the player signs in to the leaderboard service.
class RootScene : public engine::Scene {
  public:
    static RootScene* create();
    ~RootScene() override;
    bool init() override;

    // Observer of "my_gamecenter_player_signin".
    void listenPlayerSignIn(engine::Ref* object);
    // `object` is a boolean: advertising on or off.
    void listenRemoteConfigAdvertise(engine::Ref* object);
};
