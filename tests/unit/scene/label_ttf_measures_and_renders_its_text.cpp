/*
 * Checks that a label measures its text through the current renderer at once, but has it rendered
 * only when drawn and again only after its font changes. The fixture installs a counting renderer
 * in place of the current one, and its draw method visits the label into a fresh queue whose
 * vertices are then inspected.
 */
#include <string>

#include "engine/render/render_queue.h"
#include "engine/render/renderer.h"
#include "engine/scene/label_ttf.h"
#include "support/engine_fixture.h"
#include "support/queue_vertices.h"

using namespace engine;

namespace {
// Counts what labels ask of the renderer; measures like the null renderer.
class CountingRenderer : public NullRenderer {
  public:
    int renders = 0;
    TextImage renderText(const std::string& text, const std::string& fontName, float fontSize,
                         float contentScale) override {
        ++renders;
        return NullRenderer::renderText(text, fontName, fontSize, contentScale);
    }
};

class Label : public milkatos::test::EngineTest {
  protected:
    void SetUp() override {
        // The base goes first, so that the renderer saved here is the one current once its setup
        // has finished.
        EngineTest::SetUp();
        previous = Renderer::current();
        Renderer::setCurrent(&renderer);
    }
    void TearDown() override {
        // The counting renderer is a member of this fixture, so it must be taken out of use before
        // the fixture is destroyed.
        Renderer::setCurrent(previous);
        EngineTest::TearDown();
    }
    RenderQueue draw(Node* node) {
        RenderQueue queue;
        node->visit(queue, AffineTransform::identity(), 255);
        return queue;
    }
    CountingRenderer renderer;
    Renderer* previous = nullptr;
};
}  // namespace

TEST_F(Label, KeepsTextFontAndSizeAndMeasuresThem) {
    const std::string text = "２０ステージ追加！！\n君は勇者をたおせるか！？";
    LabelTTF* label = LabelTTF::create(text, "Arial-BoldMT", 16);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), text);
    EXPECT_EQ(label->getFontName(), "Arial-BoldMT");
    EXPECT_EQ(label->getFontSize(), 16);
    EXPECT_EQ(label->getColor(), ColorWhite);
    EXPECT_EQ(label->getAnchorPoint(), Point(0.5f, 0.5f));
    EXPECT_EQ(label->getContentSize(), renderer.measureText(text, "Arial-BoldMT", 16));
    label->setFontSize(20);
    EXPECT_EQ(label->getContentSize(), renderer.measureText(text, "Arial-BoldMT", 20));
    label->setString("");
    EXPECT_EQ(label->getContentSize(), SizeZero);
    EXPECT_TRUE(milkatos::test::queueVertices(draw(label)).empty());
}

TEST_F(Label, RendersLazilyOncePerChangeAndTints) {
    LabelTTF* label = LabelTTF::create("Lv03", "Arial-BoldMT", 12);
    label->setString("Lv03 力持ちの勇者");
    // Creating the label and replacing its text have not rendered anything yet, and the two draws
    // below share one render.
    EXPECT_EQ(renderer.renders, 0);
    label->setColor({10, 20, 30});
    label->setOpacity(200);
    RenderQueue queue = draw(label);
    draw(label);
    EXPECT_EQ(renderer.renders, 1);
    ASSERT_EQ(milkatos::test::queueVertices(queue).size(), 4u);
    EXPECT_EQ(milkatos::test::queueVertices(queue)[0].color, (Color4B{10, 20, 30, 200}));
    const Size s = label->getContentSize();
    // The anchor is the middle and the label sits at the origin, so a 40 by 10 label would have
    // its first corner at (-20, -5).
    EXPECT_EQ(milkatos::test::queueVertices(queue)[0].position, Point(-s.width / 2, -s.height / 2));
    label->setFontName("Other");
    draw(label);
    EXPECT_EQ(renderer.renders, 2);
}
