#pragma once

#include "engine/scene/menu_item.h"
#include "game/scenes/scene_fade.h"
#include "game/scenes/title_layer.h"
#include "game/scenes/title_scene.h"
#include "support/scene_flow_test.h"

// The title as the game reaches it: faded in over another scene.
class TitleTest : public SceneFlowTest {
  protected:
    // Centres of the buttons with advertising on, as the title places them.
    static constexpr engine::Point kPlay{88, 156};
    static constexpr engine::Point kRanking{240, 156};
    static constexpr engine::Point kHowToPlay{88, 112};
    static constexpr engine::Point kMoreApps{240, 112};

    // Starts fading the title in; `updateSeen` keeps the update dialog away.
    TitleLayer* fadeInTitle(bool updateSeen = true) {
        if (updateSeen) save().setBoolForKey("update.notifiy1", true);
        start(engine::create<engine::Scene>());
        replaceSceneWithFade(TitleScene::create());
        frames(1);
        return screen<TitleLayer>();
    }
    TitleLayer* openTitle(bool updateSeen = true) {
        TitleLayer* title = fadeInTitle(updateSeen);
        finishFade();
        return title;
    }
    engine::Node* button(TitleLayer* title, int tag) {
        return title->getMenu()->getChildByTag(tag);
    }
    void tapAt(engine::Point p) { tap(p.x, p.y); }
};
