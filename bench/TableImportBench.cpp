// The import of a table-format building beside the import of the same
// building in the version-6 format (BM_ImportModel of ImportBench): the aim is
// within 2x of it. Both read the file from the disk cache into a model.
#include <benchmark/benchmark.h>

#include "BenchBuildings.h"
#include "core/s2k/ImportModel.h"
#include "core/s2k/TableModel.h"

namespace {

void BM_ImportVersion6(benchmark::State& state)
{
    const std::string& file = kelvo::BenchBuildingFile(state.range(0), state.range(1));
    int joints = 0;
    for (auto _ : state) {
        const kelvo::TextLines lines = kelvo::LoadLines(file);
        joints = kelvo::ImportModel(lines).JointCount();
    }
    state.counters["joints"] = joints;
}

void BM_ImportTables(benchmark::State& state)
{
    const std::string& file = kelvo::BenchTableBuildingFile(state.range(0), state.range(1));
    int joints = 0, shells = 0, loads = 0;
    for (auto _ : state) {
        const kelvo::TextLines lines = kelvo::LoadLines(file);
        const kelvo::TableImport imported = kelvo::ImportTableModel(lines);
        joints = imported.Model.JointCount();
        shells = imported.Model.ShellCount();
        loads = imported.Model.LoadCount();
    }
    state.counters["joints"] = joints;
    state.counters["shells"] = shells;
    state.counters["loads"] = loads;
}

BENCHMARK(BM_ImportVersion6)
    ->Apply(kelvo::BenchBuildingSizes)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);
BENCHMARK(BM_ImportTables)
    ->Apply(kelvo::BenchBuildingSizes)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

}  // namespace
BENCHMARK_MAIN();
