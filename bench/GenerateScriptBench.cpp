// Script generation of a synthetic building of about a million joints, beside
// baselines that only write the same bytes: the same lines copied into a line
// list (what the generator has to produce at the least), and the same bytes
// copied into one buffer. The size comes from KELVO_BENCH_STOREYS and
// KELVO_BENCH_BAYS (default 10 storeys of 316 x 316 bays).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "BuildingGenerator.h"
#include "core/model/Workspace.h"
#include "core/s2k/ImportModel.h"
#include "core/tcl/GenerateScript.h"

namespace {

struct Building {
    kelvo::Workspace Space;
    std::string Text;                  // the script as one block of bytes
    std::vector<std::size_t> Lengths;  // of its lines
};

Building& TheBuilding()
{
    static Building b = [] {
        const char* storeys = std::getenv("KELVO_BENCH_STOREYS");
        const char* bays = std::getenv("KELVO_BENCH_BAYS");
        const int s = storeys ? std::atoi(storeys) : 10;
        const int n = bays ? std::atoi(bays) : 316;
        Building built;
        built.Space.Model = kelvo::ImportModel(kelvo::SplitLines(kelvo::GenerateBuilding(s, n, n)));
        // Everything that writes lines in proportion to the model.
        built.Space.Settings.AnalysisType = kelvo::AnalysisPushover;
        built.Space.Settings.DcLoadCase = 2;
        built.Space.Settings.RecFrameForce = true;
        kelvo::GenerateScript(built.Space);
        for (const std::string& line : built.Space.TclLines) {
            built.Text += line;
            built.Lengths.push_back(line.size());
        }
        return built;
    }();
    return b;
}

void Report(benchmark::State& state, const Building& b)
{
    state.SetBytesProcessed(static_cast<long long>(state.iterations() * b.Text.size()));
    state.counters["joints"] = b.Space.Model.JointCount();
    state.counters["frames"] = b.Space.Model.FrameCount();
    state.counters["lines"] = static_cast<double>(b.Lengths.size());
}

void BM_GenerateScript(benchmark::State& state)
{
    Building& b = TheBuilding();
    for (auto _ : state) {
        kelvo::GenerateScript(b.Space);
        benchmark::DoNotOptimize(b.Space.TclLines.data());
    }
    Report(state, b);
}

// Baseline: the same lines copied into a fresh line list that replaces the
// previous one, as a generation does.
void BM_CopyLines(benchmark::State& state)
{
    const Building& b = TheBuilding();
    std::vector<std::string> previous;
    for (auto _ : state) {
        std::vector<std::string> lines;
        lines.reserve(b.Lengths.size());
        std::size_t at = 0;
        for (const std::size_t length : b.Lengths) {
            lines.emplace_back(b.Text, at, length);
            at += length;
        }
        previous.swap(lines);
        benchmark::DoNotOptimize(previous.data());
    }
    Report(state, b);
}

// Baseline: the same bytes copied into one buffer.
void BM_CopyBytes(benchmark::State& state)
{
    const Building& b = TheBuilding();
    std::string copy(b.Text.size(), '\0');
    for (auto _ : state) {
        std::memcpy(copy.data(), b.Text.data(), b.Text.size());
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    Report(state, b);
}

BENCHMARK(BM_GenerateScript)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CopyLines)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CopyBytes)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
