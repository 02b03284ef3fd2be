/*
 * Binds a node to one texture and admits as children only sprites whose texture is that same
 * object. Creation from a file or a texture ends in initWithTexture, and addChild tests each child
 * before the base class receives it.
 */
#include "engine/scene/sprite_batch_node.h"

#include <cassert>

#include "engine/render/texture.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/sprite.h"

namespace engine {

SpriteBatchNode* SpriteBatchNode::create(const std::string& file, unsigned capacity) {
    return engine::create<SpriteBatchNode>(file, capacity);
}

SpriteBatchNode* SpriteBatchNode::createWithTexture(Texture* texture, unsigned capacity) {
    SpriteBatchNode* batch = new SpriteBatchNode();
    if (batch->initWithTexture(texture, capacity)) {
        batch->autorelease();
        return batch;
    }
    delete batch;
    return nullptr;
}

bool SpriteBatchNode::init() {
    return Node::init();
}

bool SpriteBatchNode::initWithFile(const std::string& file, unsigned capacity) {
    // A failed load passes null on, which initWithTexture refuses.
    return initWithTexture(TextureCache::shared().addImage(file), capacity);
}

bool SpriteBatchNode::initWithTexture(Texture* texture, unsigned capacity) {
    if (!texture || !Node::init()) return false;
    texture_ = texture;
    capacity_ = capacity;
    return true;
}

bool SpriteBatchNode::accepts(Node* child) const {
    // The cast gives null for a null child or a node that is no Sprite, so both are refused.
    const Sprite* sprite = dynamic_cast<Sprite*>(child);
    return sprite && sprite->getTexture() == texture_.get();
}

void SpriteBatchNode::addChild(Node* child, int zOrder, int tag) {
    assert(accepts(child) &&
           "SpriteBatchNode::addChild: only sprites made from the batch's texture can be added; "
           "use Sprite::createWithTexture(batch->getTexture(), rect)");
    if (!accepts(child)) return;
    Node::addChild(child, zOrder, tag);
    // Counted after the add, so the new child is included. At capacity 29 the 30th child gives 30
    // + 10 + 1 = 41.
    const unsigned count = static_cast<unsigned>(getChildrenCount());
    if (count > capacity_) capacity_ = count + count / 3 + 1;
}

}  // namespace engine
