#pragma once

#include "engine/scene/menu.h"
#include "engine/scene/menu_item.h"
#include "game/scenes/stage_select_layer.h"
#include "support/scene_flow_test.h"

// The stage select entered at once, with the given progress stored first.
class StageSelectTest : public SceneFlowTest {
  protected:
    StageSelectLayer* openSelect(int progress) {
        save().setIntegerForKey("BoardStageProgress", progress);
        start(StageSelectScene::create());
        return screen<StageSelectLayer>();
    }
    // The button of stage index `i`.
    static engine::MenuItem* stageButton(StageSelectLayer* select, int i) {
        const int page = i / 20;
        const int row = (i % 20) / 5;
        engine::Node* menu =
            select->getScrollLayer()->getChildByTag(StageSelectLayer::rowMenuTag(page, row));
        return menu ? dynamic_cast<engine::MenuItem*>(menu->getChildByTag(i)) : nullptr;
    }
    // The design point of the centre of stage index `i`'s button on its page.
    static engine::Point stageCentre(int i) {
        return {48 + 56.0f * (i % 5), 328 - 72.0f * ((i % 20) / 5)};
    }
};
