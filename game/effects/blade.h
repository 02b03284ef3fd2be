#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"

// A trail behind a moving point: the points pushed, newest first, at most 10 points apart and
// at most the point limit of them, drawn as one textured triangle strip that is widest just
// behind its head and narrows to a point at its tail. Points, stroke and vertices are in points
// × the content scale factor. Tinted by the node's colour and opacity.
class Blade : public engine::Node {
  public:
    static constexpr float kPointSpacing = 10;

    // Autoreleased; `stroke` is the half-width at the head in points. Null when the image
    // cannot be loaded.
    static Blade* create(const std::string& imageFile, float stroke, int pointLimit);

    using engine::Node::init;
    virtual bool init(const std::string& imageFile, float stroke, int pointLimit);

    // Stores `stroke` × the content scale factor.
    void setStroke(float stroke);
    float getStroke() const { return stroke_; }
    // Retained.
    void setTexture(engine::Texture* texture) { texture_ = texture; }
    engine::Texture* getTexture() const { return texture_.get(); }
    int getPointLimit() const { return pointLimit_; }

    // Above 0: drops the oldest point every `seconds`; 0 or less stops that.
    void setDrainInterval(float seconds);
    float getDrainInterval() const { return drainInterval_; }
    // Once drained below 3 points the trail leaves its parent; drains every 1/60 s unless a
    // drain interval is set.
    void autoCleanup();
    bool isAutoCleanup() const { return autoCleanup_; }

    // A new head; `point` in points, in the trail's parent's space.
    void push(const engine::Point& point);
    // Drops up to `count` of the oldest points.
    void pop(int count);
    // The drain step.
    void popLastOne(float dt);
    // Rebuilds the strip from the points; nothing changes with fewer than 3 of them.
    void populateVertices();

    const std::deque<engine::Point>& getPoints() const { return points_; }
    // 2N − 2 for N points, 0 below 3 points: what draw() emits.
    int getVertexCount() const;
    // The first getVertexCount() entries are the strip.
    const std::vector<engine::Point>& getVertices() const { return vertices_; }
    const std::vector<engine::Point>& getTexCoords() const { return texCoords_; }

    void draw(engine::RenderQueue& queue, const engine::AffineTransform& nodeToWorld,
              uint8_t displayedOpacity) override;

  private:
    void setVertex(int index, const engine::Point& position, const engine::Point& texCoord);
    void insertPointsTowards(const engine::Point& point);

    engine::RefPtr<engine::Texture> texture_;
    float stroke_ = 0;
    int pointLimit_ = 0;
    std::deque<engine::Point> points_;
    std::vector<engine::Point> vertices_;
    std::vector<engine::Point> texCoords_;
    bool autoCleanup_ = false;
    float drainInterval_ = 0;
};
