/*
 * Plays the ending as a small state machine driven by mode and phase. Once the scene transition
 * finishes, update starts each line's fade, and the end of each fade advances the phase. A tap in
 * the last phase opens the window, whose closing calls back here and fades to the title.
 */
#include "game/scenes/ending_layer.h"

#include <vector>

#include "engine/actions/action_fade.h"
#include "engine/actions/call_block.h"
#include "engine/actions/delay_time.h"
#include "engine/actions/sequence.h"
#include "game/scenes/ending_window.h"
#include "game/scenes/scene_fade.h"
#include "game/scenes/title_scene.h"

namespace {
constexpr float kLineFadeSeconds = 0.25f;
constexpr float kSecondLineDelay = 0.25f;
constexpr int kLinesShownPhase = 4;
}  // namespace

EndingLayer* EndingLayer::create() {
    return engine::create<EndingLayer>();
}

bool EndingLayer::init() {
    if (!Layer::init()) return false;
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchEnabled(true);
    setKeypadEnabled(true);
    engine::LayerColor* black = engine::create<engine::LayerColor>(engine::Color4B{0, 0, 0, 255});
    // Without the black background the layer fails to build, whereas a missing line picture is
    // tolerated.
    if (!black) return false;
    black->setAnchorPoint({0, 0});
    black->setPosition(0, 0);
    addChild(black);
    firstLine_ = addLine({0, 0, 200, 56}, {56, 296});
    secondLine_ = addLine({0, 64, 280, 32}, {16, 216});
    scheduleUpdate();
    return true;
}

engine::Sprite* EndingLayer::addLine(const engine::Rect& rect, engine::Point position) {
    engine::Sprite* line = engine::Sprite::create("ending.png", rect);
    if (!line) return nullptr;
    line->setAnchorPoint({0, 1});
    line->setPosition(position);
    // Starts invisible, since the fade-in brings it up later.
    line->setOpacity(0);
    addChild(line);
    return line;
}

void EndingLayer::update(float) {
    if (mode != 1) return;
    if (phase == 0) {
        fadeInLine(firstLine_, 0);
        // Advancing at once keeps the next frame from starting the same fade again. Phases run 0
        // to 1 as the first fade starts, 2 when it ends, 3 as the second starts and 4 when it
        // ends.
        nextPhase();
    } else if (phase == 2) {
        fadeInLine(secondLine_, kSecondLineDelay);
        nextPhase();
    }
}

// The fade ends by moving on to the next phase; without its picture the layer itself, already
// opaque, stands in so that the phases still advance.
void EndingLayer::fadeInLine(engine::Sprite* line, float delay) {
    std::vector<engine::FiniteTimeAction*> steps;
    if (delay > 0) steps.push_back(engine::DelayTime::create(delay));
    steps.push_back(engine::FadeIn::create(kLineFadeSeconds));
    steps.push_back(engine::CallBlock::create([this] { nextPhase(); }));
    engine::Node* target = line ? static_cast<engine::Node*>(line) : this;
    target->runAction(engine::Sequence::create(steps));
}

void EndingLayer::onEnterTransitionDidFinish() {
    GameProc::onEnterTransitionDidFinish();
    // Leaves mode 0, so no line fades in while the transition is still running.
    nextMode();
}

bool EndingLayer::onTouchBegan(engine::Touch*) {
    if (mode != 1) return false;
    // Taps during the fades are claimed but have no effect.
    if (phase != kLinesShownPhase) return true;
    EndingWindow* window = EndingWindow::create();
    // If the window cannot be built, the mode stays 1 and the next tap tries again.
    if (!window) return true;
    window->setDelegate(this);
    addChild(window);
    setMode(2);
    return true;
}

void EndingLayer::modalLayerClosed(ModalLayer*) {
    replaceSceneWithFade(TitleScene::create());
    // Mode 3 stops update and refuses touches while the title fades in.
    setMode(3);
}
