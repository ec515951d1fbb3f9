/*
 * Reads benchmark settings from the environment, registers the building sizes and timing on
 * benchmarks, and provides generated building models as cached files or as imported workspaces.
 * BuildingFile keeps a static map keyed by (kind, storeys, bays), so each path is built only once
 * per process. The text is generated only when no file of that name is in the temporary folder, so
 * a file left by an earlier run is reused. AngledBuilding skips the disk and imports the generated
 * text straight from memory.
 */
#include "BenchBuildings.h"

#include <cstdlib>
#include <filesystem>
#include <map>
#include <tuple>
#include <utility>

#include "BuildingGenerator.h"
#include "core/s2k/ImportModel.h"
#include "core/text/LineFile.h"
#include "core/view/ViewTransform.h"

namespace kelvo {

int BenchEnvInt(const char* name, int fallback)
{
    // A variable that is set but not numeric gives 0 from atoi, not the fallback.
    const char* v = std::getenv(name);
    return v ? std::atoi(v) : fallback;
}

void BenchAggregated(benchmark::internal::Benchmark* bench)
{
    bench->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
}

void BenchBuildingSizes(benchmark::internal::Benchmark* bench)
{
    const char* storeys = std::getenv("KELVO_BENCH_STOREYS");
    const char* bays = std::getenv("KELVO_BENCH_BAYS");
    if (storeys || bays) {
        // Setting either variable registers just one size, and the other one takes its default of
        // 10 storeys or 316 bays.
        bench->Args({storeys ? std::atoi(storeys) : 10, bays ? std::atoi(bays) : 316});
        return;
    }
    // With neither variable set, both sizes run: 20 storeys of 44 x 44 bays, and 10 storeys of 316
    // x 316 bays.
    bench->Args({20, 44})->Args({10, 316});
}

void OnBenchBuildings(benchmark::internal::Benchmark* bench)
{
    BenchBuildingSizes(bench);
    bench->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
}

namespace {

template <class Generate>
const std::string& BuildingFile(int storeys, int bays, const char* kind, Generate generate)
{
    static std::map<std::tuple<std::string, int, int>, std::string> files;
    // operator[] inserts an empty string on the first lookup, so an empty entry means the path has
    // not been built yet.
    std::string& file = files[{kind, storeys, bays}];
    if (file.empty()) {
        // The kind prefix keeps the two formats apart: 10 x 316 gives kelvo-bench-10x316.s2k and
        // kelvo-bench-tables-10x316.s2k.
        file = (std::filesystem::temp_directory_path() /
                ("kelvo-bench-" + std::string(kind) + std::to_string(storeys) + "x" +
                 std::to_string(bays) + ".s2k"))
                   .string();
        // An existing file is used as it stands, so generation runs at most once across runs.
        if (!std::filesystem::exists(file))
            WriteFileAtomically(file, generate(storeys, bays, bays));
    }
    return file;
}

}  // namespace

const std::string& BenchBuildingFile(int storeys, int bays)
{
    return BuildingFile(storeys, bays, "", GenerateBuilding);
}

const std::string& BenchTableBuildingFile(int storeys, int bays)
{
    return BuildingFile(storeys, bays, "tables-", GenerateTableBuilding);
}

Workspace AngledBuilding(int storeys, int baysX, int baysY, int width, int height)
{
    Workspace ws;
    ws.Model = ImportModel(SplitLines(GenerateBuilding(storeys, baysX, baysY)));
    ws.View.PlanAngle = 30;
    ws.View.TiltAngle = -60;
    ZoomAll(ws, width, height);
    return ws;
}

}  // namespace kelvo
