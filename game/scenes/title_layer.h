#pragma once

#include "engine/scene/menu.h"
#include "engine/scene/sprite.h"
#include "game/framework/game_proc.h"
#include "game/platform/news_center.h"

// The title picture and its four buttons. Modes: 0 entering, 1 menu active, 2 leaving.
class TitleLayer : public GameProc, public NewsCenterDelegate {
  public:
    enum ButtonTag { kPlay = 0, kRanking = 1, kHowToPlay = 2, kMoreApps = 3 };

    static TitleLayer* create();
    ~TitleLayer() override;

    void update(float dt) override;
    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void onExitTransitionDidStart() override;
    void keyBackClicked() override;
    bool newsCenterAllowOpenDialog() override { return true; }

    // The callback of the four buttons; `sender` is the pressed item.
    void menuCallback(engine::Ref* sender);
    // Observer of "my_newscenter_event_newappicon"; `object` is a boolean.
    void listenNewsNewAppIcon(engine::Ref* object);
    // `object` is a boolean: advertising on moves the buttons up to make room.
    void listenRemoteConfigAdvertise(engine::Ref* object);

    engine::Menu* getMenu() const { return menu_; }
    engine::Sprite* getNewAppBadge() const { return newAppBadge_; }

  private:
    void addButtons();
    void placeButtons(bool advertising);
    void showUpdateDialogOnce();

    engine::Sprite* newAppBadge_ = nullptr;
    engine::Menu* menu_ = nullptr;
};
