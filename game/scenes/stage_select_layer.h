#pragma once

#include "engine/scene/layer.h"
#include "engine/scene/menu_item.h"
#include "game/framework/game_proc.h"

namespace engine {
class Scene;
}

// Forty stage buttons on two pages of four rows of five; a stage is open once every stage before
// it has been cleared. Modes: 0 entering, 1 active, 2 leaving or scrolling.
class StageSelectLayer : public GameProc {
  public:
    enum ButtonTag { kBackToTitle = 100, kNextPage = 101, kPreviousPage = 102, kTimeAttack = 103 };
    // The tag of the menu holding row `row` (0-3, top first) of page `page`.
    static int rowMenuTag(int page, int row) { return 200 + 4 * page + row; }

    static StageSelectLayer* create();

    void update(float dt) override;
    bool init() override;
    void onEnterTransitionDidFinish() override;
    void keyBackClicked() override;

    // The callback of every button on this screen.
    void buttonDown(engine::Ref* sender);
    // Slides to `page` (0 or 1) over 0.4 s, then the screen is active again.
    void scrollLevelLayer(int page);
    // The best time-attack total as seconds and hundredths; nothing when there is none.
    void showBestTime();

    int getPage() const { return page_; }
    engine::Layer* getScrollLayer() const { return scrollLayer_; }
    // The screen's buttons: null when their pictures could not be loaded.
    engine::MenuItem* getNextPageButton() const { return nextPageButton_; }
    engine::MenuItem* getPreviousPageButton() const { return previousPageButton_; }
    engine::MenuItem* getTimeAttackButton() const { return timeAttackButton_; }

  private:
    void initButton();
    void addStageRows(int progress);
    void markTile(engine::Node* tile, int stageIndex, int progress);
    void addScreenButtons();
    void showPage(int page);
    void chooseStage(int stageIndex);
    void startTimeAttack();
    void leaveFor(engine::Scene* next);

    engine::Layer* scrollLayer_ = nullptr;
    engine::MenuItem* nextPageButton_ = nullptr;
    engine::MenuItem* previousPageButton_ = nullptr;
    engine::MenuItem* timeAttackButton_ = nullptr;
    int page_ = 0;
    bool leaving_ = false;
};
