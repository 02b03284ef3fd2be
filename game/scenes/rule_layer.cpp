/*
 * Shows the rules picture and turns a tap or the back key into a change of scene, with the mode
 * deciding whether the input counts.
 */
#include "game/scenes/rule_layer.h"

#include "engine/data/user_default.h"
#include "engine/scene/sprite.h"
#include "game/scenes/game_scene.h"
#include "game/scenes/rule_scene.h"
#include "game/scenes/scene_fade.h"
#include "game/scenes/title_scene.h"

RuleLayer* RuleLayer::create() {
    return engine::create<RuleLayer>();
}

void RuleLayer::update(float) {}

bool RuleLayer::init() {
    if (!Layer::init()) return false;
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchEnabled(true);
    setKeypadEnabled(true);
    if (engine::Sprite* picture = engine::Sprite::create("howto.png", {0, 0, 320, 480})) {
        picture->setAnchorPoint({0, 0});
        picture->setPosition(0, 0);
        addChild(picture);
    }
    scheduleUpdate();
    return true;
}

void RuleLayer::onEnterTransitionDidFinish() {
    GameProc::onEnterTransitionDidFinish();
    nextMode();
}

bool RuleLayer::onTouchBegan(engine::Touch*) {
    // A tap during the entry fade is claimed but has no effect, so the rules are not marked as
    // seen before they are fully shown.
    if (mode != 1) return true;
    // Stage select reads this flag and, once it is set, opens the chosen stage without passing
    // through the rules.
    engine::UserDefault::shared().setBoolForKey(kVisitedKey, true);
    if (RuleScene::backToTitle) {
        replaceSceneWithFade(TitleScene::create());
    } else {
        // The stage index was stored by stage select before it opened the rules, and the new scene
        // reads it while being built.
        replaceSceneWithFade(GameScene::create());
    }
    nextMode();
    return true;
}

// In any mode but leaving: a second scene change in the same transition would build a second
// screen and make its calls twice.
void RuleLayer::keyBackClicked() {
    if (mode == kLeavingMode) return;
    replaceSceneWithFade(TitleScene::create());
    nextMode();
}
