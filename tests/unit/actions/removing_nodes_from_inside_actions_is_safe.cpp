/*
 * Removes nodes and stops actions from within functions that running actions call, at the moment
 * when the engine is still walking through those actions. The fixture keeps a running scene and a
 * log; noted names tell which actions still ran, and nodes that raise a flag when destroyed tell
 * whether memory was really given back. The common rule is that a removal or stop takes effect at
 * once: whatever was to follow, even in the same frame, must not run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/actions.h"
#include "engine/scene/director.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "support/engine_fixture.h"

using namespace engine;
using Log = std::vector<std::string>;

namespace {
// Tells when it is destroyed.
struct Mortal : Node {
    // Written by the destructor, so the flag must outlive the node; null means that nobody is
    // told.
    bool* destroyed = nullptr;
    ~Mortal() override {
        if (destroyed) *destroyed = true;
    }
};

class RemovalInActions : public milkatos::test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = create<Scene>();
        Director::shared().runWithScene(scene);
    }
    // The caller gets a plain pointer, which must not be used once the node has been removed.
    Mortal* mortal(Node* parent, bool* destroyed) {
        Mortal* m = create<Mortal>();
        m->destroyed = destroyed;
        parent->addChild(m);
        return m;
    }
    CallFunc* note(const std::string& what) {
        return CallFunc::create([this, what] { log.push_back(what); });
    }
    Scene* scene = nullptr;
    Log log;
};
}  // namespace

TEST_F(RemovalInActions, ACallThatRemovesTheAncestorOfItsNodeEndsTheSequenceAndFreesBoth) {
    bool parentGone = false, childGone = false;
    Mortal* parent = mortal(scene, &parentGone);
    Mortal* child = mortal(parent, &childGone);
    // A second action on the child, still under way when the ancestor goes, so that the removal
    // has more than the sequence to end.
    child->runAction(MoveBy::create(1, {10, 0}));
    child->runAction(Sequence::create(DelayTime::create(0.05f), note("before"),
                                      CallFunc::create([parent] { parent->removeFromParent(); }),
                                      note("after"), DelayTime::create(1), note("later")));
    // At 1/60 s a frame, the 0.05 s delay ends in the fourth frame: the first counts nothing, the
    // next three count 3/60 s. After two frames both nodes must still exist.
    frames(2);
    EXPECT_FALSE(childGone);
    frames(2);
    EXPECT_TRUE(parentGone);
    EXPECT_TRUE(childGone);
    EXPECT_EQ(log, (Log{"before"}));
    EXPECT_EQ(scene->getChildrenCount(), 0);
    // Longer than the 1 s delay before "later", which would appear in the log if anything of the
    // sequence had survived.
    frames(70);
    EXPECT_EQ(log, (Log{"before"}));
}

TEST_F(RemovalInActions, ACallThatRemovesItsOwnNodeSkipsThatNodesLaterActionsInThePass) {
    bool gone = false;
    Mortal* node = mortal(scene, &gone);
    node->runAction(CallFunc::create([node] { node->removeFromParent(); }));
    // Queued behind the removing call on the same node, so both would come up in the same frame.
    node->runAction(note("second"));
    frames(1);
    EXPECT_TRUE(gone);
    EXPECT_TRUE(log.empty());
}

TEST_F(RemovalInActions, ACallThatRemovesAnotherNodeStopsItsActionsBeforeTheirTurn) {
    bool gone = false;
    Node* first = create<Node>();
    scene->addChild(first);
    Mortal* second = mortal(scene, &gone);
    // `first` gets its action before `second` does and is stepped before it, so the removal comes
    // ahead of the note.
    first->runAction(CallFunc::create([second] { second->removeFromParent(); }));
    second->runAction(note("second"));
    frames(1);
    EXPECT_TRUE(gone);
    EXPECT_TRUE(log.empty());
}

TEST_F(RemovalInActions, StoppingAnActionFromInsideAnotherTakesEffectAtOnce) {
    Node* a = create<Node>();
    Node* b = create<Node>();
    scene->addChild(a);
    scene->addChild(b);
    // Both are captured by reference, because runAction() hands out the pointers after the
    // functions have been built; the functions read them when they run.
    Action* victim = nullptr;
    Action* self = nullptr;
    // a gets its action first, so it is stepped first: b's would fire in the same pass.
    self = a->runAction(
        Sequence::create(DelayTime::create(0.05f), CallFunc::create([&] { b->stopAction(victim); }),
                         CallFunc::create([&] { a->stopAction(self); }), note("after self")));
    victim = b->runAction(Sequence::create(DelayTime::create(0.05f), note("victim")));
    frames(10);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(a->numberOfRunningActions(), 0u);
    EXPECT_EQ(b->numberOfRunningActions(), 0u);
}

TEST_F(RemovalInActions, StopAllActionsFromInsideASpawnStopsTheRestOfIt) {
    Node* node = create<Node>();
    scene->addChild(node);
    // The stopping call is the first member, so neither the note nor the move beside it may get
    // its turn.
    node->runAction(Spawn::create(CallFunc::create([node] { node->stopAllActions(); }),
                                  note("beside"), MoveBy::create(1, {10, 0})));
    frames(5);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(node->getPositionX(), 0);
}

TEST_F(RemovalInActions, RemovingTheWholeSceneContentFromARepeatIsSafe) {
    bool gone = false;
    Mortal* holder = mortal(scene, &gone);
    Node* child = create<Node>();
    holder->addChild(child);
    int rounds = 0;
    child->runAction(
        RepeatForever::create(Sequence::create(DelayTime::create(0.05f), CallFunc::create([&] {
                                                   // The second round removes the holder, and with it
                                                   // the child whose repeat is running this very
                                                   // function.
                                                   if (++rounds == 2) scene->removeAllChildren();
                                               }))));
    // Time for many more rounds of 0.05 s, so a count that stays at 2 shows that the repeat has
    // ended.
    frames(30);
    EXPECT_TRUE(gone);
    EXPECT_EQ(rounds, 2);
}
