/*
 * Checks what a parent's child list holds while removeAllChildren is running and a child's onExit
 * reads or edits it. The fixture starts a scene first and then hangs a parent with five tagged
 * children under it, so that the children are running and have an exit to go through. A test puts
 * hooks on some children, empties the parent and compares the tags seen during or after the
 * emptying.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {
// Calls `onExitHook` from its onExit, while its parent is taking its children away.
struct Leaving : Node {
    std::function<void(Leaving*)> onExitHook;
    void onExit() override {
        // The hook goes ahead of Node::onExit, so it runs before the base class has done its share
        // of the exit.
        if (onExitHook) onExitHook(this);
        Node::onExit();
    }
};

class EmptyingAParent : public milkatos::test::EngineTest {
  public:
    void SetUp() override {
        EngineTest::SetUp();
        scene = create<Scene>();
        Director::shared().runWithScene(scene);
        Director::shared().stepFrame();
        build();
    }
    // A fresh running parent of five children tagged 0 to 4.
    void build() {
        if (parent) parent->removeFromParent();
        // Without this the new children would queue up behind the old ones, and children[1] would
        // no longer be the child tagged 1 of the current parent.
        children.clear();
        parent = create<Node>();
        scene->addChild(parent);
        for (int i = 0; i < 5; ++i) {
            auto* child = create<Leaving>();
            child->setTag(i);
            parent->addChild(child);
            children.push_back(child);
        }
    }
    std::vector<int> tagsOfParent() const {
        std::vector<int> tags;
        for (Node* n : parent->getChildren()) tags.push_back(n->getTag());
        return tags;
    }

    Scene* scene = nullptr;
    Node* parent = nullptr;
    std::vector<Leaving*> children;
};
}  // namespace

TEST_F(EmptyingAParent, EachExitSeesOnlyTheChildrenNotYetTakenAway) {
    std::vector<std::vector<int>> seen;
    // A child is still listed during its own exit and gone by the next one, so the first hook sees
    // 0 to 4 and the last sees just 4.
    for (Leaving* c : children) c->onExitHook = [&](Leaving*) { seen.push_back(tagsOfParent()); };
    parent->removeAllChildren();
    const std::vector<std::vector<int>> expected{
        {0, 1, 2, 3, 4}, {1, 2, 3, 4}, {2, 3, 4}, {3, 4}, {4}};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(parent->getChildrenCount(), 0);
}

TEST_F(EmptyingAParent, ChangesMadeFromAnExitKeepTheListExact) {
    struct Case {
        const char* what;
        std::function<void(EmptyingAParent&, Leaving*)> hook;
        std::vector<int> left;
    };
    const std::vector<Case> cases{
        {"a later sibling removed",
         [](EmptyingAParent& t, Leaving*) { t.parent->removeChild(t.children[3]); },
         {}},
        {"a newcomer added",
         [](EmptyingAParent& t, Leaving*) {
             auto* n = create<Node>();
             n->setTag(9);
             t.parent->addChild(n);
         },
         {9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        build();
        // With the hook on the second child alone, the edit happens when child 0 is gone and 2 to
        // 4 are still waiting.
        children[1]->onExitHook = [&, hook = c.hook](Leaving* self) { hook(*this, self); };
        parent->removeAllChildren();
        EXPECT_EQ(tagsOfParent(), c.left);
        for (Node* n : parent->getChildren()) EXPECT_EQ(n->getParent(), parent);
        // List and parent pointer must agree for the old children too, including the one the hook
        // took out early.
        for (Leaving* child : children) {
            const bool listed =
                std::count(parent->getChildren().begin(), parent->getChildren().end(), child) > 0;
            EXPECT_EQ(child->getParent() == parent, listed);
        }
    }
}
