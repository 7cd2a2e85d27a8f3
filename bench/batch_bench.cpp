// Throughput of texwater-batch over 1,000,000 generated rows, against the
// model alone on the same textures (goal: at least half its rows per second,
// so that reading and writing cost no more than the model).
//
//   ComputeSoilWater_SameTextures  the model alone, row by row
//   Batch/Exact, Batch/AsShown     the whole table: read from memory, every
//                                  row parsed, computed and written to /dev/null
//   FormatResults_EveryTexture     computing and writing the result columns of
//                                  each of the 5151 textures once: what a row
//                                  with a texture not met before costs (later
//                                  rows copy that text)
#include <benchmark/benchmark.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "batch/batch.h"
#include "batch/output.h"
#include "batch/results.h"
#include "model/soilwater.h"

namespace texwater::batch {
namespace {

constexpr std::int64_t kRows = 1'000'000;

// Every texture of the domain in turn (clay + sand <= 100), as many as asked.
std::vector<UsedTexture> Textures(std::int64_t count) {
    std::vector<UsedTexture> textures;
    while (static_cast<std::int64_t>(textures.size()) < count) {
        for (std::int32_t clay = 0; clay <= 100; ++clay) {
            for (std::int32_t sand = 0; clay + sand <= 100; ++sand) {
                if (static_cast<std::int64_t>(textures.size()) < count) textures.push_back({clay, sand});
            }
        }
    }
    return textures;
}

// The rows as a CSV file in memory: id, clay, sand.
int CsvInMemory(const std::vector<UsedTexture>& textures) {
    std::string csv = "id,clay,sand\n";
    std::int64_t id = 0;
    for (const UsedTexture& t : textures) {
        csv += std::to_string(++id) + ',' + std::to_string(t.clay) + ',' + std::to_string(t.sand) + '\n';
    }
    const int fd = ::memfd_create("batch_bench.csv", 0);
    if (fd < 0 || ::write(fd, csv.data(), csv.size()) != static_cast<ssize_t>(csv.size())) std::abort();
    return fd;
}

void BM_ComputeSoilWater_SameTextures(benchmark::State& state) {
    const std::vector<UsedTexture> textures = Textures(kRows);
    for (auto _ : state) {
        for (const UsedTexture& t : textures) {
            TSoilWaterProps p = ComputeSoilWater(t.clay, t.sand);
            benchmark::DoNotOptimize(p);
        }
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_ComputeSoilWater_SameTextures)->Unit(benchmark::kMillisecond);

void BM_Batch(benchmark::State& state, NumberMode mode) {
    const int fd = CsvInMemory(Textures(kRows));
    BatchSettings settings;
    settings.mode = mode;
    for (auto _ : state) {
        ::lseek(fd, 0, SEEK_SET);
        Output output("/dev/null");
        const int code = RunBatch(fd, "bench", output, settings, stderr);
        output.Commit();
        if (code != kAllRowsGood) state.SkipWithError("rows with errors");
    }
    ::close(fd);
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK_CAPTURE(BM_Batch, Exact, NumberMode::Exact)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Batch, AsShown, NumberMode::AsShown)->Unit(benchmark::kMillisecond);

void BM_FormatResults_EveryTexture(benchmark::State& state, NumberMode mode) {
    const std::vector<UsedTexture> textures = Textures(5151);
    std::string text;
    for (auto _ : state) {
        for (const UsedTexture& t : textures) {
            text.clear();
            AppendResults(text, t, ComputeSoilWater(t.clay, t.sand), {mode, '.'}, ',');
            benchmark::DoNotOptimize(text.data());
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(textures.size()));
}
BENCHMARK_CAPTURE(BM_FormatResults_EveryTexture, Exact, NumberMode::Exact)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FormatResults_EveryTexture, AsShown, NumberMode::AsShown)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace texwater::batch
