#pragma once

// What lives on between screens while the game runs: the stage chosen last on the stage select
// and the time-attack run in progress. The scenes give these their own names
// (StageSelectScene::lastStageSelect, GameScene::isTimeAttacking, GameScene::timeAttackTime).
struct RunState {
    // The stage index the stage host builds next, and the page the stage select opens on (0-39).
    inline static int lastStageSelect = 0;
    // A time-attack run is in progress.
    inline static bool isTimeAttacking = false;
    // The run's total so far, in seconds; the stages add to it while they are played.
    inline static double timeAttackTime = 0;
};
