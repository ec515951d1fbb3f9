#pragma once

#include <benchmark/benchmark.h>

#include <string>

namespace kelvo {

// The buildings the benchmarks run on, as (storeys, bays each way): 20 x 44 x
// 44 (42,525 joints, 15 MB) and 10 x 316 x 316 (1,105,379 joints, 401 MB), or
// the one size that KELVO_BENCH_STOREYS and KELVO_BENCH_BAYS give.
void BenchBuildingSizes(benchmark::internal::Benchmark* bench);

// The file of that building under the temporary folder, written on first use.
const std::string& BenchBuildingFile(int storeys, int bays);
// The same building in the table format (GenerateTableBuilding).
const std::string& BenchTableBuildingFile(int storeys, int bays);

}  // namespace kelvo
