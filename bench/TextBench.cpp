#include <benchmark/benchmark.h>

#include "engine/render/FontCache.h"
#include "engine/render/LabelRaster.h"

namespace {

using namespace qe;

// A typical button caption, at raster scale 1 (design size) and 2 (a window twice as big).
const TextStyle kCaption{FontCache::kFallbackFont, 50};
constexpr const char* kText = "CONTINUE";

LabelPaint captionPaint(int64_t scale) {
    LabelPaint paint;
    paint.color = {113, 4, 4};
    paint.shadow.enabled = true;
    paint.scale = float(scale);
    return paint;
}

void BM_LayoutText(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(layoutText(kText, kCaption));
}
BENCHMARK(BM_LayoutText);

void BM_RasterizeLabel(benchmark::State& state) {
    TextLayout layout = layoutText(kText, kCaption);
    LabelPaint paint = captionPaint(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(rasterizeLabel(layout, paint));
}
BENCHMARK(BM_RasterizeLabel)->Arg(1)->Arg(2);

// What a label costs when its text or a letter's colour changes.
void BM_LayoutAndRasterize(benchmark::State& state) {
    LabelPaint paint = captionPaint(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(rasterizeLabel(layoutText(kText, kCaption), paint));
}
BENCHMARK(BM_LayoutAndRasterize)->Arg(1)->Arg(2);

// The first label of a font: file read, face set-up and glyphs rendered from nothing.
void BM_FirstLabelOfAFont(benchmark::State& state) {
    LabelPaint paint = captionPaint(1);
    for (auto _ : state) {
        FontCache::getInstance().clear();
        benchmark::DoNotOptimize(rasterizeLabel(layoutText(kText, kCaption), paint));
    }
}
BENCHMARK(BM_FirstLabelOfAFont);

}  // namespace
