#include "BenchBuildings.h"

#include <cstdlib>
#include <filesystem>
#include <map>
#include <utility>

#include "BuildingGenerator.h"
#include "core/text/LineFile.h"

namespace kelvo {

void BenchBuildingSizes(benchmark::internal::Benchmark* bench)
{
    const char* storeys = std::getenv("KELVO_BENCH_STOREYS");
    const char* bays = std::getenv("KELVO_BENCH_BAYS");
    if (storeys || bays) {
        bench->Args({storeys ? std::atoi(storeys) : 10, bays ? std::atoi(bays) : 316});
        return;
    }
    bench->Args({20, 44})->Args({10, 316});
}

const std::string& BenchBuildingFile(int storeys, int bays)
{
    static std::map<std::pair<int, int>, std::string> files;
    std::string& file = files[{storeys, bays}];
    if (file.empty()) {
        file = (std::filesystem::temp_directory_path() /
                ("kelvo-bench-" + std::to_string(storeys) + "x" + std::to_string(bays) + ".s2k"))
                   .string();
        if (!std::filesystem::exists(file))
            WriteFileAtomically(file, GenerateBuilding(storeys, bays, bays));
    }
    return file;
}

}  // namespace kelvo
