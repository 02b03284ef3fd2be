#include "engine/render/sdl2/sdl2_renderer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/render/sdl2/axis_aligned_quad.h"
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
    if (SDL_GetRendererInfo(renderer, &info) == 0)
        software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    std::unique_ptr<Sdl2Renderer> made(new Sdl2Renderer(renderer, nullptr, software));
    made->window_ = window;
    return made;
}

std::unique_ptr<Sdl2Renderer> Sdl2Renderer::createOffscreen(int width, int height) {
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
    textures().releaseAll();
    images_.clear();
    fonts_.reset();
    if (placeholder_) SDL_DestroyTexture(placeholder_);
    SDL_DestroyRenderer(renderer_);
    if (target_) SDL_FreeSurface(target_);
}

int Sdl2Renderer::outputWidth() const {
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
    images_.erase(&texture);
    auto* sdlTexture = static_cast<SDL_Texture*>(handle);
    if (sdlTexture && sdlTexture != placeholder_) SDL_DestroyTexture(sdlTexture);
}

void Sdl2Renderer::adopt(Texture& texture, int pixelsWide, int pixelsHigh, float contentScale,
                         SDL_Texture* handle, std::unique_ptr<software::Image> image) {
    textures().adopt(texture, pixelsWide, pixelsHigh, contentScale, handle);
    if (image) images_.emplace(&texture, std::move(*image));
}

bool Sdl2Renderer::loadTexture(Texture& texture, const std::string& fullPath, float contentScale) {
    SDL_Surface* image = image_preloader::take(fullPath);
    if (!image) image = IMG_Load(fullPath.c_str());
    if (!image) return false;
    const int w = image->w, h = image->h;
    SDL_Texture* handle = nullptr;
    std::unique_ptr<software::Image> kept;
    const bool stored = storePixels(image, handle, kept);
    SDL_FreeSurface(image);
    if (!stored) return false;
    adopt(texture, w, h, contentScale, handle, std::move(kept));
    return true;
}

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
    SDL_SetSurfaceBlendMode(pixels, SDL_BLENDMODE_NONE);
    const bool copied = SDL_BlitSurface(pixels, nullptr, into, nullptr) == 0;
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
    SDL_UpdateTexture(handle, nullptr, image.pixels().data(), image.width() * 4);
    readyForDrawing(handle);
    return handle;
}

SDL_Texture* Sdl2Renderer::placeholderTexture() {
    if (placeholder_) return placeholder_;
    placeholder_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                     kPlaceholderPixels, kPlaceholderPixels);
    if (!placeholder_) return nullptr;
    std::vector<uint32_t> pixels(kPlaceholderPixels * kPlaceholderPixels);
    for (int y = 0; y < kPlaceholderPixels; ++y) {
        for (int x = 0; x < kPlaceholderPixels; ++x) {
            const bool magenta = ((x / kPlaceholderCell) + (y / kPlaceholderCell)) % 2 == 0;
            pixels[y * kPlaceholderPixels + x] = magenta ? 0xFFFF00FFu : 0xFF000000u;
        }
    }
    SDL_UpdateTexture(placeholder_, nullptr, pixels.data(), kPlaceholderPixels * 4);
    SDL_SetTextureScaleMode(placeholder_, SDL_ScaleModeNearest);
    return placeholder_;
}

void Sdl2Renderer::makePlaceholder(Texture& texture, float contentScale) {
    const int side = static_cast<int>(std::lround(kPlaceholderPoints * contentScale));
    adopt(texture, side, side, contentScale, placeholderTexture(), nullptr);
}

bool Sdl2Renderer::known(Texture* texture) {
    if (textures().holds(*texture)) return true;
    // Made while another backend was current (a headless run that only now takes a picture).
    // Text cannot be rasterised again from the texture alone, so it stays out of the picture.
    if (texture->getPath().empty()) return false;
    if (texture->isPlaceholder() ||
        !loadTexture(*texture, texture->getPath(), texture->getContentScale()))
        makePlaceholder(*texture, texture->getContentScale());
    return true;
}

SDL_Texture* Sdl2Renderer::handleFor(Texture* texture) {
    if (!known(texture)) return nullptr;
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
    if (SDL_Surface* surface = w > 0 ? rasterizeText(font, text, {255, 255, 255, 255}) : nullptr) {
        storePixels(surface, handle, kept);
        SDL_FreeSurface(surface);
    }
    adopt(*texture, std::max(w, 1), std::max(h, 1), contentScale, handle, std::move(kept));
    TextImage image;
    image.texture = texture;
    texture->release();
    image.size = {w / contentScale, h / contentScale};
    return image;
}

// --- Frames ----------------------------------------------------------------------------------

void Sdl2Renderer::drawFrame(const RenderQueue& queue, Size designSize, Rect viewPort,
                             Size frameSize) {
    drawCalls_ = 0;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    software::PixelTarget direct;
    const bool drawsDirect = directTarget(direct);
    if (!drawsDirect) SDL_RenderClear(renderer_);

    const float outW = static_cast<float>(outputWidth()), outH = static_cast<float>(outputHeight());
    if (frameSize.width <= 0 || frameSize.height <= 0) frameSize = {outW, outH};
    if (designSize.width <= 0 || designSize.height <= 0) designSize = frameSize;
    const float sx = outW / frameSize.width, sy = outH / frameSize.height;
    const float left = viewPort.origin.x * sx, bottom = viewPort.origin.y * sy;
    const float kx = viewPort.size.width * sx / designSize.width;
    const float ky = viewPort.size.height * sy / designSize.height;

    const SDL_Rect clip{static_cast<int>(std::lround(left)),
                        static_cast<int>(std::lround(outH - bottom - viewPort.size.height * sy)),
                        static_cast<int>(std::lround(viewPort.size.width * sx)),
                        static_cast<int>(std::lround(viewPort.size.height * sy))};
    SDL_RenderSetClipRect(renderer_, &clip);

    const std::vector<Vertex>& source = queue.vertices();
    vertices_.resize(source.size());
    for (size_t i = 0; i < source.size(); ++i) {
        const Vertex& v = source[i];
        vertices_[i].position = {left + v.position.x * kx, outH - (bottom + v.position.y * ky)};
        // SDL refuses a whole geometry call when one coordinate leaves the texture, which
        // would blank every sprite of that sheet for one picture listed past its edge.
        vertices_[i].tex_coord = {std::clamp(v.u, 0.0f, 1.0f), std::clamp(v.v, 0.0f, 1.0f)};
        vertices_[i].color = {v.color.r, v.color.g, v.color.b, v.color.a};
    }
    indices_.assign(queue.indices().begin(), queue.indices().end());

    if (drawsDirect) {
        drawDirect(queue, direct, clip);
    } else {
        for (const DrawCommand& command : queue.commands()) {
            if (command.indexCount == 0) continue;
            SDL_Texture* handle = nullptr;
            if (command.texture) {
                handle = handleFor(command.texture);
                if (!handle) continue;
            }
            applyBlend(handle, command.blend);
            SDL_RenderGeometry(
                renderer_, handle, vertices_.data(), static_cast<int>(vertices_.size()),
                indices_.data() + command.firstIndex, static_cast<int>(command.indexCount));
            ++drawCalls_;
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void Sdl2Renderer::applyBlend(SDL_Texture* handle, BlendMode blend) {
    if (handle) {
        SDL_SetTextureBlendMode(handle, sdlBlend(blend));
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, sdlBlend(blend));
    }
}

bool Sdl2Renderer::directTarget(software::PixelTarget& target) {
    if (!software_) return false;
    SDL_Surface* surface = target_ ? target_ : window_ ? SDL_GetWindowSurface(window_) : nullptr;
    if (!surface || !surface->pixels || SDL_MUSTLOCK(surface) || surface->pitch % 4 != 0)
        return false;
    // SDL_PIXELFORMAT_RGB888 is 0xXXRRGGBB: the blitter's alpha lands in the unused byte.
    const Uint32 format = surface->format->format;
    if (format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_RGB888) return false;
    target = {static_cast<uint32_t*>(surface->pixels), surface->w, surface->h, surface->pitch / 4};
    return true;
}

void Sdl2Renderer::drawDirect(const RenderQueue& queue, const software::PixelTarget& target,
                              const SDL_Rect& sdlClip) {
    // What SDL has queued must land before pixels are written here.
    SDL_RenderFlush(renderer_);
    const software::ClipRect clip{sdlClip.x, sdlClip.y, sdlClip.w, sdlClip.h};
    clearOutside(target, openingPicturesCover(queue, target, clip)
                             ? software::clipRegion(target, clip)
                             : software::Region{});
    corners_.resize(vertices_.size());
    for (size_t i = 0; i < vertices_.size(); ++i) {
        const SDL_Vertex& v = vertices_[i];
        corners_[i] = {v.position.x, v.position.y, v.tex_coord.x, v.tex_coord.y};
    }
    const int vertexCount = static_cast<int>(vertices_.size());
    bool sdlQueued = false;
    for (const DrawCommand& command : queue.commands()) {
        if (command.indexCount == 0) continue;
        Texture* texture = command.texture;
        if (texture && !known(texture)) continue;
        const software::Image* image = texture ? imageOf(texture) : nullptr;
        // The placeholder has no pixels of ours: all of it goes through SDL.
        const bool ours = !texture || image;

        uint32_t pendingFirst = command.firstIndex, pendingCount = 0;
        auto sendPending = [&] {
            if (pendingCount == 0) return;
            SDL_Texture* handle = texture ? handleFor(texture) : nullptr;
            if (!texture || handle) {
                applyBlend(handle, command.blend);
                SDL_RenderGeometry(renderer_, handle, vertices_.data(), vertexCount,
                                   indices_.data() + pendingFirst, static_cast<int>(pendingCount));
                sdlQueued = true;
            }
            pendingCount = 0;
        };

        const uint32_t end = command.firstIndex + command.indexCount;
        // A quad's two triangles at a time; a strip's last triangle on its own.
        for (uint32_t i = command.firstIndex, count = 0; i < end; i += count) {
            count = std::min<uint32_t>(end - i, 6);
            const int* indices = indices_.data() + i;
            software::Quad quad;
            quad.blend = command.blend;
            const bool upright =
                ours && count == 6 && readAxisAlignedQuad(vertices_.data(), indices, quad) &&
                (!image || showsTexelsOneToOne(quad, image->width(), image->height()));
            // The triangles take one colour; corners shaded apart are left to SDL.
            const SDL_Color* colour = ours && !upright ? sharedColour(indices, count) : nullptr;
            if (!upright && !colour) {
                if (pendingCount == 0) pendingFirst = i;
                pendingCount += count;
                continue;
            }
            sendPending();
            if (sdlQueued) {
                SDL_RenderFlush(renderer_);
                sdlQueued = false;
            }
            if (upright && image) {
                software::drawQuad(target, clip, *image, quad);
            } else if (upright) {
                software::fillQuad(target, clip, quad);
            } else {
                software::drawTriangles(target, clip, image, corners_.data(), vertexCount, indices,
                                        static_cast<int>(count),
                                        {colour->r, colour->g, colour->b, colour->a}, command.blend,
                                        software::Sampling::Bilinear);
            }
        }
        sendPending();
        ++drawCalls_;
    }
    if (sdlQueued) SDL_RenderFlush(renderer_);
}

bool Sdl2Renderer::openingPicturesCover(const RenderQueue& queue,
                                        const software::PixelTarget& target,
                                        const software::ClipRect& clip) const {
    const software::Region whole = software::clipRegion(target, clip);
    if (whole.empty() || queue.commands().empty()) return false;
    const DrawCommand& first = queue.commands().front();
    const software::Image* image = first.texture ? imageOf(first.texture) : nullptr;
    if (!image || !image->opaque() || first.blend != BlendMode::Alpha) return false;
    // A few rectangles that do not overlap and add up to the clip's area tile it.
    constexpr int kMostTiles = 4;
    software::Region tiles[kMostTiles];
    int count = 0;
    int64_t area = 0;
    const int64_t wanted = static_cast<int64_t>(whole.columns.size()) * whole.rows.size();
    const uint32_t end = first.firstIndex + first.indexCount;
    for (uint32_t i = first.firstIndex; i + 6 <= end && count < kMostTiles; i += 6) {
        software::Quad quad;
        if (!readAxisAlignedQuad(vertices_.data(), indices_.data() + i, quad) ||
            !showsTexelsOneToOne(quad, image->width(), image->height()) ||
            !(quad.color == Color4B{255, 255, 255, 255}) ||
            !std::isfinite(quad.u0 + quad.u1 + quad.v0 + quad.v1))
            return false;
        const software::Region tile = software::coveredRegion(target, clip, quad);
        if (tile.empty()) continue;
        for (int k = 0; k < count; ++k) {
            const software::Region& t = tiles[k];
            if (tile.columns.begin < t.columns.end && t.columns.begin < tile.columns.end &&
                tile.rows.begin < t.rows.end && t.rows.begin < tile.rows.end)
                return false;
        }
        tiles[count++] = tile;
        area += static_cast<int64_t>(tile.columns.size()) * tile.rows.size();
        if (area == wanted) return true;
    }
    return false;
}

void Sdl2Renderer::clearOutside(const software::PixelTarget& target, const software::Region& kept) {
    constexpr uint32_t kBlack = 0xFF000000u;
    for (int y = 0; y < target.height; ++y) {
        uint32_t* row = software::targetRow(target, y, 0);
        if (kept.empty() || y < kept.rows.begin || y >= kept.rows.end) {
            std::fill_n(row, target.width, kBlack);
        } else {
            std::fill_n(row, kept.columns.begin, kBlack);
            std::fill_n(row + kept.columns.end, target.width - kept.columns.end, kBlack);
        }
    }
}

const SDL_Color* Sdl2Renderer::sharedColour(const int* indices, uint32_t count) const {
    const SDL_Color& first = vertices_[static_cast<size_t>(indices[0])].color;
    for (uint32_t k = 1; k < count; ++k) {
        const SDL_Color& c = vertices_[static_cast<size_t>(indices[k])].color;
        if (c.r != first.r || c.g != first.g || c.b != first.b || c.a != first.a) return nullptr;
    }
    return &first;
}

void Sdl2Renderer::present() {
    if (!target_) SDL_RenderPresent(renderer_);
}

bool Sdl2Renderer::readPixels(std::vector<uint8_t>& rgba, int& width, int& height) {
    width = outputWidth();
    height = outputHeight();
    rgba.assign(static_cast<size_t>(width) * height * 4, 0);
    return SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(),
                                width * 4) == 0;
}

bool Sdl2Renderer::savePng(const std::string& path) {
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    bool ok = readPixels(rgba, w, h);
    if (ok) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), w, h, 32, w * 4,
                                                                  SDL_PIXELFORMAT_RGBA32);
        ok = surface && IMG_SavePNG(surface, path.c_str()) == 0;
        if (surface) SDL_FreeSurface(surface);
    }
    if (!ok) logWarning("cannot save the screenshot \"%s\": %s", path.c_str(), SDL_GetError());
    return ok;
}

}  // namespace engine
