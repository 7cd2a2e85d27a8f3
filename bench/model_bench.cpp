// Cost of the soil-water model: one texture, every texture of the domain
// (clay + sand <= 100, 5151 textures; goal: under 5 ms), and the texture of
// every inside pixel of the triangle picture.
#include <benchmark/benchmark.h>

#include "model/soilwater.h"
#include "model/texture.h"

namespace texwater {
namespace {

void BM_ComputeSoilWater_OneTexture(benchmark::State& state) {
    std::int32_t clay = 34, sand = 33;
    for (auto _ : state) {
        benchmark::DoNotOptimize(clay);
        benchmark::DoNotOptimize(sand);
        TSoilWaterProps p = ComputeSoilWater(clay, sand);
        benchmark::DoNotOptimize(p);
    }
}
BENCHMARK(BM_ComputeSoilWater_OneTexture);

void BM_ComputeSoilWater_WholeDomain(benchmark::State& state) {
    for (auto _ : state) {
        for (std::int32_t clay = 0; clay <= 100; ++clay) {
            for (std::int32_t sand = 0; clay + sand <= 100; ++sand) {
                TSoilWaterProps p = ComputeSoilWater(clay, sand);
                benchmark::DoNotOptimize(p);
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * 5151);
}
BENCHMARK(BM_ComputeSoilWater_WholeDomain)->Unit(benchmark::kMillisecond);

void BM_TextureAt_EveryInsidePixel(benchmark::State& state) {
    std::int64_t pixels = 0;
    for (auto _ : state) {
        for (std::int32_t Y = 0; Y < 335; ++Y) {
            for (std::int32_t X = 0; X < 378; ++X) {
                if (!IsInTriangle(X, Y)) continue;
                TSoilTexture t = TextureAt(X, Y);
                benchmark::DoNotOptimize(t);
                ++pixels;
            }
        }
    }
    state.SetItemsProcessed(pixels);
}
BENCHMARK(BM_TextureAt_EveryInsidePixel)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace texwater
