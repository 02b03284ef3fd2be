/*
 * Paints a small square picture in code and returns it as an SDL surface. makeWindowIcon() asks
 * pixelAt() for a colour at each pixel's centre, and the last shape there that covers the point
 * decides it. Nothing is blended, so edges are hard.
 */
#include "hosts/desktop/window/window_icon.h"

#include <SDL2/SDL.h>

#include <cmath>
#include <cstdint>

namespace desktop {
namespace {

constexpr int kSize = 64;

struct Colour {
    uint8_t r, g, b, a;
};
constexpr Colour kClear{0, 0, 0, 0};
constexpr Colour kOutline{40, 30, 30, 255};
constexpr Colour kSkin{255, 214, 170, 255};
constexpr Colour kHair{120, 70, 30, 255};
constexpr Colour kCrown{255, 200, 0, 255};
constexpr Colour kCheek{255, 150, 150, 255};

bool inCircle(double x, double y, double cx, double cy, double r) {
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
}

// One pixel of the picture; later layers win.
Colour pixelAt(double x, double y) {
    Colour c = kClear;
    const double cx = 32, cy = 38;
    // The skin disc drawn next has a radius 2 pixels smaller, which leaves this colour as a rim.
    if (inCircle(x, y, cx, cy, 23)) c = kOutline;
    if (inCircle(x, y, cx, cy, 21)) c = kSkin;
    if (inCircle(x, y, cx, cy, 21) && y < 30) c = kHair;
    if (inCircle(x, y, 24, 40, 3) || inCircle(x, y, 40, 40, 3)) c = kOutline;
    if (inCircle(x, y, 19, 47, 3) || inCircle(x, y, 45, 47, 3)) c = kCheek;
    const bool mouth = std::abs(y - 50) < 1.5 && std::abs(x - cx) < 6;
    if (mouth) c = kOutline;
    // The crown: a band with three points above it.
    const bool band = y >= 13 && y < 19 && std::abs(x - cx) < 14;
    const double tip = std::fmod(std::abs(x - cx) + 7, 14);  // peaks at x - cx = 0 and ±14
    const bool point = y >= 5 && y < 13 && std::abs(x - cx) < 14 && (13 - y) > std::abs(tip - 7);
    if (band || point) c = kCrown;
    return c;
}

}  // namespace

SDL_Surface* makeWindowIcon() {
    // RGBA32 means red, green, blue, alpha in memory order on any machine, as the byte writes
    // below need.
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_RGBA32);
    if (!icon) return nullptr;
    auto* row = static_cast<uint8_t*>(icon->pixels);
    // Rows advance by pitch because SDL may pad them beyond 4 * kSize bytes.
    for (int y = 0; y < kSize; ++y, row += icon->pitch) {
        for (int x = 0; x < kSize; ++x) {
            // Centres keep the picture symmetrical: columns 31 and 32 sample 0.5 either side of
            // cx.
            const Colour c = pixelAt(x + 0.5, y + 0.5);
            uint8_t* p = row + 4 * x;
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    }
    return icon;
}

}  // namespace desktop
