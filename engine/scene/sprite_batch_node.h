#pragma once

#include <string>

#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace engine {

// A parent for sprites that share one texture, so they draw together. Its children are Sprites
// on the batch's texture (anything else is a programmer error: it asserts in debug builds and is
// not added otherwise); they keep every node behaviour (actions, updates, z, visibility).
// The capacity is only a first reservation; the batch grows without limit.
class SpriteBatchNode : public Node {
  public:
    static constexpr unsigned kDefaultCapacity = 29;

    // Null when the image cannot be loaded (strict mode only).
    static SpriteBatchNode* create(const std::string& file, unsigned capacity = kDefaultCapacity);
    static SpriteBatchNode* createWithTexture(Texture* texture,
                                              unsigned capacity = kDefaultCapacity);

    bool init() override;
    bool init(const std::string& file, unsigned capacity) { return initWithFile(file, capacity); }
    virtual bool initWithFile(const std::string& file, unsigned capacity);
    virtual bool initWithTexture(Texture* texture, unsigned capacity);

    Texture* getTexture() const { return texture_.get(); }
    // Room for this many children before the next growth; always at least the child count.
    unsigned getCapacity() const { return capacity_; }

    using Node::addChild;
    void addChild(Node* child, int zOrder, int tag) override;

  private:
    bool accepts(Node* child) const;

    RefPtr<Texture> texture_;
    unsigned capacity_ = 0;
};

}  // namespace engine
