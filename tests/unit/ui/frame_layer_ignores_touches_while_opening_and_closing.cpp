/*
 * Follows a framed dialog through opening, waiting and closing, and checks that it takes touches
 * in each phase but acts on them only while waiting. The elapsed time doubles as the phase: -1
 * while opening, zero or more while waiting, -2 while closing. The frame, the delegate and a menu
 * button underneath write to one log, so a single comparison shows both what happened and in which
 * order. The fixture opens the dialog in SetUp, so each test begins with the opening under way.
 */
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/director.h"
#include "engine/scene/menu.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "game/ui/frame_layer.h"
#include "game/ui/scale_menu_item_sprite.h"
#include "support/engine_fixture.h"

using engine::create;
using engine::RefPtr;

namespace {
std::vector<std::string> g_log;

struct Dialog : FrameLayer {
    bool init() override {
        if (!FrameLayer::init()) return false;
        engine::Node* frame = engine::Sprite::create("main_obj.png", engine::Rect(0, 0, 200, 120));
        frame->setPosition(160, 240);
        addChild(frame);
        // The frame has to be known before openFrame, which scales it.
        setFrameNode(frame);
        // Removes the waiting time, so any touch refused in these tests is refused because of the
        // phase.
        setIgnoreLeaveTime(0);
        openFrame([] { g_log.push_back("opened"); });
        return true;
    }
};

struct Delegate : ModalLayerDelegate {
    void modalLayerClosed(ModalLayer*) override { g_log.push_back("delegate"); }
};

struct Button : engine::Ref {
    void onPress(engine::Ref*) { g_log.push_back("button"); }
};
}  // namespace

class FrameLayerStates : public milkatos::test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_log.clear();
        scene = create<engine::Scene>();
        engine::Director::shared().runWithScene(scene);
        // The button's image is 320 by 480 and covers every point the tests touch, so a touch that
        // slipped past the dialog would show up in the log as "button".
        engine::MenuItem* item = ScaleMenuItemSprite::create(
            engine::Sprite::create("main_obj.png", engine::Rect(0, 0, 320, 480)), nullptr, &button,
            menu_selector(Button::onPress));
        scene->addChild(engine::Menu::createWithItem(item));
        dialog = create<Dialog>();
        dialog->setDelegate(&delegate);
        scene->addChild(dialog);
    }
    // Well past the 0.2 s opening.
    void open() { frames(30); }
    float frameScale() const { return dialog->getFrameNode()->getScale(); }

    engine::Scene* scene = nullptr;
    // Keeps the dialog readable after the close has taken it out of the scene.
    RefPtr<Dialog> dialog;
    Delegate delegate;
    Button button;
};

TEST_F(FrameLayerStates, OpeningTheFrameGrowsFromAFifthAndThenStartsWaiting) {
    EXPECT_FLOAT_EQ(frameScale(), 0.2f);
    EXPECT_EQ(dialog->getElapsed(), -1.0f);
    frames(6);
    EXPECT_GT(frameScale(), 0.2f);
    EXPECT_LT(frameScale(), 1.0f);
    EXPECT_TRUE(g_log.empty());
    open();
    EXPECT_FLOAT_EQ(frameScale(), 1.0f);
    EXPECT_GE(dialog->getElapsed(), 0.0f);
    EXPECT_EQ(g_log, std::vector<std::string>{"opened"});
}

TEST_F(FrameLayerStates, TouchesDuringTheOpeningAreSwallowedEvenWithNoIgnoreLeaveTime) {
    tap(160, 240);
    tap(160, 240);
    EXPECT_FALSE(dialog->checkAccept());
    // A close asked for during the opening is refused with false, and the phase stays at -1.
    EXPECT_FALSE(dialog->closeFrame(nullptr));
    EXPECT_EQ(dialog->getElapsed(), -1.0f);
    EXPECT_EQ(dialog->getParent(), scene);
    EXPECT_TRUE(g_log.empty());
}

TEST_F(FrameLayerStates, ATouchOnceOpenShrinksTheFrameThenRemovesTheDialogAndTellsTheDelegate) {
    open();
    tap(160, 240);
    // The close has begun, yet the dialog stays in the scene until the frame has shrunk.
    EXPECT_EQ(dialog->getElapsed(), -2.0f);
    EXPECT_EQ(dialog->getParent(), scene);
    frames(20);
    EXPECT_EQ(dialog->getParent(), nullptr);
    EXPECT_FLOAT_EQ(frameScale(), 0.2f);
    EXPECT_EQ(g_log, (std::vector<std::string>{"opened", "delegate"}));
}

TEST_F(FrameLayerStates, ASecondTouchWhileClosingIsSwallowedAndStartsNoSecondClose) {
    open();
    touch(engine::TouchDispatcher::Phase::Began, 0, 160, 240);
    frames(1);
    // The second finger lands while the first is still down and the frame is shrinking. The log
    // must still hold a single "delegate" at the end.
    touch(engine::TouchDispatcher::Phase::Began, 1, 100, 100);
    frames(1);
    EXPECT_FALSE(dialog->closeFrame(nullptr));
    touch(engine::TouchDispatcher::Phase::Ended, 0, 160, 240);
    touch(engine::TouchDispatcher::Phase::Ended, 1, 100, 100);
    frames(20);
    EXPECT_EQ(dialog->getParent(), nullptr);
    EXPECT_EQ(g_log, (std::vector<std::string>{"opened", "delegate"}));
}

TEST_F(FrameLayerStates, CloseFrameCallsItsCallbackBeforeTheDelegate) {
    open();
    EXPECT_TRUE(dialog->closeFrame([] { g_log.push_back("closed"); }));
    frames(20);
    EXPECT_EQ(g_log, (std::vector<std::string>{"opened", "closed", "delegate"}));
}

TEST_F(FrameLayerStates, AMenuUnderTheDialogGetsNoTouchUntilTheDialogIsGone) {
    // Three taps at the same spot: this one falls in the opening, the next one closes the dialog,
    // and only the last, after the removal, reaches the button.
    tap(160, 240);
    open();
    tap(160, 240);
    frames(20);
    EXPECT_EQ(g_log, (std::vector<std::string>{"opened", "delegate"}));
    tap(160, 240);
    EXPECT_EQ(g_log, (std::vector<std::string>{"opened", "delegate", "button"}));
}

TEST_F(FrameLayerStates, TheLastReferenceMayGoWithTheClose) {
    // Once the reference is dropped, only the scene keeps the dialog alive, and it may be
    // destroyed when the close removes it. The raw pointer must not be used after the frames
    // below, so the test counts the scene's children instead; the one left is the menu.
    Dialog* alone = dialog.get();
    dialog = nullptr;
    open();
    EXPECT_TRUE(alone->closeFrame(nullptr));
    frames(20);
    EXPECT_EQ(scene->getChildrenCount(), 1);
}
