/*
 * Checks that sprites in a batch node remain ordinary nodes: they run, take actions and scheduled
 * updates, and can be moved, ordered, hidden and removed. The fixture starts a scene, and a batch
 * added to it lives through frames, while a test about drawing alone visits a batch that was never
 * attached. What gets drawn is read from a render queue filled by visiting the node, at four
 * vertices to a quad.
 */
#include <vector>

#include "engine/render/render_queue.h"
#include "engine/scene/action.h"
#include "engine/scene/director.h"
#include "engine/scene/layer.h"
#include "engine/scene/menu_item.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "engine/scene/sprite_batch_node.h"
#include "support/engine_fixture.h"
#include "support/queue_vertices.h"

using namespace engine;

namespace {
// Moves its target one point right per step.
class Creep : public ActionInterval {
  public:
    bool init() { return initWithDuration(10); }
    Creep* clone() const override { return create<Creep>(); }
    // The progress argument is ignored, so the x position counts the calls: three frames move a
    // target from 0 to 3.
    void update(float) override { getTarget()->setPositionX(getTarget()->getPositionX() + 1); }
};

// Removes itself, and the sibling it is given, from inside its own update.
class Remover : public Sprite {
  public:
    Node* victim = nullptr;
    int updates = 0;
    // The sibling leaves first and this node last, because once it is out of the tree it may have
    // no owner left and its members must not be read.
    void update(float) override {
        ++updates;
        if (victim) victim->removeFromParent();
        removeFromParent();
    }
};

class SpriteBatch : public milkatos::test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = create<Scene>();
        Director::shared().runWithScene(scene);
    }
    // Visits the node with no transform and full opacity into a queue of its own, so the count
    // covers just this subtree; 8 vertices give 2 quads.
    size_t quadsDrawn(Node* node) {
        RenderQueue queue;
        node->visit(queue, AffineTransform::identity(), 255);
        return milkatos::test::queueVertices(queue).size() / 4;
    }
    Scene* scene = nullptr;
};
}  // namespace

TEST_F(SpriteBatch, ASpriteMovesFromAPlainLayerIntoABatchOnItsTexture) {
    Layer* layer = create<Layer>();
    scene->addChild(layer);
    Sprite* hero = Sprite::create("lv_obj.png", {0, 0, 32, 32});
    layer->addChild(hero);
    hero->scheduleUpdate();
    SpriteBatchNode* batch = SpriteBatchNode::create("lv_obj.png", 4);
    ASSERT_NE(batch, nullptr);
    scene->addChild(batch);

    // The extra reference holds the sprite while it has no parent, and is given back once the
    // batch has it. Passing false skips the cleanup, since the sprite is moving to a new parent
    // and not going away.
    hero->retain();
    hero->removeFromParentAndCleanup(false);
    batch->addChild(hero, 2);
    hero->release();
    // Draining drops the pool's pending references, so from here on the batch has to keep the
    // sprite alive.
    AutoreleasePool::shared().drain();

    ASSERT_EQ(batch->getChildrenCount(), 1);
    EXPECT_EQ(hero->getParent(), batch);
    EXPECT_TRUE(hero->isRunning());
    EXPECT_EQ(hero->getZOrder(), 2);
    hero->runAction(create<Creep>());
    frames(3);
    EXPECT_EQ(hero->getPositionX(), 3);
    EXPECT_EQ(quadsDrawn(batch), 1u);
}

TEST_F(SpriteBatch, GrowsPastItsCapacity) {
    SpriteBatchNode* batch = SpriteBatchNode::create("balls.png", 3);
    for (int i = 0; i < 1000; ++i) {
        batch->addChild(Sprite::createWithTexture(batch->getTexture(), {0, 0, 8, 8}));
    }
    EXPECT_EQ(batch->getChildrenCount(), 1000);
    EXPECT_GE(batch->getCapacity(), 1000u);
    RenderQueue queue;
    batch->visit(queue, AffineTransform::identity(), 255);
    // The capacity asked for was 3, yet the 1000 sprites still go out as one command. Its count is
    // in quads, not vertices.
    ASSERT_EQ(queue.commands().size(), 1u);
    EXPECT_EQ(queue.commands()[0].count, 1000u);
}

TEST_F(SpriteBatch, ChildrenDrawInZOrderAndHiddenOnesAreSkipped) {
    SpriteBatchNode* batch = SpriteBatchNode::create("sheet.png", 2);
    Texture* texture = batch->getTexture();
    Sprite* back = Sprite::createWithTexture(texture, {0, 0, 4, 4});
    Sprite* front = Sprite::createWithTexture(texture, {0, 0, 4, 4});
    Sprite* hidden = Sprite::createWithTexture(texture, {0, 0, 4, 4});
    front->setPosition(100, 0);
    // The sprite in front is added first, so drawing in insertion order would fail the checks
    // below.
    batch->addChild(front, 5);
    batch->addChild(back, -1);
    batch->addChild(hidden, 0);
    hidden->setVisible(false);
    RenderQueue queue;
    batch->visit(queue, AffineTransform::identity(), 255);
    // Two visible sprites give 2 * 4 = 8 vertices. Vertex 0 begins the quad at z -1, near x = 0,
    // and vertex 4 the one at z 5, near x = 100, so 50 tells them apart.
    ASSERT_EQ(milkatos::test::queueVertices(queue).size(), 8u);
    EXPECT_LT(milkatos::test::queueVertices(queue)[0].position.x, 50);
    EXPECT_GT(milkatos::test::queueVertices(queue)[4].position.x, 50);
}

TEST_F(SpriteBatch, ChildrenMayRemoveThemselvesAndSiblingsFromTheirUpdates) {
    SpriteBatchNode* batch = SpriteBatchNode::create("sheet.png", 2);
    scene->addChild(batch);
    Remover* first = create<Remover>();
    Remover* second = create<Remover>();
    ASSERT_TRUE(first->initWithTexture(batch->getTexture(), {0, 0, 4, 4}));
    ASSERT_TRUE(second->initWithTexture(batch->getTexture(), {0, 0, 4, 4}));
    Sprite* survivor = Sprite::createWithTexture(batch->getTexture(), {0, 0, 4, 4});
    batch->addChild(first);
    batch->addChild(second);
    batch->addChild(survivor);
    first->victim = second;
    // These references keep both objects readable for the checks after they have left the tree.
    first->retain();
    second->retain();
    first->scheduleUpdate();
    second->scheduleUpdate();
    // In the first frame `first` removes `second` before its turn and then itself. The second
    // frame shows that neither is updated again.
    frames(2);
    EXPECT_EQ(first->updates, 1);
    EXPECT_EQ(second->updates, 0);
    ASSERT_EQ(batch->getChildrenCount(), 1);
    EXPECT_EQ(batch->getChildren()[0], survivor);
    first->release();
    second->release();
}

TEST_F(SpriteBatch, ABatchCanHangFromASpriteOrAMenuItem) {
    Sprite* letter = Sprite::create("letters.png", {0, 0, 20, 20});
    SpriteBatchNode* sparks = SpriteBatchNode::create("sparks.png", 4);
    sparks->addChild(Sprite::createWithTexture(sparks->getTexture(), {0, 0, 2, 2}));
    letter->addChild(sparks);
    // One quad is the letter's own and one comes from the batch below it, which uses a different
    // texture.
    EXPECT_EQ(quadsDrawn(letter), 2u);

    MenuItemSprite* box =
        MenuItemSprite::create(Sprite::create("box.png", {0, 0, 40, 40}), nullptr);
    SpriteBatchNode* gas = SpriteBatchNode::create("gas.png", 6);
    gas->addChild(Sprite::createWithTexture(gas->getTexture(), {0, 0, 8, 8}));
    gas->setPosition(0, 40);
    box->addChild(gas);
    EXPECT_EQ(quadsDrawn(box), 2u);
}

TEST_F(SpriteBatch, RefusesASpriteOnAnotherTexture) {
    SpriteBatchNode* batch = SpriteBatchNode::create("sheet.png", 2);
    Sprite* stranger = Sprite::create("other.png", {0, 0, 4, 4});
    // This style runs the test binary again for the child process instead of continuing straight
    // from a fork, which matters if other threads exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // With NDEBUG defined the macro just runs the statement in this process, and the count below
    // then shows that the sprite was refused. Otherwise the call happens in the child process,
    // which has to die with this message.
    EXPECT_DEBUG_DEATH(batch->addChild(stranger), "batch's texture");
    EXPECT_EQ(batch->getChildrenCount(), 0);
}
