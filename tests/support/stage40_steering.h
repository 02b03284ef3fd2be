#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/sprite_batch_node.h"
#include "game/stages/stage40/ball.h"
#include "game/stages/stage40/bounce.h"
#include "game/stages/stage40/stage40.h"

// A player's eye for stage 40: where to hold the finger so that the bar meets the ball that
// comes down first, struck so that it flies back towards a hero still standing.
class Stage40Steering {
  public:
    static constexpr float kBarTop = 72;

    explicit Stage40Steering(const Stage40& stage) : stage_(stage) {}

    // The finger's x for this frame; the bar's own x when no ball is coming.
    float fingerX() const {
        const stage40::Ball* next = nullptr;
        float soonest = std::numeric_limits<float>::max();
        float landing = 0;
        for (engine::Node* node : stage_.getBallBatch()->getChildren()) {
            const auto* ball = static_cast<const stage40::Ball*>(node);
            const engine::Point p = ball->getPosition();
            const engine::Point dir = ball->getBallDir();
            if (p.y < kBarTop - 4) continue;
            // A rising ball comes back after the top wall at the latest.
            const float fall = dir.y < 0 ? (p.y - kBarTop) / -dir.y
                                         : (2 * stage40::kTopWall - p.y - kBarTop) / dir.y;
            const float seconds = fall / ball->getBallSpeed();
            if (seconds < soonest) {
                soonest = seconds;
                next = ball;
                landing = fold(p.x + dir.x * fall);
            }
        }
        if (!next) return stage_.getBar()->getPositionX();
        return landing - aimOffset(landing);
    }

  private:
    // Where along the bar to strike so that the ball leaves towards a standing hero.
    float aimOffset(float hitX) const {
        const engine::Node* target = nullptr;
        float best = std::numeric_limits<float>::max();
        for (engine::Node* hero : stage_.getHeroLayer()->getChildren()) {
            const engine::Point at = hero->getPosition();
            const float cost = at.y + std::abs(at.x - hitX) * 0.5f;
            if (cost < best) {
                best = cost;
                target = hero;
            }
        }
        if (!target) return 0;
        const engine::Point to = target->getPosition() - engine::Point{hitX, kBarTop};
        const float degrees = engine::radiansToDegrees(engine::ccpToAngle(to));
        const float offset = (90 - std::clamp(degrees, 62.0f, 118.0f)) / 60 * 64;
        return std::clamp(offset, -26.0f, 26.0f);
    }

    // The x reached on a straight line folded back and forth between the side walls.
    static float fold(float x) {
        const float span = stage40::kRightWall - stage40::kLeftWall;
        float t = std::fmod(x - stage40::kLeftWall, 2 * span);
        if (t < 0) t += 2 * span;
        return stage40::kLeftWall + (t <= span ? t : 2 * span - t);
    }

    const Stage40& stage_;
};
