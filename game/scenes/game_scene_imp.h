#pragma once

#include <string>

#include "game/framework/game_delegate.h"
#include "game/framework/game_proc.h"
#include "game/ui/local_key_responder.h"

// The host layer of one stage: builds it, starts it when the entry fade is over, routes the back
// key to an open dialog first, and chooses the scene that follows the stage's outcome.
// Modes: 0 entering, 1 playing, 3 finished, 4 giving up, 7 leaving.
class GameSceneImp : public GameProc, public GameDelegate, public LocalKeyResponder {
  public:
    enum Mode { kEntering = 0, kPlaying = 1, kFinished = 3, kGivingUp = 4, kLeaving = 7 };

    static GameSceneImp* create();
    ~GameSceneImp() override;

    void update(float dt) override;
    // False when the stage in StageSelectScene::lastStageSelect cannot be built.
    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void onExitTransitionDidStart() override;
    void keyBackClicked() override;

    // Act only while playing with phase 0; later calls are ignored.
    void gameFinishGameClear(Game* game, bool skipResult) override;
    void gameFinishGameOver(Game* game, bool skipResult) override;
    void gameBackToStageSelect(Game* game) override;
    virtual std::string tweetString() const { return ""; }
    // Playing: leave for the title. Always consumes the key.
    bool onBackKeyClicked() override;

    // " \nAndroid <store page> \niPhone <store page>", the end of every tweet text.
    static std::string marketUrl();

    Game* getGame() const { return game_; }
    bool getSkipResult() const { return skipResult_; }

  private:
    void finishStage(bool skipResult);
    void leaveAfterStage();

    Game* game_ = nullptr;
    bool skipResult_ = false;
};
