/*
 * Checks two kinds of menu item that differ only in how they look while pressed: one grows, the
 * other darkens. A table pairs each kind with a maker of one common signature and its expected
 * pressed look, so the same test body runs for both. The first test presses through real touches
 * on a running scene, while the others call the items directly. The last one goes through the
 * create overloads and what they do without a target or a normal image.
 */
#include <functional>
#include <string>

#include "engine/scene/director.h"
#include "engine/scene/menu.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "game/ui/gray_menu_item_sprite.h"
#include "game/ui/scale_menu_item_sprite.h"
#include "support/engine_fixture.h"

using engine::Color3B;
using engine::create;
using engine::MenuItemSprite;
using engine::Node;
using engine::Rect;
using engine::Sprite;

namespace {
// Gives a new sprite on each call, so no two items or item states share one.
Sprite* image() {
    return Sprite::create("main_obj.png", Rect(0, 0, 60, 40));
}

struct Pressed : engine::Ref {
    void onPress(engine::Ref*) { ++presses; }
    int presses = 0;
};

struct Look {
    float scale;
    Color3B color;
};

struct Kind {
    std::string name;
    // One signature for both kinds: the lambdas in the table choose the create overload. The
    // disabled image, the target and the handler may be null.
    std::function<MenuItemSprite*(Node*, Node*, Node*, engine::Ref*, engine::SEL_MenuHandler)> make;
    Look pressed;
};

// A pressed scale item grows to 1.1 and keeps its white colour; a pressed gray item keeps its size
// and drops to 220 in each colour channel.
const Kind kKinds[] = {
    {"scale",
     [](Node* n, Node* s, Node* d, engine::Ref* t, engine::SEL_MenuHandler h) {
         return ScaleMenuItemSprite::create(n, s, d, t, h);
     },
     {1.1f, engine::ColorWhite}},
    {"gray",
     [](Node* n, Node* s, Node* d, engine::Ref* t, engine::SEL_MenuHandler h) {
         return GrayMenuItemSprite::create(n, s, d, t, h);
     },
     {1.0f, Color3B{220, 220, 220}}},
};

void expectLook(const MenuItemSprite* item, const Look& look, const std::string& why) {
    EXPECT_FLOAT_EQ(item->getScale(), look.scale) << why;
    EXPECT_EQ(item->getColor().r, look.color.r) << why;
    EXPECT_EQ(item->getColor().g, look.color.g) << why;
    EXPECT_EQ(item->getColor().b, look.color.b) << why;
}

const Look kResting{1.0f, engine::ColorWhite};
}  // namespace

class MenuItemLooks : public milkatos::test::EngineTest {};

TEST_F(MenuItemLooks, APressedItemTakesItsLookAndShowsItsSelectedImageUntilTheFingerLifts) {
    for (const Kind& kind : kKinds) {
        engine::Scene* scene = create<engine::Scene>();
        engine::Director::shared().runWithScene(scene);
        Pressed target;
        // Kept apart from the item so that its visibility can be checked: it shows during the
        // press and is hidden after it.
        Sprite* selectedImage = image();
        MenuItemSprite* item =
            kind.make(image(), selectedImage, nullptr, &target, menu_selector(Pressed::onPress));
        ASSERT_NE(item, nullptr) << kind.name;
        engine::Menu* menu = engine::Menu::createWithItem(item);
        scene->addChild(menu);
        frames(1);

        touch(engine::TouchDispatcher::Phase::Began, 0, 160, 240);
        frames(1);
        expectLook(item, kind.pressed, kind.name + " pressed");
        EXPECT_TRUE(item->isSelected()) << kind.name;
        EXPECT_TRUE(selectedImage->isVisible()) << kind.name;

        touch(engine::TouchDispatcher::Phase::Ended, 0, 160, 240);
        frames(1);
        expectLook(item, kResting, kind.name + " released");
        EXPECT_FALSE(item->isSelected()) << kind.name;
        EXPECT_FALSE(selectedImage->isVisible()) << kind.name;
        EXPECT_EQ(target.presses, 1) << kind.name;
        // Ends the scene before the target on this loop's stack goes away, and leaves the director
        // free to run a new scene for the next kind.
        engine::Director::shared().reset();
    }
}

TEST_F(MenuItemLooks, ADisabledItemKeepsItsRestingLook) {
    for (const Kind& kind : kKinds) {
        MenuItemSprite* item = kind.make(image(), image(), image(), nullptr, nullptr);
        item->setEnabled(false);
        // A disabled item ignores selected(), so it keeps its resting look.
        item->selected();
        expectLook(item, kResting, kind.name + " selected while disabled");
        EXPECT_FALSE(item->isSelected()) << kind.name;
        item->setEnabled(true);
        item->selected();
        // Disabled in the middle of a press, the item ignores unselected() as well and stays in
        // its pressed look.
        item->setEnabled(false);
        item->unselected();
        expectLook(item, kind.pressed, kind.name + " unselected while disabled");
    }
}

TEST_F(MenuItemLooks, EveryCreateFormGivesAWorkingItem) {
    Pressed target;
    const engine::SEL_MenuHandler press = menu_selector(Pressed::onPress);
    MenuItemSprite* items[] = {
        ScaleMenuItemSprite::create(image(), image(), image(), &target, press),
        ScaleMenuItemSprite::create(image(), image(), &target, press),
        ScaleMenuItemSprite::create(image(), image(), image()),
        GrayMenuItemSprite::create(image(), image(), image(), &target, press),
        GrayMenuItemSprite::create(image(), image(), &target, press),
        GrayMenuItemSprite::create(image(), image()),
    };
    for (MenuItemSprite* item : items) {
        ASSERT_NE(item, nullptr);
        // Called on the two items made without a target too, which must simply do nothing.
        item->activate();
        EXPECT_EQ(item->getContentSize(), engine::Size(60, 40));
    }
    // Six items are activated, but only four were given the target and handler.
    EXPECT_EQ(target.presses, 4);
    // With no normal image there is no item: create returns null.
    EXPECT_EQ(ScaleMenuItemSprite::create(nullptr, image(), image()), nullptr);
}
