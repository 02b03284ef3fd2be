/*
 * Tests the banner that drops in letter by letter when a stage is solved, and the sparks that each
 * letter throws. showSuccessLetter() fills a layer with letter sprites and glow copies, and each
 * letter gets a SuccessLetterTwinkle as a child with the sparks beneath it. The tests tell letters
 * from glows by their place in the texture and follow them frame by frame. The sparks are also
 * tested on their own, without a stage, over a range of random seeds.
 */
#include <array>
#include <cmath>
#include <vector>

#include "engine/scene/sprite.h"
#include "game/framework/success_letter_twinkle.h"
#include "game/util/mersenne_twister.h"
#include "support/stage_fixture.h"

using milkatos::test::StageTest;

namespace {
constexpr int kLetters = 5;
// The banner letters' centres, left to right.
constexpr float kLetterX[kLetters] = {56, 107, 147, 203, 267};
constexpr float kLetterY = 282;

// Letters and glows are both plain sprites in the same layer. A glow's picture lies at y 128 or
// lower down in the texture, so moving pictures about in the texture can break this test.
bool isGlow(const engine::Sprite* sprite) {
    return sprite->getTextureRect().origin.y >= 128;
}

// Keeps the order of the layer's children, which is why back() gives the newest letter as long as
// the letters are added from left to right.
std::vector<engine::Sprite*> lettersOf(engine::Layer* layer) {
    std::vector<engine::Sprite*> letters;
    for (engine::Node* child : layer->getChildren()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        if (sprite && !isGlow(sprite)) letters.push_back(sprite);
    }
    return letters;
}

SuccessLetterTwinkle* twinkleOf(engine::Node* letter) {
    for (engine::Node* child : letter->getChildren()) {
        if (auto* twinkle = dynamic_cast<SuccessLetterTwinkle*>(child)) return twinkle;
    }
    return nullptr;
}
}  // namespace

class SuccessLetters : public StageTest {
  protected:
    void SetUp() override {
        StageTest::SetUp();
        stage = addStage(0);
    }
    Stage00* stage = nullptr;
};

TEST_F(SuccessLetters, TheNextPhaseArrivesOnePointFourSecondsAfterTheStartAtAnyFrameRate) {
    for (int framesPerSecond : {60, 30, 20}) {
        const float dt = 1.0f / static_cast<float>(framesPerSecond);
        // The round before left the phase at 1, and the loop below would then end before its first
        // step.
        stage->phase = 0;
        stage->showSuccessLetter();
        int steps = 0;
        // The limit of ten seconds ends the loop if the phase does not move on, and the checks
        // then fail.
        while (stage->phase == 0 && steps < 10 * framesPerSecond) {
            engine::Director::shared().stepFrame(dt);
            ++steps;
        }
        // An action's first step counts no time, and the frame times summed in single
        // precision may fall short of 1.4 by a hair: at most two frames late.
        const float seconds = static_cast<float>(steps) * dt;
        EXPECT_GE(seconds, 1.4f - 1e-4f) << framesPerSecond << " frames a second";
        // At 20 frames a second, for example, the phase has to come between 1.4 s and 1.5 s.
        EXPECT_LE(seconds, 1.4f + 2 * dt + 1e-4f) << framesPerSecond << " frames a second";
        EXPECT_EQ(stage->phase, 1);
    }
}

TEST_F(SuccessLetters, LettersDropInATenthOfASecondApartFromLeftToRight) {
    captureEvents();
    stage->showSuccessLetter();
    EXPECT_EQ(countEvents("sound se_clear"), 1);
    engine::Layer* layer = stage->getSuccessLayer();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getParent(), stage);
    frames(1);
    for (int shown = 1; shown <= kLetters; ++shown) {
        const std::vector<engine::Sprite*> letters = lettersOf(layer);
        ASSERT_EQ(letters.size(), static_cast<size_t>(shown));
        engine::Sprite* newest = letters.back();
        EXPECT_EQ(newest->getPosition(), engine::Point(kLetterX[shown - 1], kLetterY));
        // A letter starts at about 1.8 times its size and half opacity, then settles to 1 and 255.
        // The margins allow for the animation having just begun.
        EXPECT_NEAR(newest->getScale(), 1.8f, 0.05f);
        EXPECT_NEAR(newest->getOpacity(), 128, 8);
        // Six frames are a tenth of a second, just long enough for the next letter.
        frames(6);
    }
    frames(20);
    for (engine::Sprite* letter : lettersOf(layer)) {
        EXPECT_FLOAT_EQ(letter->getScale(), 1.0f);
        EXPECT_EQ(letter->getOpacity(), 255);
    }
}

TEST_F(SuccessLetters, EachLetterThrowsFourSparksAndLeavesAFadedGlowCopy) {
    stage->showSuccessLetter();
    engine::Layer* layer = stage->getSuccessLayer();
    std::array<int, kLetters> mostSparks{};
    for (int frame = 0; frame < 120; ++frame) {
        frames(1);
        const std::vector<engine::Sprite*> letters = lettersOf(layer);
        for (size_t i = 0; i < letters.size(); ++i) {
            // A letter may be seen before its twinkle is there, so a missing one is passed over.
            if (SuccessLetterTwinkle* twinkle = twinkleOf(letters[i])) {
                // Sparks remove themselves when they are done, so the highest number seen is kept;
                // the number at the end is 0.
                mostSparks[i] = std::max(mostSparks[i], twinkle->getChildrenCount());
            }
        }
    }
    const std::vector<engine::Sprite*> letters = lettersOf(layer);
    ASSERT_EQ(letters.size(), static_cast<size_t>(kLetters));
    for (int i = 0; i < kLetters; ++i) {
        EXPECT_EQ(mostSparks[i], 4) << "letter " << i;
        ASSERT_NE(twinkleOf(letters[i]), nullptr);
        EXPECT_EQ(twinkleOf(letters[i])->getChildrenCount(), 0) << "sparks remove themselves";
        EXPECT_EQ(twinkleOf(letters[i])->getPosition(),
                  engine::Point(letters[i]->getContentSize().width / 2, 40));
    }
    int glows = 0;
    for (engine::Node* child : layer->getChildren()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        if (!sprite || !isGlow(sprite)) continue;
        ++glows;
        EXPECT_FLOAT_EQ(sprite->getScale(), 2.0f);
        // The glow copies stay in the layer after they have faded, so they can still be counted
        // here.
        EXPECT_EQ(sprite->getOpacity(), 0);
    }
    EXPECT_EQ(glows, kLetters);
}

TEST_F(SuccessLetters, AFailureShowsNothingAndMovesThePhaseOn) {
    stage->showFailedLetter();
    frames(1);
    // A failure has no letters to wait for, so one frame is enough for the phase to move on.
    EXPECT_EQ(stage->phase, 1);
    EXPECT_EQ(stage->getSuccessLayer(), nullptr);
}

// Builds on the plain engine fixture, as a twinkle needs a letter but no stage.
class LetterSparks : public milkatos::test::EngineTest {};

TEST_F(LetterSparks, FlyOutInTheDirectionsOfTheLettersPlace) {
    struct Range {
        int from;
        int to;  // inclusive, degrees in [0, 360)
    };
    struct Case {
        int letterIndex;
        std::array<Range, 4> angles;
    };
    // Each spark has a range of its own that depends on the letter's place: the first letter's
    // sparks point mostly to the left and the last one's mostly to the right. The middle letter's
    // fourth spark may go anywhere, and with index -1 all four fly out at 0 degrees.
    const Case cases[] = {
        {0, {{{70, 99}, {115, 144}, {180, 209}, {225, 254}}}},
        {2, {{{45, 74}, {90, 119}, {225, 284}, {0, 359}}}},
        {4, {{{0, 29}, {45, 74}, {270, 299}, {315, 344}}}},
        {-1, {{{0, 0}, {0, 0}, {0, 0}, {0, 0}}}},
    };
    // Held in a RefPtr, because the pool is drained after each case and the letter is needed for
    // all of them.
    engine::RefPtr<engine::Sprite> letter = engine::Sprite::create("main_obj.png", {0, 40, 72, 80});
    for (const Case& c : cases) {
        // Forty seeds give many different draws, so a range that is too wide has a good chance of
        // being noticed.
        for (unsigned long seed = 1; seed <= 40; ++seed) {
            init_genrand(seed);
            auto* twinkle = engine::create<SuccessLetterTwinkle>(letter.get(), c.letterIndex);
            ASSERT_NE(twinkle, nullptr);
            ASSERT_EQ(twinkle->getChildrenCount(), 4);
            for (int i = 0; i < 4; ++i) {
                auto* spark =
                    dynamic_cast<engine::Sprite*>(twinkle->getChildren()[static_cast<size_t>(i)]);
                ASSERT_NE(spark, nullptr);
                EXPECT_EQ(spark->getTextureRect(), engine::Rect(376, 0, 32, 32));
                EXPECT_FLOAT_EQ(spark->getScale(), 0.3f);
                const engine::Point p = spark->getPosition();
                const float radius = std::hypot(p.x, p.y);
                EXPECT_GE(radius, 56 - 1e-3f);
                EXPECT_LE(radius, 63 + 1e-3f);
                // atan2 gives angles from -180 to 180, so negative ones are moved up by 360: -45
                // becomes 315. Rounding comes first, as an angle of 0 that came out a hair below
                // it would otherwise end up near 360.
                float degrees = std::round(engine::radiansToDegrees(std::atan2(p.y, p.x)));
                if (degrees < 0) degrees += 360;
                EXPECT_GE(degrees, c.angles[static_cast<size_t>(i)].from)
                    << "letter " << c.letterIndex << " spark " << i;
                EXPECT_LE(degrees, c.angles[static_cast<size_t>(i)].to)
                    << "letter " << c.letterIndex << " spark " << i;
            }
        }
        engine::AutoreleasePool::shared().drain();
    }
}

// Without a letter the creation fails and gives null, so callers have to be ready for that.
TEST_F(LetterSparks, NeedALetter) {
    EXPECT_EQ(engine::create<SuccessLetterTwinkle>(nullptr, 0), nullptr);
}
