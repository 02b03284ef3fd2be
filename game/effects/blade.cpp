/*
 * Keeps a trail of points, newest at the front of a deque, and turns it into a tapering triangle
 * strip. push() scales the new point, fills the gap to the old head, trims the oldest points and
 * rebuilds the vertices. pop() and the drain timer shorten the trail from the back. draw() only
 * transforms and queues what the last rebuild left. The vertex arrays are sized once, in init(),
 * so a rebuild relies on the deque having been trimmed to the point limit.
 */
#include "game/effects/blade.h"

#include <algorithm>
#include <cmath>

#include "engine/render/render_queue.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"

using engine::Point;

namespace {
constexpr float kDefaultDrainInterval = 1.0f / 60.0f;
constexpr int kMinDrawnPoints = 3;

// The strip samples the image from its left edge (u = 0, head) to three quarters of its width
// (tail).
const Point kHeadCoord{0, 0.5f};
const Point kNeckCoords[2] = {{0.25f, 1}, {0.25f, 0}};
const Point kBodyCoords[2] = {{0.5f, 1}, {0.5f, 0}};
const Point kTailCoord{0.75f, 0.5f};

float contentScale() {
    return engine::Director::shared().getContentScaleFactor();
}

// The left-hand normal of the step from `from` to `to`; pointing up when they coincide.
Point normalOf(const Point& from, const Point& to) {
    const Point step = to - from;
    // A step of (1, 0) has angle 0 and gives the normal (0, 1); a step of (0, 1) gives (-1, 0).
    const float angle = step == engine::PointZero ? 0.0f : std::atan2(step.y, step.x);
    return {-std::sin(angle), std::cos(angle)};
}
}  // namespace

Blade* Blade::create(const std::string& imageFile, float stroke, int pointLimit) {
    return engine::create<Blade>(imageFile, stroke, pointLimit);
}

bool Blade::init(const std::string& imageFile, float stroke, int pointLimit) {
    if (!Node::init()) return false;
    setTexture(engine::TextureCache::shared().addImage(imageFile));
    if (!texture_) return false;
    setStroke(stroke);
    pointLimit_ = pointLimit;
    // N points need 2N − 2 vertices: one each for head and tail, two for each point between. A
    // limit of 10 makes 18 slots; a limit of 0 or 1 makes none.
    const size_t slots = static_cast<size_t>(2 * std::max(pointLimit - 1, 0));
    vertices_.assign(slots, engine::PointZero);
    texCoords_.assign(slots, engine::PointZero);
    return true;
}

void Blade::setStroke(float stroke) {
    // Takes effect at the next rebuild; the vertices already built keep their width.
    stroke_ = stroke * contentScale();
}

void Blade::setDrainInterval(float seconds) {
    drainInterval_ = seconds;
    if (seconds > 0) {
        schedule(schedule_selector(Blade::popLastOne), seconds);
    } else {
        unschedule(schedule_selector(Blade::popLastOne));
    }
}

void Blade::autoCleanup() {
    autoCleanup_ = true;
    if (drainInterval_ <= 0) setDrainInterval(kDefaultDrainInterval);
}

void Blade::push(const Point& point) {
    const float scale = contentScale();
    const Point scaled = scale != 1 ? point * scale : point;
    // The first point has no predecessor to interpolate from, and a single point draws nothing, so
    // no rebuild is needed.
    if (points_.empty()) {
        points_.push_front(scaled);
        return;
    }
    // A long jump can add more points than the limit allows, so trimming has to come after this
    // and before the rebuild, which would otherwise write past the arrays.
    insertPointsTowards(scaled);
    while (static_cast<int>(points_.size()) > pointLimit_) points_.pop_back();
    populateVertices();
}

void Blade::insertPointsTowards(const Point& point) {
    const Point newest = points_.front();
    const float distance = engine::ccpDistance(newest, point);
    if (distance < kPointSpacing) {
        points_.push_front(point);
        return;
    }
    // Adding 1 before truncating keeps the gaps below the spacing: a distance of 25 gives 3 steps
    // of about 8.3, and exactly 10 gives 2 steps of 5. The last step lands on `point` itself.
    const int steps = static_cast<int>(distance / kPointSpacing + 1);
    const float share = 1.0f / static_cast<float>(steps);
    for (int i = 1; i <= steps; ++i)
        points_.push_front(newest + (point - newest) * (share * static_cast<float>(i)));
}

void Blade::pop(int count) {
    for (int i = 0; i < count && !points_.empty(); ++i) points_.pop_back();
    // Below three points the old vertices stay in the arrays, but getVertexCount() is then 0, so
    // they are not drawn.
    if (points_.size() >= kMinDrawnPoints) populateVertices();
}

void Blade::popLastOne(float) {
    pop(1);
    // With auto cleanup on, a trail that has not yet reached three points counts as drained too,
    // so it needs its points before the first tick.
    if (!autoCleanup_ || points_.size() >= kMinDrawnPoints) return;
    points_.clear();
    // Called from this trail's own timer: it must outlive its removal.
    engine::RetainGuard keep(this);
    removeFromParentAndCleanup(true);
}

int Blade::getVertexCount() const {
    const int n = static_cast<int>(points_.size());
    return n < kMinDrawnPoints ? 0 : 2 * n - 2;
}

void Blade::setVertex(int index, const Point& position, const Point& texCoord) {
    vertices_[static_cast<size_t>(index)] = position;
    texCoords_[static_cast<size_t>(index)] = texCoord;
}

void Blade::populateVertices() {
    const int n = static_cast<int>(points_.size());
    // Two points make no strip; the arrays might not even hold their vertices.
    if (n < kMinDrawnPoints) return;
    setVertex(0, points_[0], kHeadCoord);
    // The half-width falls by an equal share per point: stroke 10 with 5 points gives 8, 6 and 4
    // for the inner points, then the tail's single vertex.
    const float step = stroke_ / static_cast<float>(n);
    for (int i = 1; i <= n - 2; ++i) {
        const Point& p = points_[static_cast<size_t>(i)];
        const Point offset = normalOf(points_[static_cast<size_t>(i - 1)], p) *
                             (stroke_ - static_cast<float>(i) * step);
        // Point i owns vertices 2i − 1 and 2i. With 5 points the head is 0, the pairs are 1 to 6
        // and the tail is 7.
        setVertex(2 * i - 1, p + offset, kBodyCoords[0]);
        setVertex(2 * i, p - offset, kBodyCoords[1]);
    }
    // Must follow the loop, which has just given this first pair the body coordinates.
    texCoords_[1] = kNeckCoords[0];
    texCoords_[2] = kNeckCoords[1];
    setVertex(2 * n - 3, points_.back(), kTailCoord);
}

void Blade::draw(engine::RenderQueue& queue, const engine::AffineTransform& nodeToWorld,
                 uint8_t displayedOpacity) {
    const int count = getVertexCount();
    if (count == 0 || !texture_) return;
    const engine::Color3B& c = getColor();
    std::vector<engine::StripVertex> strip(static_cast<size_t>(count));
    for (size_t i = 0; i < strip.size(); ++i) {
        // The stored vertices stay untransformed, so moving the node needs no rebuild.
        strip[i].position = engine::PointApplyAffineTransform(vertices_[i], nodeToWorld);
        strip[i].u = texCoords_[i].x;
        strip[i].v = texCoords_[i].y;
    }
    queue.addTriangleStrip(texture_.get(), engine::BlendMode::Alpha,
                           {c.r, c.g, c.b, displayedOpacity}, strip.data(), strip.size());
}
