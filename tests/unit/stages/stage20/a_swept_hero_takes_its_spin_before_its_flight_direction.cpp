#include <cmath>
#include <cstdlib>
#include <numbers>

#include "stage20_test.h"

namespace {

constexpr long kSeed = 7;

float draw48() {
    return static_cast<float>(lrand48() * (1.0 / 2147483648.0));
}

float degreesOf(const engine::Point& p) {
    return std::atan2(p.y, p.x) * 180 / std::numbers::pi_v<float>;
}

}  // namespace

// The 48-bit generator gives a thrown hero first his turn on the spot, then the angle he flies
// off at, between 40 and 80 degrees.
TEST_F(Stage20Test, ASweptHeroTakesItsSpinBeforeItsFlightDirection) {
    srand48(kSeed);
    const float spinDraw = draw48();
    const float flightDraw = draw48();
    const float expected = 60 + 20 * (2 * flightDraw - 1);
    ASSERT_GT(std::fabs(expected - (60 + 20 * (2 * spinDraw - 1))), 5) << "pick another seed";

    perfectSwipe();
    ASSERT_EQ(stage->state, Stage20::kStateCruise);
    engine::SpriteBatchNode* batch = stage->getThrownBatch();
    const int before = batch->getChildrenCount();
    srand48(kSeed);
    for (int i = 0; i < 4 && batch->getChildrenCount() == before; ++i) frames(1);
    ASSERT_EQ(batch->getChildrenCount(), before + 1);
    engine::Node* hero = batch->getChildren().back();
    const engine::Point start = hero->getPosition();
    frames(2);
    EXPECT_NEAR(degreesOf(hero->getPosition() - start), expected, 0.5f);
}
