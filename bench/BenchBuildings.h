#pragma once

#include <benchmark/benchmark.h>

#include <string>

#include "core/session/Workspace.h"

namespace kelvo {

// The whole number in the environment variable `name`, or `fallback` where it is unset.
int BenchEnvInt(const char* name, int fallback);

// Five runs in milliseconds, only their summary reported: for benchmarks whose
// figure moves with what else the machine is doing.
void BenchAggregated(benchmark::internal::Benchmark* bench);

// The buildings the benchmarks run on, as (storeys, bays each way): 20 x 44 x
// 44 (42,525 joints, 15 MB) and 10 x 316 x 316 (1,105,379 joints, 401 MB), or
// the one size that KELVO_BENCH_STOREYS and KELVO_BENCH_BAYS give.
void BenchBuildingSizes(benchmark::internal::Benchmark* bench);
// Those sizes, five runs each, timed in milliseconds by the wall clock (the
// file system's share counts): what the benchmarks over the files use.
void OnBenchBuildings(benchmark::internal::Benchmark* bench);

// The file of that building under the temporary folder, written on first use.
const std::string& BenchBuildingFile(int storeys, int bays);
// The same building in the table format (GenerateTableBuilding).
const std::string& BenchTableBuildingFile(int storeys, int bays);

// The generated building imported and seen from an angle, as while rotating,
// fitted to a width x height window.
Workspace AngledBuilding(int storeys, int baysX, int baysY, int width, int height);

}  // namespace kelvo
