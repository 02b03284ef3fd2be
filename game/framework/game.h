#pragma once

#include "engine/scene/layer.h"
#include "game/framework/game_delegate.h"
#include "game/framework/loop_sounds.h"
#include "game/ui/modal_layer_delegate.h"
#include "game/util/state_holder.h"

namespace engine {
class FiniteTimeAction;
class Menu;
class Sprite;
class Touch;
}  // namespace engine

class GameProc;
class Hero;
class ModalLayer;

// The layer every stage derives from. It builds the stage's frame (name plate, three top
// buttons, item bar), runs the time-attack clock while the stage is played and, once the stage
// sets state 101, the outcome sequence: success letters, result dialog, the time-attack total
// after the last stage of a run, the progress report and the hand-over to the host.
// StateHolder is a protected base: its setState does not log, so nothing outside may reach it.
class Game : public engine::Layer, protected StateHolder, public ModalLayerDelegate {
  public:
    using StateHolder::phase;
    using StateHolder::prevState;
    using StateHolder::state;
    using StateHolder::time;

    // Outcome states; 2 to 100 are the stage's own while it is played.
    static constexpr int kStateReady = 0;
    static constexpr int kStatePlaying = 1;
    static constexpr int kStateCleared = 101;
    static constexpr int kStateFailed = 102;
    static constexpr int kStateTimeAttackTotal = 103;
    static constexpr int kStateReporting = 104;
    static constexpr int kStateFinished = 105;

    static constexpr long long kMaxScore = 999999;
    // Centiseconds: the time-attack total shown and stored is at most this.
    static constexpr long long kMaxTimeAttackTotal = 99999;
    static constexpr int kFirstReviewStageIndex = 4;
    static constexpr int kLastStageIndex = 39;
    static constexpr int kFrameZ = 100;
    static constexpr int kSuccessLayerZ = 200;
    static constexpr int kDialogZ = 400;
    static constexpr int kItemSlotCount = 5;
    // Tags of the top buttons.
    static constexpr int kBackButtonTag = 0;
    static constexpr int kTweetButtonTag = 1;
    static constexpr int kAdButtonTag = 2;
    static constexpr float kClockInterval = 1.0f / 60.0f;

    Game();
    ~Game() override;

    using engine::Layer::init;
    // Builds the frame for stage index 0 to 39 on `host` (not owned; may be null in tests).
    virtual bool init(GameProc* host, int stageIndex);
    virtual int getCurrentStage() const { return currentStage_; }
    virtual GameDelegate* getDelegate() const { return delegate_.get(); }
    // Not owned.
    virtual void setDelegate(GameDelegate* delegate) { delegate_ = delegate; }
    virtual bool getGameClear() const { return gameClear_; }
    virtual void setGameClear(bool clear) { gameClear_ = clear; }
    virtual bool getGameOver() const { return gameOver_; }
    virtual void setGameOver(bool over) { gameOver_ = over; }
    virtual bool getSuddendeathMode() const { return suddendeathMode_; }
    virtual long long getScore() { return score_; }
    virtual int getGameOverReason() { return gameOverReason_; }
    // True once the stage that follows this one is to be opened at once.
    virtual bool getIsNextStage() const { return isNextStage_; }
    void modalLayerClosed(ModalLayer* layer) override;
    virtual void nextPhase() { StateHolder::nextPhase(); }
    // Values above kMaxScore are stored as kMaxScore.
    virtual void setScore(long long score);
    // A sum beyond the range of long long saturates instead of wrapping.
    virtual void addScore(long long value);
    // Adds `seconds` to the run's total while the stage is played (states 1 to 100).
    virtual void updateTime(float seconds);
    virtual bool checkGameClear() { return false; }
    virtual void showSuccessLetter();
    virtual void showFailedLetter();

    // The outcome machine; stages call it in every state they do not handle themselves.
    void update(float dt) override;
    // Stops the stage's looping sounds, rolls back the items gained since the last clear and
    // drops unused textures.
    void onExit() override;
    // Claims the touch only while the stage is played (state 1).
    bool onTouchBegan(engine::Touch* touch) override;

    // The stage's own state changes, also written to the event log as
    // "stage N state FROM TO" so scripted runs can follow a stage. State 105 is final: a change
    // asked for after it (the end of an animation that was under way) is ignored.
    void setState(int s);
    void nextState() { setState(state + 1); }

    // Called by the host when its entry fade is over: state 0 becomes 1.
    void startGame();
    // Ends the stage without an outcome, as leaving it does: state 105, no more touches or
    // tilts, and the timers and actions of the stage and of everything on it stop where they
    // are, so nothing under way reaches an outcome or plays a sound while the screen fades out.
    void giveupGame();
    // The app goes to the background, where it may be ended: a clear whose letters or dialogs
    // are still showing (state 101 to 103) is stored now, as state 104 would store it, and state
    // 104 does not store it again.
    void listenComeToBackground(engine::Ref* object);
    // Autoreleased; calls nextPhase() on this stage, for the ends of action sequences.
    engine::FiniteTimeAction* createNextPhaseAction();
    void showAd(bool visible);
    void buttonDown(engine::Ref* sender);
    void initButton();

    // --- Item bar -------------------------------------------------------------------------
    void initInventory();
    // Redraws every slot from the inventory; the selection stays on its slot index.
    void listenInventoryUpdate(engine::Ref* object);
    void itemButtonDown(engine::Ref* sender);
    // Indices outside the slots are ignored.
    void selectItemByIndex(int index);
    // The selected slot, -1 when none.
    int getSelectedItemIndex() const;
    // The item id in the selected slot; -1 when nothing is selected or the slot is empty.
    int getSelectedItem() const;
    // Whether `touch` lands on `node`, its box grown by `margin` as NodeHelper grows it, while
    // `item` is the selected item.
    bool touchUsesItem(const engine::Touch* touch, int item, const engine::Node* node,
                       const engine::Size& margin = engine::SizeZero) const;
    void dehilightItem();
    void removeSelectedItem();
    void selectNextItem();
    void selectPrevItem();

    // --- Success letters ------------------------------------------------------------------
    // Letter 0 to 4 of the banner; other indices are ignored.
    void showSuccessLetterIndexAction(int index);
    engine::FiniteTimeAction* createShowSuccessLetterAction();
    engine::FiniteTimeAction* createShowSuccessWaveAction();

    // --- Looping sounds: the only way a stage or its objects loop a sound --------------------
    // Starts the se_ constant `name` looping unless it already loops; it stops by stopLoopSound
    // or when the stage exits, whichever comes first.
    void playLoopSound(const char* name) { loopSounds_.play(name); }
    void stopLoopSound(const char* name) { loopSounds_.stop(name); }
    bool isLoopSoundPlaying(const char* name) const { return loopSounds_.isPlaying(name); }
    // The stage that `node` is part of (the node itself, or its nearest ancestor that is a stage);
    // null when it is in none.
    static Game* stageOf(engine::Node* node);

    Hero* getHero() const { return hero_; }
    engine::Sprite* getUpperBackground() const { return upperBackground_; }
    engine::Sprite* getLowerBackground() const { return lowerBackground_; }
    engine::Menu* getTopMenu() const { return topMenu_; }
    engine::Menu* getItemMenu() const { return itemMenu_; }
    engine::Sprite* getItemHighlight() const { return itemHighlight_; }
    engine::Layer* getSuccessLayer() const { return successLayer_; }
    ModalLayer* getTweetDialog() const { return tweetDialog_; }
    GameProc* getHost() const { return host_; }

  protected:
    // Puts the usual wall and floor on `parent` (this stage, or one of its layers) and keeps them
    // as this stage's backgrounds.
    void addBackgrounds(engine::Node* parent, const char* upperFile, const char* lowerFile);

    // Set by the stage's init; children of this layer.
    Hero* hero_ = nullptr;
    engine::Sprite* upperBackground_ = nullptr;
    engine::Sprite* lowerBackground_ = nullptr;

  private:
    void initNamePlate();
    void backToStageSelect();
    void openTweetDialog();
    void updateCleared();
    // Both return whether their dialog could be opened.
    bool openResultDialog();
    bool showTimeAttackTotal();
    void reportOutcome();
    // Each stores at most once per stage.
    void storeClear();
    void storeTimeAttackBest(long long total);
    void reportProgress();
    void openDialog(ModalLayer* dialog);

    int currentStage_ = 0;
    engine::DelegateSlot<GameDelegate> delegate_;
    bool gameClear_ = false;
    bool gameOver_ = false;
    bool suddendeathMode_ = false;
    long long score_ = 0;
    int gameOverReason_ = 0;
    bool isNextStage_ = false;
    bool clearStored_ = false;
    bool timeAttackBestStored_ = false;
    engine::Menu* topMenu_ = nullptr;
    engine::Menu* itemMenu_ = nullptr;
    engine::Sprite* itemHighlight_ = nullptr;
    engine::Layer* successLayer_ = nullptr;
    ModalLayer* tweetDialog_ = nullptr;
    GameProc* host_ = nullptr;
    LoopSounds loopSounds_;
};
