/*
 * Draws a RenderQueue through SDL, either with SDL's geometry calls or, when the renderer is a
 * software one whose surface can be written directly, with the software painter. A picture is
 * stored as an SDL texture or, in software mode, as an image in images_, from which an SDL texture
 * is made only if the geometry path needs one. Both paths look a texture up through known, which
 * refills those made under another backend. A frame is drawn by drawFrame, may be added to by
 * drawOver, and is then shown by present.
 */
#include "engine/render/sdl2/sdl2_renderer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/render/sdl2/font_cache.h"
#include "engine/render/sdl2/image_preloader.h"
#include "engine/render/sdl2/text_rasterizer.h"
#include "engine/render/software/target_region.h"
#include "engine/render/software/triangles.h"
#include "engine/render/texture.h"
#include "engine/render/texture_cache.h"

namespace engine {
namespace {

constexpr float kPlaceholderPoints = 1024;
constexpr int kPlaceholderPixels = 256;
constexpr int kPlaceholderCell = 2;  // texels: 8-point squares once stretched over 1024 points

SDL_BlendMode sdlBlend(BlendMode blend) {
    return blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

}  // namespace

std::unique_ptr<Sdl2Renderer> Sdl2Renderer::createForWindow(SDL_Window* window, bool software) {
    SDL_Renderer* renderer =
        software ? nullptr : SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    // Reached when software was asked for and also when no accelerated renderer could be made, so
    // such a machine still gets its window drawn.
    if (!renderer) {
        // Otherwise SDL shows the window's pixels through an OpenGL texture, which costs the
        // GL driver's start-up that drawing in software was meant to spare.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) {
        logWarning("cannot create a renderer for the window: %s", SDL_GetError());
        return nullptr;
    }
    SDL_RendererInfo info;
    // Until here `software` is only what the caller asked for. After the fallback it can be false
    // while SDL does draw in software, and storePixels and directTarget depend on the real answer.
    // If the query fails, the caller's value stands.
    if (SDL_GetRendererInfo(renderer, &info) == 0)
        software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    std::unique_ptr<Sdl2Renderer> made(new Sdl2Renderer(renderer, nullptr, software));
    made->window_ = window;
    return made;
}

std::unique_ptr<Sdl2Renderer> Sdl2Renderer::createOffscreen(int width, int height) {
    // A side of zero or less becomes one pixel. On success the surface passes to the new object
    // along with the renderer that draws into it; on failure it is freed here.
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height),
                                                         32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
    if (!renderer) {
        logWarning("cannot create an offscreen renderer of %dx%d pixels: %s", width, height,
                   SDL_GetError());
        if (target) SDL_FreeSurface(target);
        return nullptr;
    }
    return std::unique_ptr<Sdl2Renderer>(new Sdl2Renderer(renderer, target, true));
}

Sdl2Renderer::Sdl2Renderer(SDL_Renderer* renderer, SDL_Surface* target, bool software)
    : renderer_(renderer),
      target_(target),
      software_(software),
      fonts_(std::make_unique<FontCache>()) {}

Sdl2Renderer::~Sdl2Renderer() {
    // The order matters: releasing textures calls releaseTexture, which still needs images_,
    // placeholder_ and a living renderer_. The shared placeholder goes after the textures that
    // point to it, and target_ goes last because the renderer draws into it.
    textures().releaseAll();
    images_.clear();
    fonts_.reset();
    if (placeholder_) SDL_DestroyTexture(placeholder_);
    SDL_DestroyRenderer(renderer_);
    if (target_) SDL_FreeSurface(target_);
}

int Sdl2Renderer::outputWidth() const {
    // Stays 0 when SDL cannot tell the size. The result is in output pixels, which on a
    // high-density screen can be more than the window's own units.
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int Sdl2Renderer::outputHeight() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

// --- Textures --------------------------------------------------------------------------------

void Sdl2Renderer::releaseTexture(Texture& texture, void* handle) {
    // images_ is keyed by address, so an entry left behind could be taken for the picture of a
    // later Texture at the same address.
    images_.erase(&texture);
    auto* sdlTexture = static_cast<SDL_Texture*>(handle);
    // Every placeholder texture shares one handle, which must outlive them all; the destructor
    // frees it.
    if (sdlTexture && sdlTexture != placeholder_) SDL_DestroyTexture(sdlTexture);
}

void Sdl2Renderer::adopt(Texture& texture, int pixelsWide, int pixelsHigh, float contentScale,
                         SDL_Texture* handle, std::unique_ptr<software::Image> image) {
    // The registry goes first: when the texture is filled again, its old contents are released
    // through releaseTexture, which erases the images_ entry. Emplacing before that would keep the
    // old image, as emplace never replaces an entry.
    textures().adopt(texture, pixelsWide, pixelsHigh, contentScale, handle);
    if (image) images_.emplace(&texture, std::move(*image));
}

bool Sdl2Renderer::loadTexture(Texture& texture, const std::string& fullPath, float contentScale) {
    // A preloaded surface is the caller's, just as one from IMG_Load is, so both are freed the
    // same way below. Null from the preloader is no failure yet, as the file is then read here.
    SDL_Surface* image = image_preloader::take(fullPath);
    if (!image) image = IMG_Load(fullPath.c_str());
    if (!image) return false;
    const int w = image->w, h = image->h;
    SDL_Texture* handle = nullptr;
    std::unique_ptr<software::Image> kept;
    const bool stored = storePixels(image, handle, kept);
    SDL_FreeSurface(image);
    if (!stored) return false;
    // Adopting comes last, so a picture that cannot be read or stored leaves `texture` as it was.
    adopt(texture, w, h, contentScale, handle, std::move(kept));
    return true;
}

// On success exactly one of the two outputs is set: `kept` in software mode, `handle` otherwise.
// On failure both are null. The surface stays the caller's.
bool Sdl2Renderer::storePixels(SDL_Surface* pixels, SDL_Texture*& handle,
                               std::unique_ptr<software::Image>& kept) {
    handle = nullptr;
    kept.reset();
    if (software_) {
        kept = keptImage(pixels);
        return kept != nullptr;
    }
    handle = SDL_CreateTextureFromSurface(renderer_, pixels);
    if (handle) readyForDrawing(handle);
    return handle != nullptr;
}

void Sdl2Renderer::readyForDrawing(SDL_Texture* handle) {
    SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_BLEND);
    // Pictures and text are drawn at other sizes than their pixels when the window is scaled.
    SDL_SetTextureScaleMode(handle, SDL_ScaleModeLinear);
}

std::unique_ptr<software::Image> Sdl2Renderer::keptImage(SDL_Surface* pixels) {
    // Converted once, straight into the buffer the image keeps.
    std::vector<uint32_t> packed(static_cast<size_t>(pixels->w) * pixels->h);
    SDL_Surface* into = SDL_CreateRGBSurfaceWithFormatFrom(packed.data(), pixels->w, pixels->h, 32,
                                                           pixels->w * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!into) return nullptr;
    // Without this the blit would blend with the zeroed buffer and darken see-through pixels:
    // white at alpha 128 would be stored with colour 128 instead of 255.
    SDL_SetSurfaceBlendMode(pixels, SDL_BLENDMODE_NONE);
    const bool copied = SDL_BlitSurface(pixels, nullptr, into, nullptr) == 0;
    // `into` only borrows the memory of `packed`, so freeing it leaves the pixels in place to be
    // moved into the image.
    SDL_FreeSurface(into);
    if (!copied) return nullptr;
    return std::make_unique<software::Image>(pixels->w, pixels->h, std::move(packed));
}

const software::Image* Sdl2Renderer::imageOf(const Texture* texture) const {
    const auto found = images_.find(texture);
    return found == images_.end() ? nullptr : &found->second;
}

SDL_Texture* Sdl2Renderer::textureFromImage(const software::Image& image) {
    SDL_Texture* handle =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                          image.width(), image.height());
    if (!handle) return nullptr;
    // SDL takes the row length in bytes, four for each packed pixel.
    SDL_UpdateTexture(handle, nullptr, image.pixels().data(), image.width() * 4);
    readyForDrawing(handle);
    return handle;
}

const software::Image& Sdl2Renderer::placeholderImage() {
    // Built on first use; a width above zero marks it as done.
    if (placeholderImage_.width() > 0) return placeholderImage_;
    std::vector<uint32_t> pixels(kPlaceholderPixels * kPlaceholderPixels);
    for (int y = 0; y < kPlaceholderPixels; ++y) {
        for (int x = 0; x < kPlaceholderPixels; ++x) {
            // Texels 0 and 1 of the top row are magenta, 2 and 3 black; two rows down the order
            // swaps.
            const bool magenta = ((x / kPlaceholderCell) + (y / kPlaceholderCell)) % 2 == 0;
            pixels[y * kPlaceholderPixels + x] = magenta ? 0xFFFF00FFu : 0xFF000000u;
        }
    }
    placeholderImage_ = software::Image(kPlaceholderPixels, kPlaceholderPixels, std::move(pixels));
    return placeholderImage_;
}

SDL_Texture* Sdl2Renderer::placeholderTexture() {
    if (placeholder_) return placeholder_;
    placeholder_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                     kPlaceholderPixels, kPlaceholderPixels);
    if (!placeholder_) return nullptr;
    SDL_UpdateTexture(placeholder_, nullptr, placeholderImage().pixels().data(),
                      kPlaceholderPixels * 4);
    // Linear filtering would blur the squares when the small picture is stretched. This texture
    // skips readyForDrawing for that reason.
    SDL_SetTextureScaleMode(placeholder_, SDL_ScaleModeNearest);
    return placeholder_;
}

void Sdl2Renderer::makePlaceholder(Texture& texture, float contentScale) {
    // The texture reports the size of the stretched board, not of the shared picture: at a content
    // scale of 0.5 it is 512 pixels square, though the board has 256 texels a side.
    const int side = static_cast<int>(std::lround(kPlaceholderPoints * contentScale));
    adopt(texture, side, side, contentScale, placeholderTexture(), nullptr);
}

// Makes sure this renderer holds `texture` before it is drawn. False means that it cannot be
// filled here and has to be skipped.
bool Sdl2Renderer::known(Texture* texture) {
    if (textures().holds(*texture)) return true;
    // Made while another backend was current (a headless run that only now takes a picture).
    // Text cannot be rasterised again from the texture alone, so it stays out of the picture.
    if (texture->getPath().empty()) return false;
    // A texture that was already a placeholder stays one without trying the file again. Either
    // call adopts the texture, so the next lookup ends at the first test.
    if (texture->isPlaceholder() ||
        !loadTexture(*texture, texture->getPath(), texture->getContentScale()))
        makePlaceholder(*texture, texture->getContentScale());
    return true;
}

SDL_Texture* Sdl2Renderer::handleFor(Texture* texture) {
    if (!known(texture)) return nullptr;
    // In software mode a picture starts with its kept image alone. The SDL texture is made the
    // first time the geometry path wants it and stored in the registry, so later frames reuse it.
    if (!texture->getHandle()) {
        if (const software::Image* image = imageOf(texture)) {
            textures().setHandle(*texture, textureFromImage(*image));
        }
    }
    return static_cast<SDL_Texture*>(texture->getHandle());
}

// --- Text ------------------------------------------------------------------------------------

Size Sdl2Renderer::measureText(const std::string& text, const std::string& fontName,
                               float fontSize) {
    const float scale = std::max(0.01f, TextureCache::shared().getContentScale());
    TTF_Font* font = fonts_->get(fontName, static_cast<int>(std::lround(fontSize * scale)));
    if (!font) return {0, 0};
    int w = 0, h = 0;
    measureTextPixels(font, text, w, h);
    return {w / scale, h / scale};
}

TextImage Sdl2Renderer::renderText(const std::string& text, const std::string& fontName,
                                   float fontSize, float contentScale) {
    contentScale = contentScale > 0 ? contentScale : 1;
    TTF_Font* font = fonts_->get(fontName, static_cast<int>(std::lround(fontSize * contentScale)));
    int w = 0, h = 0;
    if (font) measureTextPixels(font, text, w, h);
    SDL_Texture* handle = nullptr;
    std::unique_ptr<software::Image> kept;
    auto* texture = new Texture();
    // Empty text or a missing font leaves w at 0, so nothing is rasterised. The label still gets a
    // texture, recorded as at least 1 by 1 pixel, while its size in points stays the measured one.
    if (SDL_Surface* surface = w > 0 ? rasterizeText(font, text, {255, 255, 255, 255}) : nullptr) {
        storePixels(surface, handle, kept);
        SDL_FreeSurface(surface);
    }
    adopt(*texture, std::max(w, 1), std::max(h, 1), contentScale, handle, std::move(kept));
    TextImage image;
    image.texture = texture;
    // Gives up the reference that came with `new`, once image.texture holds its own. Releasing
    // earlier would destroy the texture.
    texture->release();
    image.size = {w / contentScale, h / contentScale};
    return image;
}

// --- Frames ----------------------------------------------------------------------------------

void Sdl2Renderer::drawFrame(const RenderQueue& queue, Size designSize, Rect viewPort,
                             Size frameSize) {
    draw(queue, designSize, viewPort, frameSize, true);
}

void Sdl2Renderer::drawOver(const RenderQueue& queue, Size designSize, Rect viewPort,
                            Size frameSize) {
    // draw starts its count from zero, so the calls of the frame underneath are saved and added
    // back.
    const int calls = drawCalls_;
    draw(queue, designSize, viewPort, frameSize, false);
    drawCalls_ += calls;
}

void Sdl2Renderer::draw(const RenderQueue& queue, Size designSize, Rect viewPort, Size frameSize,
                        bool clear) {
    drawCalls_ = 0;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    software::PixelTarget direct;
    const software::FrameMapping mapping = software::FrameMapping::make(
        designSize, viewPort, frameSize, outputWidth(), outputHeight());
    if (directTarget(direct)) {
        // What SDL has queued must land before pixels are written here.
        SDL_RenderFlush(renderer_);
        drawCalls_ = clear ? painter_.paintFrame(queue, direct, mapping, *this)
                           : painter_.paintOver(queue, direct, mapping, *this);
        return;
    }
    // Clearing covers the whole output, letterbox bars included, in the opaque black set above.
    // The clip that follows then keeps the commands inside the mapped area.
    if (clear) SDL_RenderClear(renderer_);
    const SDL_Rect clip{mapping.clip.x, mapping.clip.y, mapping.clip.w, mapping.clip.h};
    SDL_RenderSetClipRect(renderer_, &clip);
    for (const DrawCommand& command : queue.commands()) {
        SDL_Texture* handle = nullptr;
        if (command.texture) {
            handle = handleFor(command.texture);
            // Passing null on would draw the shape in plain colour, since a null handle is how an
            // untextured command reaches SDL. A texture without a handle is therefore skipped.
            if (!handle) continue;
        }
        // Both buffers are rebuilt for each command, so their indices count from that command's
        // first vertex. They are members so that their room is reused.
        geometryOf(queue, command, mapping);
        applyBlend(handle, command.blend);
        SDL_RenderGeometry(renderer_, handle, vertices_.data(), static_cast<int>(vertices_.size()),
                           indices_.data(), static_cast<int>(indices_.size()));
        ++drawCalls_;
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void Sdl2Renderer::geometryOf(const RenderQueue& queue, const DrawCommand& command,
                              const software::FrameMapping& mapping) {
    vertices_.clear();
    indices_.clear();
    auto vertex = [&](Point position, float u, float v, Color4B c) {
        const Point p = mapping.toPixels(position);
        // SDL refuses a whole geometry call when one coordinate leaves the texture, which
        // would blank every sprite of that sheet for one picture listed past its edge.
        vertices_.push_back({{p.x, p.y},
                             {c.r, c.g, c.b, c.a},
                             {std::clamp(u, 0.0f, 1.0f), std::clamp(v, 0.0f, 1.0f)}});
    };
    if (command.kind == DrawCommand::Kind::Strip) {
        const StripVertex* strip = queue.stripVertices().data() + command.first;
        for (uint32_t i = 0; i < command.count; ++i)
            vertex(strip[i].position, strip[i].u, strip[i].v, command.color);
        // Each vertex from the third on closes a triangle with the two before it: five vertices
        // give 0-1-2, 1-2-3 and 2-3-4.
        for (int i = 0; i + 2 < static_cast<int>(command.count); ++i)
            indices_.insert(indices_.end(), {i, i + 1, i + 2});
        return;
    }
    const Quad* quads = queue.quads().data() + command.first;
    for (uint32_t q = 0; q < command.count; ++q) {
        const std::array<Point, 4> corners = quads[q].corners();
        const QuadTexCoords& t = quads[q].coords;
        const int base = static_cast<int>(vertices_.size());
        // The order follows Quad::corners(): bottom-left, bottom-right, top-left, top-right. The
        // lower corners take t.bottom because v grows downwards while screen points grow upwards.
        vertex(corners[0], t.left, t.bottom, quads[q].color);
        vertex(corners[1], t.right, t.bottom, quads[q].color);
        vertex(corners[2], t.left, t.top, quads[q].color);
        vertex(corners[3], t.right, t.top, quads[q].color);
        // Two triangles sharing the edge from bottom-right to top-left. The second quad of a run
        // has base 4 and adds 4, 5, 6 and 6, 5, 7.
        indices_.insert(indices_.end(), {base, base + 1, base + 2, base + 2, base + 1, base + 3});
    }
}

// SDL_RenderGeometry takes the blend mode from the texture, or from the renderer's draw state when
// there is none. It is set before each call, because one texture may be drawn in both modes within
// a frame.
void Sdl2Renderer::applyBlend(SDL_Texture* handle, BlendMode blend) {
    if (handle) {
        SDL_SetTextureBlendMode(handle, sdlBlend(blend));
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, sdlBlend(blend));
    }
}

bool Sdl2Renderer::directTarget(software::PixelTarget& target) {
    if (!software_) return false;
    // The window's surface is asked for on every draw, since SDL replaces it when the window is
    // resized. When any test here fails, draw falls back to SDL's geometry calls.
    SDL_Surface* surface = target_ ? target_ : window_ ? SDL_GetWindowSurface(window_) : nullptr;
    if (!surface || !surface->pixels || SDL_MUSTLOCK(surface) || surface->pitch % 4 != 0)
        return false;
    // SDL_PIXELFORMAT_RGB888 is 0xXXRRGGBB: the blitter's alpha lands in the unused byte.
    const Uint32 format = surface->format->format;
    if (format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_RGB888) return false;
    // The blitter steps by whole pixels, hence the test above that the pitch divides by four: 2560
    // bytes a row become a step of 640.
    target = {static_cast<uint32_t*>(surface->pixels), surface->w, surface->h, surface->pitch / 4};
    return true;
}

software::SourceImage Sdl2Renderer::imageFor(Texture& texture) {
    if (!known(&texture)) return {};
    // A kept image is filtered, matching the linear scale mode that readyForDrawing gives to SDL
    // textures.
    if (const software::Image* image = imageOf(&texture))
        return {image, software::Sampling::Bilinear};
    if (texture.getHandle() == placeholder_)
        return {&placeholderImage(), software::Sampling::Nearest};
    return {};
}

void Sdl2Renderer::present() {
    // An offscreen renderer has no window to show; its picture is already in target_.
    if (!target_) SDL_RenderPresent(renderer_);
}

bool Sdl2Renderer::readPixels(std::vector<uint8_t>& rgba, int& width, int& height) {
    width = outputWidth();
    height = outputHeight();
    // Four bytes a pixel in the order red, green, blue, alpha, rows packed without gaps. With a
    // window, read before present(), as SDL does not promise the back buffer's contents
    // afterwards.
    rgba.assign(static_cast<size_t>(width) * height * 4, 0);
    return SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(),
                                width * 4) == 0;
}

bool Sdl2Renderer::savePng(const std::string& path) {
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    bool ok = readPixels(rgba, w, h);
    if (ok) {
        // The surface borrows the bytes of `rgba`, so it has to be freed before that vector goes
        // out of scope.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), w, h, 32, w * 4,
                                                                  SDL_PIXELFORMAT_RGBA32);
        ok = surface && IMG_SavePNG(surface, path.c_str()) == 0;
        if (surface) SDL_FreeSurface(surface);
    }
    if (!ok) logWarning("cannot save the screenshot \"%s\": %s", path.c_str(), SDL_GetError());
    return ok;
}

}  // namespace engine
