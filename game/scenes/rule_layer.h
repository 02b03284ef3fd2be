#pragma once

#include "game/framework/game_proc.h"

// Shows the rules until a tap; the tap also records that the rules have been seen. Modes: 0
// entering, 1 showing, 2 leaving.
class RuleLayer : public GameProc {
  public:
    // The user-defaults flag: true once the player has tapped through this screen.
    static constexpr const char* kVisitedKey = "RuleSceneVisited";
    static constexpr int kLeavingMode = 2;

    static RuleLayer* create();

    void update(float dt) override;
    bool init() override;
    void onEnterTransitionDidFinish() override;
    // Always claims the touch; acts only while showing.
    bool onTouchBegan(engine::Touch* touch) override;
    // Leaves for the title in any mode, without marking the rules as seen.
    void keyBackClicked() override;
};
