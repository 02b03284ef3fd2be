/*
 * Drives a menu with simulated fingers and checks which touches it claims, which item it selects
 * and when a callback runs. The fixture puts a swallowing Catcher behind a menu of two buttons, so
 * a completed tap shows up in pressed and a touch the menu refused shows up in below->began. The
 * helpers down, move and up each hand over one event and then run one frame. Some tests switch the
 * menu's touches off and on during a press, to check that the finger it tracks is neither dropped
 * too early nor held after it has lifted.
 */
#include <string>
#include <vector>

#include "engine/scene/director.h"
#include "engine/scene/layer.h"
#include "engine/scene/menu.h"
#include "engine/scene/menu_item.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "support/engine_fixture.h"

using namespace engine;
using Phase = TouchDispatcher::Phase;

namespace {
// A swallowing handler that takes every touch that reaches it.
class Catcher : public Layer {
  public:
    int began = 0;
    bool init() override {
        if (!Layer::init()) return false;
        setTouchMode(TouchMode::OneByOne);
        setTouchEnabled(true);
        return true;
    }
    bool onTouchBegan(Touch*) override {
        ++began;
        return true;
    }
};

// Served before menus, claims every touch without swallowing it and keeps it for good.
class Keeper : public Layer {
  public:
    std::vector<RefPtr<Touch>> kept;
    bool init() override {
        if (!Layer::init()) return false;
        // Lower numbers are served first, so one less than the menus' priority puts this layer
        // just ahead of them.
        setTouchPriority(kMenuHandlerPriority - 1);
        setTouchMode(TouchMode::OneByOne);
        setTouchEnabled(true);
        return true;
    }
    void registerWithTouchDispatcher() override {
        // The false lets a claimed touch travel on to the menu; with swallowing on, the menu would
        // not see it.
        Director::shared().getTouchDispatcher().addTargetedDelegate(this, getTouchPriority(),
                                                                    false);
    }
    bool onTouchBegan(Touch* touch) override {
        // The RefPtr keeps the touch object alive after the finger has lifted, so the menu can't
        // tell from the object's lifetime that a press is over.
        kept.push_back(touch);
        return true;
    }
};

class Receiver : public Ref {
  public:
    std::vector<Ref*> senders;
    bool init() { return true; }
    void pressed(Ref* sender) { senders.push_back(sender); }
};

class MenuTouches : public milkatos::test::EngineTest {
  public:
    void SetUp() override {
        EngineTest::SetUp();
        scene = create<Scene>();
        Director::shared().runWithScene(scene);
        // This layer is served after the menu, which makes its count a measure of what the menu
        // let through.
        below = create<Catcher>();
        scene->addChild(below);
        holder = create<Layer>();
        scene->addChild(holder);
        item = button(100, 100);
        other = button(200, 100);
        menu = Menu::createWithItems({item, other});
        // A menu starts at the centre of the screen; moving it to the origin makes item positions
        // and touch coordinates the same numbers.
        menu->setPosition(0, 0);
        holder->addChild(menu);
    }
    // A 48×48 button centred on (x, y) that counts its presses.
    MenuItemSprite* button(float x, float y) {
        MenuItemSprite* b = MenuItemSprite::create(
            Sprite::create("buttons.png", {0, 0, 48, 48}),
            Sprite::create("buttons.png", {48, 0, 48, 48}),
            [this](Ref* sender) { pressed.push_back(static_cast<Node*>(sender)); });
        b->setPosition(x, y);
        return b;
    }
    void down(float x, float y, int id = 0) {
        touch(Phase::Began, id, x, y);
        frames(1);
    }
    void move(float x, float y, int id = 0) {
        touch(Phase::Moved, id, x, y);
        frames(1);
    }
    void up(float x, float y, int id = 0) {
        touch(Phase::Ended, id, x, y);
        frames(1);
    }

    Scene* scene = nullptr;
    Catcher* below = nullptr;
    Layer* holder = nullptr;
    Menu* menu = nullptr;
    MenuItemSprite* item = nullptr;
    MenuItemSprite* other = nullptr;
    std::vector<Node*> pressed;
};
}  // namespace

TEST_F(MenuTouches, ActivatesOnReleaseAfterSelectingOnPress) {
    down(100, 100);
    EXPECT_TRUE(item->isSelected());
    EXPECT_TRUE(item->getSelectedImage()->isVisible());
    EXPECT_FALSE(item->getNormalImage()->isVisible());
    EXPECT_TRUE(pressed.empty());
    up(100, 100);
    EXPECT_FALSE(item->isSelected());
    EXPECT_TRUE(item->getNormalImage()->isVisible());
    EXPECT_EQ(pressed, std::vector<Node*>{item});
    EXPECT_EQ(below->began, 0);
}

TEST_F(MenuTouches, ClaimsOnlyWhenMenuAncestorsAndItemAreVisibleAndEnabled) {
    struct Case {
        const char* name;
        void (*breakIt)(MenuTouches&);
        void (*mendIt)(MenuTouches&);
    };
    // The rows share one fixture, so each must undo exactly what it broke or the next row would
    // start with two conditions failing.
    const Case cases[] = {
        {"menu hidden", [](MenuTouches& t) { t.menu->setVisible(false); },
         [](MenuTouches& t) { t.menu->setVisible(true); }},
        {"ancestor hidden", [](MenuTouches& t) { t.holder->setVisible(false); },
         [](MenuTouches& t) { t.holder->setVisible(true); }},
        {"menu disabled", [](MenuTouches& t) { t.menu->setEnabled(false); },
         [](MenuTouches& t) { t.menu->setEnabled(true); }},
        {"item hidden", [](MenuTouches& t) { t.item->setVisible(false); },
         [](MenuTouches& t) { t.item->setVisible(true); }},
        {"item disabled", [](MenuTouches& t) { t.item->setEnabled(false); },
         [](MenuTouches& t) { t.item->setEnabled(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pressed.clear();
        below->began = 0;
        c.breakIt(*this);
        tap(100, 100);
        EXPECT_TRUE(pressed.empty());
        EXPECT_EQ(below->began, 1);  // the touch falls through to the handler below
        c.mendIt(*this);
        tap(100, 100);
        EXPECT_EQ(pressed, std::vector<Node*>{item});
        // Still 1 from the first tap: the mended menu claimed the second one and kept it from the
        // layer below.
        EXPECT_EQ(below->began, 1);
    }
}

TEST_F(MenuTouches, TheContentBoxIsClosedAndFollowsTheItemsAnchor) {
    // The 48-point button centred on 100 reaches from 76 to 124. The edge itself counts as a hit,
    // while 124.5 is outside and falls through.
    tap(124, 124);
    EXPECT_EQ(pressed, std::vector<Node*>{item});
    tap(124.5f, 100);
    EXPECT_EQ(pressed.size(), 1u);
    EXPECT_EQ(below->began, 1);

    item->setAnchorPoint({0, 1});  // the top-left corner now sits at (100, 100)
    pressed.clear();
    // The box now covers x from 100 to 148 and y from 52 to 100, so (90, 90) misses on the left
    // and (110, 90) hits.
    tap(90, 90);
    EXPECT_TRUE(pressed.empty());
    tap(110, 90);
    EXPECT_EQ(pressed, std::vector<Node*>{item});
}

TEST_F(MenuTouches, MovingOffCancelsTheActivationAndMovingOnSwitchesTheSelection) {
    down(100, 100);
    // 150 lies in the gap between the buttons, as the first ends at 124 and the second begins at
    // 176.
    move(150, 100);
    EXPECT_FALSE(item->isSelected());
    up(150, 100);
    EXPECT_TRUE(pressed.empty());

    down(100, 100);
    move(200, 100);
    EXPECT_FALSE(item->isSelected());
    EXPECT_TRUE(other->isSelected());
    up(200, 100);
    EXPECT_EQ(pressed, std::vector<Node*>{other});
    EXPECT_EQ(below->began, 0);  // the menu kept the finger throughout
}

TEST_F(MenuTouches, CancelledTouchUnselectsWithoutActivating) {
    down(100, 100);
    touch(Phase::Cancelled, 0, 100, 100);
    frames(1);
    EXPECT_FALSE(item->isSelected());
    EXPECT_TRUE(pressed.empty());
}

TEST_F(MenuTouches, ASecondFingerIsIgnoredWhileOneIsTracked) {
    down(100, 100, 0);
    down(200, 100, 1);
    EXPECT_FALSE(other->isSelected());
    // The second finger landed on a button, yet the busy menu refused it and it went on to the
    // layer below.
    EXPECT_EQ(below->began, 1);
    up(200, 100, 1);
    up(100, 100, 0);
    EXPECT_EQ(pressed, std::vector<Node*>{item});
}

TEST_F(MenuTouches, AFingerLiftedWhileTouchesWereOffDoesNotJamTheMenu) {
    down(100, 100);
    // With touches off the menu does not hear the finger lift. If it went on counting that finger
    // as down, it would refuse the later tap on the other button.
    menu->setTouchEnabled(false);
    up(100, 100);
    menu->setTouchEnabled(true);
    EXPECT_TRUE(pressed.empty());
    tap(200, 100);
    EXPECT_EQ(pressed, std::vector<Node*>{other});
    EXPECT_FALSE(item->isSelected());
}

// Another handler served before the menu keeps every touch it sees, as a stage does; the menu
// still knows when its finger lifted while it was not listening.
TEST_F(MenuTouches, ATouchKeptByAnotherOwnerDoesNotJamTheMenu) {
    struct Case {
        const char* name;
        int liftedFinger;
        int nextFinger;
    };
    // The rows differ in the finger id pressed after the unheard lift: a new id must not be taken
    // for a second finger, nor a reused one for the old press.
    const Case cases[] = {
        {"a new finger", 0, 1},
        {"the same finger pressed again", 0, 0},
    };
    auto* keeper = create<Keeper>();
    scene->addChild(keeper);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pressed.clear();
        down(100, 100, c.liftedFinger);
        menu->setTouchEnabled(false);
        up(100, 100, c.liftedFinger);
        menu->setTouchEnabled(true);
        down(200, 100, c.nextFinger);
        EXPECT_TRUE(other->isSelected());
        up(200, 100, c.nextFinger);
        EXPECT_EQ(pressed, std::vector<Node*>{other});
    }
    // Each row presses twice, so more than two kept touches shows that the keeper was really
    // holding on to them in both rows.
    EXPECT_GT(keeper->kept.size(), 2u);
}

// While its finger stays down the menu ignores others, also across its touches going off and on.
TEST_F(MenuTouches, AFingerStillDownAfterTouchesCameBackOnStillHoldsTheMenu) {
    down(100, 100, 0);
    menu->setTouchEnabled(false);
    menu->setTouchEnabled(true);
    down(200, 100, 1);
    EXPECT_FALSE(other->isSelected());
    up(200, 100, 1);
    up(100, 100, 0);  // unheard: the menu's claim went when it unregistered
    EXPECT_TRUE(pressed.empty());
    tap(200, 100);
    EXPECT_EQ(pressed, std::vector<Node*>{other});
}

TEST_F(MenuTouches, PriorityChosenBeforeEnteringDecidesWhoIsServedFirst) {
    Catcher* modal = create<Catcher>();
    // Set before addChild, because entering the running scene is when the layer registers. At -132
    // it comes ahead of the fixture's menu, and the dialog's menu at -133 comes ahead of it in
    // turn.
    modal->setTouchPriority(-132);
    scene->addChild(modal);
    tap(100, 100);
    EXPECT_TRUE(pressed.empty());
    EXPECT_EQ(modal->began, 1);

    Menu* dialogMenu = Menu::createWithItem(button(100, 100));
    dialogMenu->setPosition(0, 0);
    dialogMenu->setTouchPriority(-133);
    scene->addChild(dialogMenu);
    tap(100, 100);
    EXPECT_EQ(pressed.size(), 1u);
    EXPECT_EQ(modal->began, 1);
}

TEST_F(MenuTouches, ACallbackMayRemoveItsOwnMenu) {
    // The callback takes the holder out of the scene while one of its own items is still being
    // activated. This reference keeps the holder, and with it the menu, alive for the checks that
    // follow.
    RefPtr<Layer> keep(holder);
    item->setCallback([this](Ref*) { holder->removeFromParent(); });
    tap(100, 100);
    EXPECT_EQ(holder->getParent(), nullptr);
    EXPECT_FALSE(menu->isRunning());
    tap(100, 100);
    // The first tap was claimed by the menu; the second finds no menu and reaches the layer below.
    EXPECT_EQ(below->began, 1);
}

TEST_F(MenuTouches, TargetAndSelectorReceiveTheItem) {
    RefPtr<Receiver> receiver = create<Receiver>();
    // The target and selector replace the function given at creation, which is why pressed stays
    // empty.
    item->setTarget(receiver.get(), menu_selector(Receiver::pressed));
    tap(100, 100);
    EXPECT_EQ(receiver->senders, std::vector<Ref*>{item});
    EXPECT_TRUE(pressed.empty());
}

TEST_F(MenuTouches, StartsAtTheCentreOfTheScreen) {
    Menu* fresh = Menu::create();
    EXPECT_EQ(fresh->getPosition(), Point(160, 240));
    EXPECT_EQ(fresh->getTouchPriority(), kMenuHandlerPriority);
    MenuItem* centred = MenuItem::create();
    centred->setContentSize({10, 10});
    fresh->addChild(centred);
    // An item without a position sits on the menu's origin, so this shows that the origin itself,
    // not a corner offset by an anchor, is at the centre of the 320×480 screen.
    EXPECT_EQ(centred->convertToWorldSpaceAR({0, 0}), Point(160, 240));
}
