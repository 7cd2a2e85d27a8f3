// Throughput of the table engine (what texwater-batch runs) over 1,000,000 generated rows, against the
// model alone on the same textures (goal: at least half its rows per second,
// so that reading and writing cost no more than the model).
//
//   ComputeSoilWater_SameTextures  the model alone, row by row
//   Batch/Exact, Batch/AsShown     the whole table through the table engine:
//                                  read from memory, every row parsed,
//                                  computed and written to a sink that drops it
//   FormatResults_EveryTexture     computing and writing the result columns of
//                                  each of the 5151 textures once: what a row
//                                  with a texture not met before costs (later
//                                  rows copy that text)
//
// The same for --model 2006 over 1,000,000 generated samples (clay, sand,
// organic matter, density factor, gravel and EC with decimals, every one
// computed; no two rows alike, so nothing is cached):
//
//   ComputeSoilWater2006_SameRows/Record   the model's record alone
//   ComputeSoilWater2006_SameRows/Profile  the record and its tension profile:
//                                          everything the columns show
//   Batch2006/Exact, Batch2006/AsShown     the whole table, as Batch above
//   FormatResults2006                      the profile and the result columns
//                                          of computed samples: the output's
//                                          share of a row
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "model/decimal_text.h"
#include "model/soilwater.h"
#include "model/soilwater2006.h"
#include "table/memory_io.h"
#include "table/model1986_columns.h"
#include "table/model2006_columns.h"
#include "table/run_table.h"

namespace texwater::table {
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

// The rows as CSV text: id, clay, sand.
std::string CsvText(const std::vector<UsedTexture>& textures) {
    std::string csv = "id,clay,sand\n";
    std::int64_t id = 0;
    for (const UsedTexture& t : textures) {
        csv += std::to_string(++id) + ',' + std::to_string(t.clay) + ',' + std::to_string(t.sand) + '\n';
    }
    return csv;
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

// Drops the table's text, as writing it to /dev/null would.
class DroppingSink final : public TextSink {
public:
    void Write(std::string_view text) override { benchmark::DoNotOptimize(text.data()); }
};

class NoReport final : public RowReport {
public:
    void Bad(long, std::string_view) override {}
};

// The engine's work on the kRows-row table csv, once an iteration.
void RunWholeTable(benchmark::State& state, const std::string& csv, const TableSettings& settings) {
    for (auto _ : state) {
        MemorySource source(csv);
        DroppingSink sink;
        NoReport report;
        if (RunTable(source, sink, settings, report).bad > 0) state.SkipWithError("rows with errors");
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_Batch(benchmark::State& state, NumberMode mode) {
    TableSettings settings;
    settings.mode = mode;
    RunWholeTable(state, CsvText(Textures(kRows)), settings);
}
BENCHMARK_CAPTURE(BM_Batch, Exact, NumberMode::Exact)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Batch, AsShown, NumberMode::AsShown)->Unit(benchmark::kMillisecond);

void BM_FormatResults_EveryTexture(benchmark::State& state, NumberMode mode) {
    const std::vector<UsedTexture> textures = Textures(5151);
    std::string text;
    for (auto _ : state) {
        for (const UsedTexture& t : textures) {
            text.clear();
            AppendModel1986Row(text, Computed1986(t), {mode, '.'}, ',');
            benchmark::DoNotOptimize(text.data());
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(textures.size()));
}
BENCHMARK_CAPTURE(BM_FormatResults_EveryTexture, Exact, NumberMode::Exact)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FormatResults_EveryTexture, AsShown, NumberMode::AsShown)->Unit(benchmark::kMillisecond);

// A sample's six values as written in the table (at most two decimals).
struct Sample2006Text {
    std::string clay, sand, om, densityFactor, gravel, ec;
};

std::string Decimals(std::int64_t hundredths) {
    std::string text = std::to_string(hundredths / 100);
    if (hundredths % 100 != 0) text += '.' + std::to_string(100 + hundredths % 100).substr(1);
    return text;
}

// count samples stepping through clay 10-40 %, sand 20-60 %, organic matter
// 0.5-6 %, density factor 0.95-1.1, gravel 0-30 % and EC 0-4 dS/m, each at
// its own pace so that rows do not repeat.
std::vector<Sample2006Text> Samples2006(std::int64_t count) {
    std::vector<Sample2006Text> samples;
    samples.reserve(static_cast<std::size_t>(count));
    for (std::int64_t i = 0; i < count; ++i) {
        samples.push_back({Decimals(1000 + i * 7 % 3001), Decimals(2000 + i * 13 % 4001), Decimals(50 + i * 11 % 551),
                           Decimals(95 + i % 16), Decimals(i * 3 % 3001), Decimals(i * 17 % 401)});
    }
    return samples;
}

double Parsed(const std::string& text) {
    double value = 0;
    ParseDouble(text.data(), text.data() + text.size(), value);
    return value;
}

SoilSample2006 ParsedSample(const Sample2006Text& t) {
    return {Parsed(t.sand), Parsed(t.clay), Parsed(t.om), Parsed(t.densityFactor), Parsed(t.gravel), Parsed(t.ec)};
}

std::string Csv2006Text(const std::vector<Sample2006Text>& samples) {
    std::string csv = "id,clay,sand,om,density_factor,gravel,ec\n";
    std::int64_t id = 0;
    for (const Sample2006Text& t : samples) {
        csv += std::to_string(++id) + ',' + t.clay + ',' + t.sand + ',' + t.om + ',' + t.densityFactor + ',' +
               t.gravel + ',' + t.ec + '\n';
    }
    return csv;
}

void BM_ComputeSoilWater2006_SameRows(benchmark::State& state, bool withProfile) {
    std::vector<SoilSample2006> samples;
    for (const Sample2006Text& t : Samples2006(kRows)) samples.push_back(ParsedSample(t));
    for (auto _ : state) {
        for (const SoilSample2006& s : samples) {
            SoilWater2006Result r = ComputeSoilWater2006(s);
            if (!r.IsComputed()) state.SkipWithError("a sample was refused");
            benchmark::DoNotOptimize(r);
            if (withProfile) {
                auto rows = TensionRows2006(r.Props);
                benchmark::DoNotOptimize(rows);
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK_CAPTURE(BM_ComputeSoilWater2006_SameRows, Record, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ComputeSoilWater2006_SameRows, Profile, true)->Unit(benchmark::kMillisecond);

void BM_Batch2006(benchmark::State& state, NumberMode mode) {
    TableSettings settings;
    settings.model = SoilModel::Saxton2006;
    settings.mode = mode;
    RunWholeTable(state, Csv2006Text(Samples2006(kRows)), settings);
}
BENCHMARK_CAPTURE(BM_Batch2006, Exact, NumberMode::Exact)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Batch2006, AsShown, NumberMode::AsShown)->Unit(benchmark::kMillisecond);

void BM_FormatResults2006(benchmark::State& state, NumberMode mode) {
    constexpr std::int64_t kSamples = 10'000;
    std::vector<SoilSample2006> samples;
    std::vector<SoilWater2006Result> results;
    for (const Sample2006Text& t : Samples2006(kSamples)) {
        samples.push_back(ParsedSample(t));
        results.push_back(ComputeSoilWater2006(samples.back()));
    }
    std::string text;
    for (auto _ : state) {
        for (std::size_t i = 0; i < samples.size(); ++i) {
            text.clear();
            AppendModel2006Row(text, Computed2006(samples[i], results[i]), {mode, '.'}, ',');
            benchmark::DoNotOptimize(text.data());
        }
    }
    state.SetItemsProcessed(state.iterations() * kSamples);
}
BENCHMARK_CAPTURE(BM_FormatResults2006, Exact, NumberMode::Exact)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FormatResults2006, AsShown, NumberMode::AsShown)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace texwater::table
