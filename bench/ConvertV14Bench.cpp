/*
 * Times converting a generated block of solids, against a baseline that only reads the same file
 * into lines. BlockFile builds its path once per process from KELVO_BENCH_SOLIDS_SIDE, and the
 * cached file is generated only when it is absent. The gap between the two benchmarks is the cost
 * of conversion alone.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "BenchFiles.h"
#include "V14BlockGenerator.h"
#include "core/s2k/ConvertV14.h"

namespace {

// A block of KELVO_BENCH_SOLIDS_SIDE cubed solids (default 100: a million
// solids, 1,030,301 joints).
const std::string& BlockFile()
{
    static const std::string path = [] {
        const char* side = std::getenv("KELVO_BENCH_SOLIDS_SIDE");
        // A side of n gives n cubed solids.
        const int n = side ? std::atoi(side) : 100;
        return kelvo::bench::CachedFile("kelvo-bench-v14-" + std::to_string(n) + ".s2k",
                                        [&] { return kelvo::GenerateV14Block(n, n, n); });
    }();
    return path;
}

// Baseline: only read the file into lines.
void BM_ReadV14Lines(benchmark::State& state)
{
    kelvo::bench::ReadLinesBaseline(state, BlockFile());
}

void BM_ConvertV14(benchmark::State& state)
{
    const std::string& file = BlockFile();
    std::size_t bytes = 0;
    int solids = 0;
    for (auto _ : state) {
        // Loading is inside the timed loop, just as in the baseline, so the two timings can be
        // compared directly.
        const kelvo::TextLines lines = kelvo::LoadLines(file);
        const kelvo::V14Conversion result = kelvo::ConvertV14(lines);
        bytes = lines.Bytes().size();
        solids = result.SolidCount;
    }
    // The file size times the number of iterations gives the throughput.
    state.SetBytesProcessed(static_cast<long long>(state.iterations() * bytes));
    state.counters["solids"] = solids;
}

// The iteration count is fixed at three, because every pass reads the whole file.
BENCHMARK(BM_ReadV14Lines)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ConvertV14)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
