// Every text the game sets in a label stays inside the room the layout gives it, in every
// language, measured in the font the game draws it with (fontconfig's, as the window and the
// headless runner measure).
#include <memory>
#include <string>
#include <vector>

#include "dialog_fixture.h"
#include "engine/render/text/fontconfig/fontconfig_locator.h"
#include "engine/scene/label_ttf.h"
#include "engine/scene/sprite.h"
#include "game/scenes/update_dialog.h"
#include "game/ui/result_dialog.h"
#include "game/ui/tweet_dialog.h"
#include "support/stage_fixture.h"
#include "support/test_backends.h"

namespace milkatos::test {
namespace {

constexpr int kStages = 40;
// One second at 60 frames a second, run before measuring so that the opening is over and the frame
// has its final place.
constexpr int kFramesToOpen = 60;
// The name starts this far into the plate; its other end must stay as far from the plate's.
constexpr float kPlateInset = 9;
// The dialog frames' border: text stays inside it.
constexpr float kFrameBorder = 10;
// The part of the texture that shows the name plate; the plate's sprite is recognised by it among
// the stage's children.
const engine::Rect kNamePlateRect{120, 0, 184, 24};

// Edges in world space with y pointing up, so that labels and frames under different parents can
// be compared.
struct Box {
    float left, bottom, right, top;
};

// Converts two opposite corners only, which gives the true bounds as long as the node is neither
// rotated nor mirrored.
Box worldBox(engine::Node* node) {
    const engine::Size size = node->getContentSize();
    const engine::Point low = node->convertToWorldSpace({0, 0});
    const engine::Point high = node->convertToWorldSpace({size.width, size.height});
    return {low.x, low.y, high.x, high.y};
}

// Moves all four edges inwards: {0, 0, 320, 480} by 10 becomes {10, 10, 310, 470}.
Box inset(Box box, float by) {
    return {box.left + by, box.bottom + by, box.right - by, box.top - by};
}

::testing::AssertionResult inside(engine::LabelTTF* label, const Box& room) {
    // Text that just touches an edge still fits. On failure both boxes are printed, which shows
    // which side overflows and by how much.
    const Box text = worldBox(label);
    if (text.left >= room.left && text.right <= room.right && text.bottom >= room.bottom &&
        text.top <= room.top)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "'" << label->getString() << "' spans x " << text.left << " to " << text.right
           << ", y " << text.bottom << " to " << text.top << "; its room is x " << room.left
           << " to " << room.right << ", y " << room.bottom << " to " << room.top;
}

// Walks the whole tree below the node, depth first, as labels may sit inside other nodes or other
// labels. The node itself is not included.
std::vector<engine::LabelTTF*> labelsUnder(engine::Node* node) {
    std::vector<engine::LabelTTF*> labels;
    for (engine::Node* child : node->getChildren()) {
        if (auto* label = dynamic_cast<engine::LabelTTF*>(child)) labels.push_back(label);
        for (engine::LabelTTF* below : labelsUnder(child)) labels.push_back(below);
    }
    return labels;
}

// Runs each test once per language, the parameter being the language code.
class TextsFit : public DialogTest, public ::testing::WithParamInterface<const char*> {
  protected:
    void SetUp() override {
        DialogTest::SetUp();
        // Language and measuring font are set before any stage or dialog is created, so their
        // labels are built with both in place.
        useGameTexts(GetParam());
        testRenderer().measureWith(std::make_unique<engine::text::FontconfigLocator>());
        host = engine::create<TestHost>();
        scene->addChild(host);
    }
    void TearDown() override {
        // Undoes the change to the shared test renderer, so that later tests don't measure with
        // this font locator.
        testRenderer().measureWith(nullptr);
        DialogTest::TearDown();
    }

    TestHost* host = nullptr;

    // Every label of a dialog of each stage, once it is open, inside the frame's border.
    template <class Dialog>
    void expectEveryStagesDialogFits() {
        for (int stage = 0; stage < kStages; ++stage) {
            // Stage numbers count from 0 here. A failed creation passes through show() as null and
            // is caught by the next line.
            Dialog* dialog = show(engine::create<Dialog>(stage, &keys));
            ASSERT_NE(dialog, nullptr);
            frames(kFramesToOpen);
            const Box room = inset(worldBox(dialog->getFrameNode()), kFrameBorder);
            const std::vector<engine::LabelTTF*> labels = labelsUnder(dialog->getContentLayer());
            ASSERT_FALSE(labels.empty());
            for (engine::LabelTTF* label : labels) EXPECT_TRUE(inside(label, room)) << stage;
            // Makes way for the next stage's dialog, so that only one is open at a time.
            dialog->removeFromParent();
        }
    }
};

TEST_P(TextsFit, EveryNamePlateHoldsItsStageAndHero) {
    for (int stage = 0; stage < kStages; ++stage) {
        // The same class is built with each stage's number, which is enough to get that stage's
        // plate without playing it.
        Stage00* game = engine::create<Stage00>(host, stage);
        ASSERT_NE(game, nullptr);
        host->addChild(game);
        engine::Sprite* plate = nullptr;
        for (engine::Node* child : game->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            if (sprite && sprite->getTextureRect() == kNamePlateRect) plate = sprite;
        }
        ASSERT_NE(plate, nullptr) << stage;
        const std::vector<engine::LabelTTF*> labels = labelsUnder(plate);
        ASSERT_EQ(labels.size(), 1u) << stage;
        const Box room = worldBox(plate);
        // Only the right side is narrowed, because the name already starts inset on the left. On
        // an unscaled plate 184 points wide it must end within 175 points of the left edge.
        EXPECT_TRUE(inside(labels[0], {room.left, room.bottom, room.right - kPlateInset, room.top}))
            << stage;
        game->removeFromParent();
    }
}

TEST_P(TextsFit, TheResultDialogTellsEveryHeroInsideItsFrame) {
    expectEveryStagesDialogFits<ResultDialog>();
}

TEST_P(TextsFit, TheTweetDialogTellsEveryHeroInsideItsFrame) {
    expectEveryStagesDialogFits<TweetDialog>();
}

TEST_P(TextsFit, TheUpdateDialogsHeadingAndTextStayInsideItsFrame) {
    UpdateDialog* dialog = show(engine::create<UpdateDialog>(&keys));
    ASSERT_NE(dialog, nullptr);
    frames(kFramesToOpen);
    const Box room = inset(worldBox(dialog->getFrameNode()), kFrameBorder);
    const std::vector<engine::LabelTTF*> labels = labelsUnder(dialog->getFrameNode());
    // Exactly the heading and the text. The count makes sure that neither is missed by the search,
    // which starts at the frame node here and not at a content layer.
    ASSERT_EQ(labels.size(), 2u);
    for (engine::LabelTTF* label : labels) EXPECT_TRUE(inside(label, room));
}

INSTANTIATE_TEST_SUITE_P(Languages, TextsFit, ::testing::Values("ja", "en"));

}  // namespace
}  // namespace milkatos::test
