// Axis-aligned quads drawn straight into a 640 × 960 target by the software blitter: the
// screen-sized cases a frame's background and overlays cost, and a frame's worth of small
// sprites from a mostly clear sheet. A plain memcpy of the screen is the floor to compare with.
// Every case that blends runs once for each row kernel this processor has (BM_Case/SSE2,
// BM_Case/AVX2, ...); --benchmark_filter=AVX2 picks one.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/render/software/quad_blit.h"
#include "engine/render/software/row_kernels.h"

namespace {

using namespace engine;
using namespace engine::software;

// Times drawQuad into one in-memory screen, beside a memcpy of the same size. The images and quads
// are built before the timing loop, so only drawing is measured. registerAll decides at run time
// which cases exist: the blending ones go through underKernel, which selects a row kernel and then
// calls the case. Registration therefore has to come before the library runs anything.
constexpr int kWidth = 640;
constexpr int kHeight = 960;

// The target points into pixels, so pixels must stay declared first, as members are initialised in
// declaration order. A copied Screen would still draw into the original's pixels.
struct Screen {
    // Parentheses matter here: with braces the vector would hold just these two numbers instead of
    // 614,400 pixels.
    std::vector<uint32_t> pixels = std::vector<uint32_t>(kWidth * kHeight, 0xFF204060u);
    PixelTarget target{pixels.data(), kWidth, kHeight, kWidth};
    ClipRect clip{0, 0, kWidth, kHeight};
};

Image gradient(int width, int height, uint32_t alpha) {
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Integer division keeps red and green below 255: at x = 639 of 640, 162945 / 640
            // gives 254.
            const uint32_t r = x * 255 / width, g = y * 255 / height, b = (x ^ y) & 0xFF;
            // Alpha must fit in 8 bits. The colours are stored unscaled by it.
            pixels[static_cast<size_t>(y) * width + x] = (alpha << 24) | (r << 16) | (g << 8) | b;
        }
    }
    return Image(width, height, std::move(pixels));
}

// 8 × 8 cells of 32 × 32, each a disc of solid and soft pixels on a clear background.
Image spriteSheet() {
    constexpr int kCell = 32, kCells = 8, kSize = kCell * kCells;
    std::vector<uint32_t> pixels(kSize * kSize, 0);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Offsets from the cell's centre run from -16 to 15.
            const int dx = x % kCell - kCell / 2, dy = y % kCell - kCell / 2;
            const int d2 = dx * dx + dy * dy;
            // Solid within radius 10, soft out to 12: at dx = 11, dy = 0, d2 is 121, which gives
            // 128.
            const uint32_t a = d2 < 100 ? 255 : d2 < 144 ? 128 : 0;
            pixels[y * kSize + x] = a ? (a << 24) | (static_cast<uint32_t>(x * 7) & 0xFFFFFF) : 0;
        }
    }
    return Image(kSize, kSize, std::move(pixels));
}

// Only the far corner is set; the rest relies on BlitQuad's defaults.
BlitQuad fullScreen() {
    BlitQuad q;
    q.x1 = kWidth;
    q.y1 = kHeight;
    return q;
}

void drawFullScreen(benchmark::State& state, const Image& image, const BlitQuad& quad) {
    Screen screen;
    for (auto _ : state) {
        // The screen is not reset between iterations, so a blending case draws over its own
        // earlier result.
        drawQuad(screen.target, screen.clip, image, quad);
        // Together with ClobberMemory this makes the pixels count as read, so the compiler cannot
        // drop the writes.
        benchmark::DoNotOptimize(screen.pixels.data());
        benchmark::ClobberMemory();
    }
    // Items are pixels here, 614,400 an iteration.
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}

void BM_MemcpyFullScreen(benchmark::State& state) {
    Screen screen;
    const std::vector<uint32_t> source(kWidth * kHeight, 0xFF808080u);
    for (auto _ : state) {
        std::memcpy(screen.pixels.data(), source.data(), source.size() * sizeof(uint32_t));
        benchmark::DoNotOptimize(screen.pixels.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}

void BM_OpaqueFullScreen(benchmark::State& state) {
    drawFullScreen(state, gradient(kWidth, kHeight, 255), fullScreen());
}

void BM_HalfTransparentFullScreen(benchmark::State& state) {
    // Alpha 60 of 255 is roughly 24% cover.
    drawFullScreen(state, gradient(kWidth, kHeight, 60), fullScreen());
}

void BM_HalfTransparentTintedFullScreen(benchmark::State& state) {
    BlitQuad q = fullScreen();
    // The colour is the sole difference from the untinted case, so comparing the two shows what
    // tinting costs.
    q.color = Color4B{200, 180, 255, 230};
    drawFullScreen(state, gradient(kWidth, kHeight, 60), q);
}

void BM_AdditiveFullScreen(benchmark::State& state) {
    BlitQuad q = fullScreen();
    q.blend = BlendMode::Additive;
    drawFullScreen(state, gradient(kWidth, kHeight, 60), q);
}

// A half-size picture stretched over the screen; the argument is its alpha.
void BM_ScaledTwiceFullScreen(benchmark::State& state) {
    // Reads the argument given at registration, so this case cannot be registered without one.
    drawFullScreen(state, gradient(kWidth / 2, kHeight / 2, static_cast<uint32_t>(state.range(0))),
                   fullScreen());
}

void BM_SmallSprites(benchmark::State& state) {
    constexpr int kSprites = 200;
    const Image sheet = spriteSheet();
    std::vector<BlitQuad> quads;
    for (int i = 0; i < kSprites; ++i) {
        BlitQuad q;
        // The remainder is at most 607, so the right edge reaches 639.25 at most and nothing is
        // clipped. The quarter pixel keeps the left and right edges off the pixel grid.
        q.x0 = static_cast<float>((i * 97) % (kWidth - 32)) + 0.25f;
        q.y0 = static_cast<float>((i * 61) % (kHeight - 32));
        q.x1 = q.x0 + 32;
        q.y1 = q.y0 + 32;
        const int cell = i % 64;
        q.u0 = (cell % 8) / 8.0f;
        // The inner division is meant to be whole: cell 10 is column 2, row 1, giving u0 = 0.25
        // and v0 = 0.125.
        q.v0 = (cell / 8) / 8.0f;
        q.u1 = q.u0 + 1 / 8.0f;
        q.v1 = q.v0 + 1 / 8.0f;
        quads.push_back(q);
    }
    Screen screen;
    for (auto _ : state) {
        for (const BlitQuad& q : quads) drawQuad(screen.target, screen.clip, sheet, q);
        benchmark::DoNotOptimize(screen.pixels.data());
        benchmark::ClobberMemory();
    }
    // Items are sprites here, so the rate does not compare with the full-screen cases.
    state.SetItemsProcessed(state.iterations() * kSprites);
}

using Case = void (*)(benchmark::State&);

void underKernel(benchmark::State& state, RowKernel kernel, Case run) {
    // The choice outlasts the run, so a blending case must be registered through here to be sure
    // of its kernel.
    useRowKernel(kernel);
    run(state);
}

void registerAll() {
    // Copies alone: no row kernel takes part.
    benchmark::RegisterBenchmark("BM_MemcpyFullScreen", BM_MemcpyFullScreen)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_OpaqueFullScreen", BM_OpaqueFullScreen)
        ->Unit(benchmark::kMicrosecond);
    const struct {
        const char* name;
        Case run;
        // Left empty, the case is registered once without an argument; otherwise once per value.
        std::vector<int64_t> args;
    } blending[] = {
        {"BM_HalfTransparentFullScreen", BM_HalfTransparentFullScreen, {}},
        {"BM_HalfTransparentTintedFullScreen", BM_HalfTransparentTintedFullScreen, {}},
        {"BM_AdditiveFullScreen", BM_AdditiveFullScreen, {}},
        {"BM_ScaledTwiceFullScreen", BM_ScaledTwiceFullScreen, {255, 60}},
        {"BM_SmallSprites", BM_SmallSprites, {}},
    };
    for (const auto& c : blending) {
        for (const RowKernel kernel : kRowKernels) {
            // Kernels the processor lacks are never registered, which is why underKernel need not
            // check.
            if (!rowKernelAvailable(kernel)) continue;
            const std::string name = std::string(c.name) + "/" + rowKernelName(kernel);
            benchmark::internal::Benchmark* b =
                benchmark::RegisterBenchmark(name.c_str(), underKernel, kernel, c.run);
            b->Unit(benchmark::kMicrosecond);
            for (const int64_t arg : c.args) b->Arg(arg);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    registerAll();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
