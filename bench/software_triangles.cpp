// Textured triangles drawn straight into a 640 × 960 target by the software rasteriser: a big
// sprite turned and one scaled (the cases stage 20's frame spends most on), and a frame's
// worth of small turned sprites. The quad blitter drawing the big sprite upright, one texel to
// a pixel, is the floor to compare with.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/render/software/quad_blit.h"
#include "engine/render/software/triangles.h"

namespace {

using namespace engine;
using namespace engine::software;

constexpr int kWidth = 640;
constexpr int kHeight = 960;
constexpr double kPi = 3.14159265358979323846;

struct Screen {
    std::vector<uint32_t> pixels = std::vector<uint32_t>(kWidth * kHeight, 0xFF204060u);
    PixelTarget target{pixels.data(), kWidth, kHeight, kWidth};
    ClipRect clip{0, 0, kWidth, kHeight};
};

// A disc of solid and soft pixels on a clear background, at the given alpha.
Image sprite(int size, uint32_t alpha) {
    std::vector<uint32_t> pixels(static_cast<size_t>(size) * size, 0);
    const int r = size / 2;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const int dx = x - r, dy = y - r;
            const int d2 = dx * dx + dy * dy;
            const uint32_t a = d2 < r * r * 3 / 4 ? alpha : d2 < r * r ? alpha / 2 : 0;
            const uint32_t rgb = (static_cast<uint32_t>(x) << 16) | (static_cast<uint32_t>(y) << 8);
            pixels[static_cast<size_t>(y) * size + x] = a ? (a << 24) | (rgb & 0xFFFFFF) : 0;
        }
    }
    return Image(size, size, std::move(pixels));
}

// A w × h sprite at centre (cx, cy), turned by degrees, showing [u0, u0 + du] × [v0, v0 + dv].
struct Sprite {
    TexturedVertex corners[4];
};

Sprite placed(double cx, double cy, double w, double h, double degrees, float u0 = 0, float v0 = 0,
              float du = 1, float dv = 1) {
    const double c = std::cos(degrees * kPi / 180), s = std::sin(degrees * kPi / 180);
    const double xs[4] = {-w / 2, w / 2, -w / 2, w / 2};
    const double ys[4] = {-h / 2, -h / 2, h / 2, h / 2};
    Sprite out;
    for (int i = 0; i < 4; ++i) {
        out.corners[i] = {static_cast<float>(cx + xs[i] * c - ys[i] * s),
                          static_cast<float>(cy + xs[i] * s + ys[i] * c), u0 + du * (i % 2),
                          v0 + dv * (i / 2)};
    }
    return out;
}

constexpr int kQuadIndices[6] = {0, 1, 2, 1, 3, 2};

void drawSprites(benchmark::State& state, const Image& image, const std::vector<Sprite>& sprites,
                 Sampling sampling, double pixelsPerSprite) {
    Screen screen;
    for (auto _ : state) {
        for (const Sprite& s : sprites) {
            drawTriangles(screen.target, screen.clip, &image, s.corners, 4, kQuadIndices, 6,
                          Color4B{}, BlendMode::Alpha, sampling);
        }
        benchmark::DoNotOptimize(screen.pixels.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(
        static_cast<int64_t>(state.iterations() * sprites.size() * pixelsPerSprite));
}

Sampling samplingOf(const benchmark::State& state) {
    return state.range(0) ? Sampling::Bilinear : Sampling::Nearest;
}

// The argument: 1 bilinear, 0 nearest.
void BM_Turned300(benchmark::State& state) {
    drawSprites(state, sprite(300, 128), {placed(320, 480, 300, 300, 30)}, samplingOf(state),
                300.0 * 300.0);
}
BENCHMARK(BM_Turned300)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void BM_Scaled300(benchmark::State& state) {
    drawSprites(state, sprite(300, 128), {placed(320, 480, 285, 285, 0)}, samplingOf(state),
                285.0 * 285.0);
}
BENCHMARK(BM_Scaled300)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void BM_FiftyTurned64(benchmark::State& state) {
    constexpr int kSprites = 50;
    std::vector<Sprite> sprites;
    for (int i = 0; i < kSprites; ++i) {
        const double cx = 40 + (i * 97) % (kWidth - 80);
        const double cy = 40 + (i * 61) % (kHeight - 80);
        const int cell = i % 4;
        sprites.push_back(
            placed(cx, cy, 64, 64, i * 37.0, (cell % 2) * 0.5f, (cell / 2) * 0.5f, 0.5f, 0.5f));
    }
    drawSprites(state, sprite(128, 255), sprites, samplingOf(state), 64.0 * 64.0);
}
BENCHMARK(BM_FiftyTurned64)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void BM_Upright300QuadBlitter(benchmark::State& state) {
    const Image image = sprite(300, 128);
    BlitQuad q;
    q.x0 = 170;
    q.y0 = 330;
    q.x1 = 470;
    q.y1 = 630;
    Screen screen;
    for (auto _ : state) {
        drawQuad(screen.target, screen.clip, image, q);
        benchmark::DoNotOptimize(screen.pixels.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 300 * 300);
}
BENCHMARK(BM_Upright300QuadBlitter)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
