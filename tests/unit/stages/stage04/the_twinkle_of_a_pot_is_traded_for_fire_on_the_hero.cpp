/*
 * Walks through the trade that clears the fourth stage: a pot is broken, the twinkle in it is
 * picked up, the exchange object turns it into the fire item, and the fire item is used on the
 * hero. Items live in the shared inventory, so several tests put them there before the stage is
 * played and skip the earlier steps. A carried item has an effect only while its slot is selected.
 * The parameterized tests cover the offers the exchange refuses and the edges of the area in which
 * a touch burns the hero.
 */
#include <vector>

#include "engine/scene/menu_item.h"
#include "engine/scene/sprite.h"
#include "game/effects/fire_effect.h"
#include "game/effects/twinkle_object.h"
#include "game/persistence/inventory.h"
#include "game/stages/common/hero.h"
#include "game/stages/stage04/stage04.h"
#include "support/stage_play_test.h"

using milkatos::test::StagePlayTest;

namespace {
// Indexed by button tag, so the order here must follow the tags 0 to 2 of the stage.
constexpr engine::Point kPotCentres[] = {{36, 264}, {36, 112}, {284, 112}};
constexpr engine::Point kTwinkle{28, 112};
constexpr engine::Point kExchange{280, 268};
constexpr engine::Point kSlot0{36, 36};
constexpr engine::Point kHeroMiddle{160, 220};

template <class T>
std::vector<T*> childrenOf(const engine::Node* node) {
    // Looks at direct children only and hands back plain pointers, which are good only as long as
    // those nodes live.
    std::vector<T*> found;
    for (engine::Node* child : node->getChildren())
        if (T* t = dynamic_cast<T*>(child)) found.push_back(t);
    return found;
}

Inventory& inventory() {
    return *Inventory::sharedInstance();
}
}  // namespace

class TradingInStage4 : public StagePlayTest {
  protected:
    void tapAt(engine::Point p) { tap(p.x, p.y); }
    // Breaks the second pot and picks up its twinkle.
    void takeTheTwinkle() {
        // The order matters, since the twinkle does not exist until its pot is broken.
        tapAt(kPotCentres[1]);
        tapAt(kTwinkle);
    }
};

TEST_F(TradingInStage4, PutsTheHeroOnTheFloorAndThePotsAndExchangeAroundHim) {
    Stage4* stage = play<Stage4>();
    EXPECT_EQ(stage->getHero()->getPosition(), engine::Point(160, 190));
    for (int tag = 0; tag < 3; ++tag) {
        EXPECT_EQ(stage->getObjectButton(tag)->getPosition(), kPotCentres[tag]) << tag;
        EXPECT_TRUE(stage->getObjectButton(tag)->isEnabled()) << tag;
    }
    EXPECT_EQ(stage->getObjectButton(Stage4::kExchangeTag)->getPosition(), kExchange);
    EXPECT_TRUE(childrenOf<TwinkleObject>(stage).empty());
}

TEST_F(TradingInStage4, PotTwinkleExchangeAndHeroClearTheStageAndItem1IsKept) {
    Stage4* stage = play<Stage4>();
    tapAt(kPotCentres[1]);
    EXPECT_EQ(countEvents("sound se_pot"), 1);
    ASSERT_EQ(childrenOf<TwinkleObject>(stage).size(), 1u);
    // The stage layer claims every touch, yet the twinkle, registered after it, hears first.
    tapAt(kTwinkle);
    EXPECT_TRUE(childrenOf<TwinkleObject>(stage).empty());
    EXPECT_EQ(inventory().getItem(0), Stage4::kTwinkleItem);

    tapAt(kSlot0);
    tapAt(kExchange);
    // One sound for picking up the twinkle and one for the trade.
    EXPECT_EQ(countEvents("sound se_get_item"), 2);
    EXPECT_FALSE(stage->getObjectButton(Stage4::kExchangeTag)->isEnabled());
    EXPECT_EQ(inventory().getItem(0), Stage4::kFireItem);
    // The fire item took over the slot of the twinkle, so the next slot is still empty.
    EXPECT_EQ(inventory().getItem(1), -1);
    EXPECT_EQ(stage->getSelectedItemIndex(), -1);

    // The trade cleared the selection, so the slot has to be tapped again before the hero can be
    // set on fire.
    tapAt(kSlot0);
    tapAt(kHeroMiddle);
    EXPECT_EQ(countEvents("sound se_fire"), 1);
    EXPECT_EQ(stage->phase, Stage4::kPhaseBurning);
    EXPECT_EQ(childrenOf<FireEffect>(stage).size(), 1u);
    ASSERT_TRUE(framesUntilCleared(stage, 150));
    EXPECT_EQ(countEvents("sound se_hero_down"), 1);
    EXPECT_EQ(stage->getHero()->getTextureRect(), Hero::kFallenRect);
    EXPECT_FALSE(stage->getHero()->isVisible());
    EXPECT_EQ(stage->getHero()->getOpacity(), 128);

    // What the clear commits: the fire item stays with the player.
    inventory().commit();
    EXPECT_EQ(inventory().getItem(0), Stage4::kFireItem);
}

TEST_F(TradingInStage4, TheHeroBurnsAboutOneAndAHalfSecondsAfterTheTouch) {
    // Added directly, which makes pots and exchange unnecessary for this test.
    inventory().addItem(Stage4::kFireItem);
    Stage4* stage = play<Stage4>();
    stage->selectItemByIndex(0);
    tapAt(kHeroMiddle);
    // The fire ends after 0.6 s; the hero then falls and fades for 1 s.
    frames(32);
    EXPECT_EQ(countEvents("sound se_hero_down"), 0);
    // The tap and the 32 frames make 34, just short of the 36 frames in 0.6 s; three more pass
    // that point.
    frames(3);
    EXPECT_EQ(countEvents("sound se_hero_down"), 1);
    EXPECT_TRUE(stage->getHero()->isVisible());
    // The second of falling and fading takes 60 frames, which leaves a margin of ten.
    ASSERT_TRUE(framesUntilCleared(stage, 70));
}

TEST_F(TradingInStage4, ItemZeroPickedUpButNotTradedIsGoneAfterTheCommit) {
    play<Stage4>();
    takeTheTwinkle();
    ASSERT_EQ(inventory().getItem(0), Stage4::kTwinkleItem);
    // The commit drops the twinkle but keeps a fire item, so a player who leaves without trading
    // carries nothing over.
    inventory().commit();
    EXPECT_EQ(inventory().getItem(0), -1);
}

TEST_F(TradingInStage4, EachPotBreaksOnceAndOnlyTheSecondHidesATwinkle) {
    Stage4* stage = play<Stage4>();
    for (int tag : {Stage4::kUpperPotTag, Stage4::kRightPotTag}) {
        tapAt(kPotCentres[tag]);
        EXPECT_FALSE(stage->getObjectButton(tag)->isEnabled()) << tag;
        EXPECT_TRUE(childrenOf<TwinkleObject>(stage).empty()) << tag;
    }
    EXPECT_EQ(countEvents("sound se_pot"), 2);
    // Both pots are already broken, and the count must stay at two.
    tapAt(kPotCentres[0]);
    tapAt(kPotCentres[2]);
    EXPECT_EQ(countEvents("sound se_pot"), 2);

    tapAt(kPotCentres[1]);
    EXPECT_EQ(childrenOf<TwinkleObject>(stage).size(), 1u);
    engine::MenuItemSprite* pot = stage->getObjectButton(Stage4::kTwinklePotTag);
    EXPECT_TRUE(pot->getDisabledImage()->isVisible());
    // The right edge of the broken pot, beyond the twinkle's reach.
    tap(54, 100);
    EXPECT_EQ(countEvents("sound se_pot"), 3);
    EXPECT_EQ(childrenOf<TwinkleObject>(stage).size(), 1u);
    frames(29);
    // Two taps of two frames and these 29 make 33 frames since the pot broke, by which time it has
    // faded to half opacity and is hidden.
    EXPECT_FALSE(pot->isVisible());
    EXPECT_EQ(pot->getOpacity(), 128);
}

// Carried items the exchange object does not take, and the slot selected to offer them.
struct Offer {
    const char* what;
    // Added in this order to an empty inventory, so the index in the list is also the slot.
    std::vector<int> carried;
    // Zero or more selects that slot; -1 leaves nothing selected.
    int selectedSlot;
};

class TheExchangeObject : public TradingInStage4, public ::testing::WithParamInterface<Offer> {};

TEST_P(TheExchangeObject, RefusesAnythingButItemZeroSilently) {
    for (int id : GetParam().carried) inventory().addItem(id);
    Stage4* stage = play<Stage4>();
    if (GetParam().selectedSlot >= 0) stage->selectItemByIndex(GetParam().selectedSlot);
    tapAt(kExchange);
    EXPECT_TRUE(stage->getObjectButton(Stage4::kExchangeTag)->isEnabled());
    EXPECT_EQ(countEvents("sound"), 0);
    // Every carried item must still be in its slot, and the slot after the last must be empty, so
    // nothing was taken or given.
    for (size_t slot = 0; slot < GetParam().carried.size(); ++slot)
        EXPECT_EQ(inventory().getItem(static_cast<int>(slot)), GetParam().carried[slot]);
    EXPECT_EQ(inventory().getItem(static_cast<int>(GetParam().carried.size())), -1);
}

// Each offer carries item 0 somewhere, which shows that owning it is not enough: its own slot must
// be the selected one. In the last offer it lies in slot 0 while the empty slot 1 is selected.
INSTANTIATE_TEST_SUITE_P(Offers, TheExchangeObject,
                         ::testing::Values(Offer{"NothingSelected", {0}, -1},
                                           Offer{"Item1", {1, 0}, 0}, Offer{"Item2", {2, 0}, 0},
                                           Offer{"Item3", {3, 0}, 0}, Offer{"AnEmptySlot", {0}, 1}),
                         [](const ::testing::TestParamInfo<Offer>& info) {
                             return info.param.what;
                         });

TEST_F(TradingInStage4, TheExchangeObjectTradesOnce) {
    Stage4* stage = play<Stage4>();
    takeTheTwinkle();
    stage->selectItemByIndex(0);
    tapAt(kExchange);
    ASSERT_EQ(inventory().getItem(0), Stage4::kFireItem);
    // The fire item holds slot 0, so a second twinkle lands in slot 1 and is offered from there.
    inventory().addItem(Stage4::kTwinkleItem);
    stage->selectItemByIndex(1);
    tapAt(kExchange);
    EXPECT_EQ(inventory().getItem(1), Stage4::kTwinkleItem);
    // Pick-up and first trade only; the second offer is refused without a sound.
    EXPECT_EQ(countEvents("sound se_get_item"), 2);
}

// Touches around the hero's 56x64 picture (x 132 to 188, y 190 to 254) with item 1 selected.
struct HeroTouch {
    engine::Point at;
    bool burns;
};

class TouchingTheHero : public TradingInStage4, public ::testing::WithParamInterface<HeroTouch> {};

TEST_P(TouchingTheHero, BurnsHimOnlyWithinFourPointsOfHisPicture) {
    inventory().addItem(Stage4::kFireItem);
    Stage4* stage = play<Stage4>();
    stage->selectItemByIndex(0);
    tapAt(GetParam().at);
    EXPECT_EQ(countEvents("sound se_fire"), GetParam().burns ? 1 : 0);
    EXPECT_EQ(stage->phase, GetParam().burns ? Stage4::kPhaseBurning : Stage4::kPhasePlaying);
}

// Pairs of touches half a point inside and outside each edge. On the left the limit is 132 - 4 =
// 128, so 128.5 burns and 127.5 does not; on the right it is 188 + 4 = 192, below 190 - 4 = 186
// and above 254 + 4 = 258.
INSTANTIATE_TEST_SUITE_P(
    Margins, TouchingTheHero,
    ::testing::Values(HeroTouch{{128.5f, 220}, true}, HeroTouch{{127.5f, 220}, false},
                      HeroTouch{{191.5f, 220}, true}, HeroTouch{{192.5f, 220}, false},
                      HeroTouch{{160, 186.5f}, true}, HeroTouch{{160, 185.5f}, false},
                      HeroTouch{{160, 257.5f}, true}, HeroTouch{{160, 258.5f}, false}));

TEST_F(TradingInStage4, TheHeroTouchedWithoutItemOneSelectedDoesNotBurn) {
    inventory().addItem(Stage4::kFireItem);
    Stage4* stage = play<Stage4>();
    // The fire item is carried but not selected; the later touch has the wrong item selected, the
    // twinkle in slot 1.
    tapAt(kHeroMiddle);
    takeTheTwinkle();
    stage->selectItemByIndex(1);
    tapAt(kHeroMiddle);
    EXPECT_EQ(countEvents("sound se_fire"), 0);
    EXPECT_EQ(stage->phase, Stage4::kPhasePlaying);
}

TEST_F(TradingInStage4, NothingAnswersOnceTheHeroBurns) {
    inventory().addItem(Stage4::kFireItem);
    Stage4* stage = play<Stage4>();
    stage->selectItemByIndex(0);
    tapAt(kHeroMiddle);
    tapAt(kPotCentres[1]);
    tapAt(kHeroMiddle);
    EXPECT_EQ(countEvents("sound se_pot"), 0);
    EXPECT_EQ(countEvents("sound se_fire"), 1);
    // The pot is still enabled, so its silence comes from the burning stage and not from a
    // disabled button.
    EXPECT_TRUE(stage->getObjectButton(Stage4::kTwinklePotTag)->isEnabled());
}
