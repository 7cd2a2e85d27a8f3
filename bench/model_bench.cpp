// Cost of the soil-water model: one texture, every texture of the domain
// (clay + sand <= 100, 5151 textures; goal: under 5 ms), and the texture of
// every inside pixel of the triangle picture. The 2006 model: one sample
// with density factor, gravel and EC, alone and with its tension profile.
#include <benchmark/benchmark.h>

#include "model/soilwater.h"
#include "model/soilwater2006.h"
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

void BM_ComputeSoilWater2006_OneSample(benchmark::State& state, bool withProfile) {
    SoilSample2006 sample{40, 20, 2.5, 1.1, 15, 2};
    for (auto _ : state) {
        benchmark::DoNotOptimize(sample);
        SoilWater2006Result r = ComputeSoilWater2006(sample);
        benchmark::DoNotOptimize(r);
        if (withProfile) {
            auto rows = TensionRows2006(r.Props);
            benchmark::DoNotOptimize(rows);
        }
    }
}
BENCHMARK_CAPTURE(BM_ComputeSoilWater2006_OneSample, Alone, false);
BENCHMARK_CAPTURE(BM_ComputeSoilWater2006_OneSample, WithProfile, true);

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
