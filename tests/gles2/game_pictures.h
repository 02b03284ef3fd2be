#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "egl_context.h"
#include "engine/render/gles2/gles2_renderer.h"
#include "engine/render/software/software_renderer.h"
#include "engine/scene/node.h"
#include "game/app/game_app.h"
#include "support/engine_fixture.h"

namespace milkatos::test {

// One screen of the game as a test opens it: the title (stage 0), the stage select (stage -1)
// or stage N (1-40), on a frame of width × height pixels.
struct Shot {
    const char* name;
    int stage;
    int width = 320, height = 480;
};
inline void PrintTo(const Shot& shot, std::ostream* out) {
    *out << shot.name;
}

// A drawn frame read back: RGBA rows from the top, and what it took.
struct Picture {
    std::vector<uint8_t> rgba;
    int width = 0, height = 0;
    int drawCalls = 0;
    int textureRuns = 0;  // changes of texture or blend mode along the frame's draw list

    // The largest difference of red, green or blue at pixel i.
    int difference(const Picture& other, size_t i) const { return difference(other, i, i); }
    // The same, between pixel i of this picture and pixel j of the other.
    int difference(const Picture& other, size_t i, size_t j) const;
    // Pixels exactly magenta, the colour of the missing-image checkerboard.
    int magentaPixels() const;
};

// The game launched afresh from a first start (a private writable folder, no saves, seed 7) on a
// renderer the test chooses, so that the same screen can be drawn by two renderers from the same
// game state: each launch makes its textures and labels with its own renderer.
class GamePictures : public EngineTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Launches the game with `maker` making every texture and label, opens the shot's screen and
    // lets it run two seconds past its entry fade. Draws nothing.
    void open(const Shot& shot, engine::Renderer& maker);
    // Ends the game: no scene, no texture, no label is left for the renderer.
    void close();

    // The current frame drawn and read back.
    Picture drawWithSoftware(engine::SoftwareRenderer& renderer);
    Picture drawWithGles2(engine::Gles2Renderer& renderer);

    // The shot on the software renderer, from its own launch.
    Picture softwarePicture(const Shot& shot);

    // A GLES2 context and renderer of the shot's size; the test fails when there is none.
    bool startGles2(int width, int height);

    // The label of the running stage that holds its hero's name (the name plate); null outside
    // a stage.
    engine::Node* namePlateLabel() const;

    std::unique_ptr<EglContext> gl;
    std::unique_ptr<engine::Gles2Renderer> gles2;

  private:
    void forgetGame();
    static int textureRuns(const engine::RenderQueue& queue);

    std::unique_ptr<GameApp> app_;
    std::string folder_;
    int stage_ = 0;
};

}  // namespace milkatos::test
