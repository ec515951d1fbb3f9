#include <benchmark/benchmark.h>

#include <cstdlib>

#include "BenchFiles.h"
#include "BuildingGenerator.h"
#include "core/s2k/ImportModel.h"

namespace {

// The building size comes from KELVO_BENCH_STOREYS / _BAYS (default 10 x 316
// x 316, a little over a million joints).
int EnvInt(const char* name, int fallback)
{
    const char* v = std::getenv(name);
    return v ? std::atoi(v) : fallback;
}

const std::string& BuildingFile()
{
    static const std::string path = [] {
        const int storeys = EnvInt("KELVO_BENCH_STOREYS", 10);
        const int bays = EnvInt("KELVO_BENCH_BAYS", 316);
        return kelvo::bench::CachedFile(
            "kelvo-bench-" + std::to_string(storeys) + "x" + std::to_string(bays) + ".s2k",
            [&] { return kelvo::GenerateBuilding(storeys, bays, bays); });
    }();
    return path;
}

// Baseline: only read the file into lines.
void BM_ReadLines(benchmark::State& state)
{
    kelvo::bench::ReadLinesBaseline(state, BuildingFile());
}

void BM_ImportModel(benchmark::State& state)
{
    const std::string& file = BuildingFile();
    std::size_t bytes = 0;
    int joints = 0;
    for (auto _ : state) {
        const kelvo::TextLines lines = kelvo::LoadLines(file);
        const kelvo::Model model = kelvo::ImportModel(lines);
        bytes = lines.Bytes().size();
        joints = model.JointCount();
    }
    state.SetBytesProcessed(static_cast<long long>(state.iterations() * bytes));
    state.counters["joints"] = joints;
}

BENCHMARK(BM_ReadLines)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ImportModel)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
