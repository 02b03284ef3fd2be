#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/software/frame_painter.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_Window;

namespace engine {

class FontCache;

// Draws through SDL2's renderer: into a window for play, or into a surface in memory (software,
// no display needed) for screenshots. Every run of commands that shares a texture and a blend
// mode goes out as one SDL_RenderGeometry call. Texture coordinates: v = 0 is the image's top row.
// Textures it holds are released and left empty when it goes, so they never dangle.
// In software it keeps each picture's pixels itself and draws the unrotated rectangles shown one
// texel to a pixel straight into the target; only the other triangles go through SDL, whose
// texture of a picture is made the first time one needs it.
class Sdl2Renderer : public Renderer, private software::ImageSource {
  public:
    // Accelerated, else software (or software at once). Null, with one message on stderr, when
    // SDL refuses both.
    static std::unique_ptr<Sdl2Renderer> createForWindow(SDL_Window* window, bool software);
    // A software renderer on a `width` × `height` pixel surface. Null (and a message) on failure.
    static std::unique_ptr<Sdl2Renderer> createOffscreen(int width, int height);
    ~Sdl2Renderer() override;
    Sdl2Renderer(const Sdl2Renderer&) = delete;
    Sdl2Renderer& operator=(const Sdl2Renderer&) = delete;

    bool loadTexture(Texture& texture, const std::string& fullPath, float contentScale) override;
    // A magenta and black checkerboard, 1024 points square, shared by every missing image.
    void makePlaceholder(Texture& texture, float contentScale) override;
    // Measured at the texture cache's content scale, so it agrees with renderText there.
    Size measureText(const std::string& text, const std::string& fontName, float fontSize) override;
    TextImage renderText(const std::string& text, const std::string& fontName, float fontSize,
                         float contentScale) override;
    // Clears to black, then draws the design area into `viewPort` (pixels, origin lower left,
    // scaled when the output is not `frameSize` pixels). Nothing reaches the letterbox bars.
    void drawFrame(const RenderQueue& queue, Size designSize, Rect viewPort,
                   Size frameSize) override;
    void drawOver(const RenderQueue& queue, Size designSize, Rect viewPort,
                  Size frameSize) override;

    // Shows the last drawn frame in the window (nothing for offscreen).
    void present();
    // The last drawn frame as a PNG. False, with a message naming the file, on failure. Call
    // before present().
    bool savePng(const std::string& path);
    // The last drawn frame as RGBA bytes, rows from the top.
    bool readPixels(std::vector<uint8_t>& rgba, int& width, int& height);

    int drawCallsLastFrame() const { return drawCalls_; }
    bool isOffscreen() const { return target_ != nullptr; }
    bool isSoftware() const { return software_; }
    // Output size in pixels.
    int outputWidth() const;
    int outputHeight() const;

  protected:
    void releaseTexture(Texture& texture, void* handle) override;

  private:
    Sdl2Renderer(SDL_Renderer* renderer, SDL_Surface* target, bool software);
    // Takes the texture over with its SDL texture or, in software, the pixels kept for it.
    void adopt(Texture& texture, int pixelsWide, int pixelsHigh, float contentScale,
               SDL_Texture* handle, std::unique_ptr<software::Image> image);
    // False for a texture this renderer cannot draw; one made by another backend is loaded
    // again here.
    bool known(Texture* texture);
    // The SDL texture for a command, made from the kept pixels the first time in software.
    SDL_Texture* handleFor(Texture* texture);
    SDL_Texture* placeholderTexture();
    // A picture's or label's pixels for drawing: kept in `kept` in software (SDL gets none yet),
    // else made into an SDL texture in `handle`. False when neither could be made.
    bool storePixels(SDL_Surface* pixels, SDL_Texture*& handle,
                     std::unique_ptr<software::Image>& kept);
    static void readyForDrawing(SDL_Texture* handle);
    // Software: the pixels kept for a picture or label, or null.
    const software::Image* imageOf(const Texture* texture) const;
    static std::unique_ptr<software::Image> keptImage(SDL_Surface* pixels);
    SDL_Texture* textureFromImage(const software::Image& image);
    void draw(const RenderQueue& queue, Size designSize, Rect viewPort, Size frameSize, bool clear);
    void applyBlend(SDL_Texture* handle, BlendMode blend);
    // The pixels to draw into straight, or false when SDL must draw everything.
    bool directTarget(software::PixelTarget& target);
    // One command's vertices and indices for SDL, in output pixels.
    void geometryOf(const RenderQueue& queue, const DrawCommand& command,
                    const software::FrameMapping& mapping);
    software::SourceImage imageFor(Texture& texture) override;
    const software::Image& placeholderImage();

    SDL_Renderer* renderer_;
    SDL_Window* window_ = nullptr;
    SDL_Surface* target_;
    bool software_;
    SDL_Texture* placeholder_ = nullptr;
    std::unique_ptr<FontCache> fonts_;
    std::unordered_map<const Texture*, software::Image> images_;
    software::Image placeholderImage_;
    software::FramePainter painter_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    int drawCalls_ = 0;
};

}  // namespace engine
