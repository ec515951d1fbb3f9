// Import of generated buildings of both sizes, beside the yardstick of
// counting the file's lines as `wc -l` does: read it in blocks and count the
// line feeds. Wall time is what counts, so the times are real time.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

#include "BenchBuildings.h"
#include "core/s2k/ImportModel.h"

namespace {

// Yardstick: what `wc -l` does.
void BM_CountLines(benchmark::State& state)
{
    const std::string& file = kelvo::BenchBuildingFile(state.range(0), state.range(1));
    std::vector<char> block(std::size_t{1} << 17);
    std::size_t bytes = 0;
    for (auto _ : state) {
        const int fd = ::open(file.c_str(), O_RDONLY);
        std::size_t lines = 0;
        bytes = 0;
        for (ssize_t got; (got = ::read(fd, block.data(), block.size())) > 0;) {
            lines += static_cast<std::size_t>(std::count(block.data(), block.data() + got, '\n'));
            bytes += static_cast<std::size_t>(got);
        }
        ::close(fd);
        benchmark::DoNotOptimize(lines);
    }
    state.SetBytesProcessed(static_cast<long long>(state.iterations() * bytes));
}

// Only the file into lines.
void BM_LoadLines(benchmark::State& state)
{
    const std::string& file = kelvo::BenchBuildingFile(state.range(0), state.range(1));
    std::size_t bytes = 0;
    for (auto _ : state) {
        const kelvo::TextLines lines = kelvo::LoadLines(file);
        bytes = lines.Bytes().size();
        benchmark::DoNotOptimize(lines.size());
    }
    state.SetBytesProcessed(static_cast<long long>(state.iterations() * bytes));
}

// File to model.
void BM_ImportModel(benchmark::State& state)
{
    const std::string& file = kelvo::BenchBuildingFile(state.range(0), state.range(1));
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

BENCHMARK(BM_CountLines)->Apply(kelvo::OnBenchBuildings);
BENCHMARK(BM_LoadLines)->Apply(kelvo::OnBenchBuildings);
BENCHMARK(BM_ImportModel)->Apply(kelvo::OnBenchBuildings);

}  // namespace

BENCHMARK_MAIN();
