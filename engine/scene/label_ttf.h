#pragma once

#include <string>

#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace engine {

// One or more lines of text ("\n" breaks lines; UTF-8, Japanese included). The content size is
// the measured text in points; the picture is rendered in white when first drawn after a
// change and tinted by the colour and opacity. The default anchor is the centre.
class LabelTTF : public Node {
  public:
    static LabelTTF* create(const std::string& text, const std::string& fontName, float fontSize);

    bool init() override { return init("", "", 12); }
    // `fontSize` in points. Any font name is accepted; the renderer picks a face for it.
    bool init(const std::string& text, const std::string& fontName, float fontSize);

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setFontName(const std::string& fontName);
    const std::string& getFontName() const { return fontName_; }
    void setFontSize(float fontSize);
    float getFontSize() const { return fontSize_; }

    void draw(RenderQueue& queue, const AffineTransform& nodeToWorld,
              uint8_t displayedOpacity) override;

  private:
    void measure();

    std::string text_;
    std::string fontName_;
    float fontSize_ = 12;
    bool dirty_ = true;
    TextImage image_;
};

}  // namespace engine
