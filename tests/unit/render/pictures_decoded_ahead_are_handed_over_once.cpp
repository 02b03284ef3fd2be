#include <SDL2/SDL.h>

#include "engine/render/sdl2/image_preloader.h"
#include "engine/render/sdl2/sdl2_renderer.h"
#include "engine/scene/sprite.h"
#include "offscreen_fixture.h"

using namespace engine;
using milkatos::test::OffscreenTest;

class ImagePreloader : public OffscreenTest {};

// The preloader runs once a process, so the whole story is one test.
TEST_F(ImagePreloader, HandsEachPictureOverOnceAndTheRendererDrawsIt) {
    const std::string wide = writePng("wide.png", 8, 4, {255, 0, 0, 255});
    const std::string tall = writePng("tall.png", 3, 6, {0, 255, 0, 255});
    const std::string missing = writableDir + "missing.png";
    image_preloader::start({wide, missing, tall});
    image_preloader::start({missing});  // ignored: the first list stands

    SDL_Surface* picture = image_preloader::take(tall);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->w, 3);
    EXPECT_EQ(picture->h, 6);
    SDL_FreeSurface(picture);
    EXPECT_EQ(image_preloader::take(tall), nullptr) << "handed over twice";
    EXPECT_EQ(image_preloader::take(missing), nullptr);
    EXPECT_EQ(image_preloader::take(writableDir + "never_listed.png"), nullptr);

    // The renderer takes the preloaded picture (nothing is left to take after it) and draws it.
    std::unique_ptr<Sdl2Renderer> sdl = Sdl2Renderer::createOffscreen(320, 480);
    ASSERT_TRUE(sdl);
    Renderer::setCurrent(sdl.get());
    Sprite* sprite = Sprite::create(wide);
    ASSERT_TRUE(sprite);
    sprite->setAnchorPoint({0, 0});
    scene->addChild(sprite);
    Director::shared().setRenderer(sdl.get());
    Director::shared().drawCurrentFrame();
    Director::shared().setRenderer(nullptr);
    ASSERT_TRUE(sdl->readPixels(pixels, width, height));
    EXPECT_EQ(at(2, 478), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(image_preloader::take(wide), nullptr);
    image_preloader::finish();
    scene->removeAllChildren();
    Renderer::setCurrent(renderer.get());
}
