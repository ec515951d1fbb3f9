// Script generation of generated buildings of both sizes, into memory and
// into a file, beside yardsticks that only write the same bytes: to a file (a
// plain write), and into memory (a copy). Wall time is what counts, so the
// times are real time.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "BenchBuildings.h"
#include "core/s2k/ImportModel.h"
#include "core/session/Workspace.h"
#include "core/tcl/GenerateScript.h"

namespace {

struct Building {
    kelvo::Workspace Space;
    kelvo::ScriptText Script;  // as the bytes of the file
};

Building& TheBuilding(const benchmark::State& state)
{
    static std::map<std::pair<long long, long long>, Building> buildings;
    Building& b = buildings[{state.range(0), state.range(1)}];
    if (b.Script.empty()) {
        const std::string& file = kelvo::BenchBuildingFile(state.range(0), state.range(1));
        b.Space.Model = kelvo::ImportModel(kelvo::LoadLines(file));
        // Everything that writes lines in proportion to the model.
        b.Space.Settings.AnalysisType = kelvo::AnalysisPushover;
        b.Space.Settings.DcLoadCase = 2;
        // Pushed along X at the top, the building's last joint.
        b.Space.Settings.DcNode = b.Space.Model.JointCount();
        b.Space.Settings.DcDof = 1;
        b.Space.Settings.RecFrameForce = true;
        kelvo::GenerateScriptText(b.Space.Model, b.Space.Settings, b.Script);
    }
    return b;
}

void Report(benchmark::State& state, const Building& b)
{
    state.SetBytesProcessed(static_cast<long long>(state.iterations() * b.Script.size()));
    state.counters["joints"] = b.Space.Model.JointCount();
    state.counters["frames"] = b.Space.Model.FrameCount();
}

// Generating again into the storage of the last script, as a window that
// shows the script does.
void BM_GenerateScript(benchmark::State& state)
{
    Building& b = TheBuilding(state);
    kelvo::ScriptText script;
    for (auto _ : state) {
        kelvo::GenerateScriptText(b.Space.Model, b.Space.Settings, script);
        benchmark::DoNotOptimize(script.data());
    }
    Report(state, b);
}

// Generating into fresh storage, given back after each script, as kelvo tcl
// does once: every page of the script is a new page.
void BM_GenerateScriptFresh(benchmark::State& state)
{
    Building& b = TheBuilding(state);
    for (auto _ : state) {
        kelvo::ScriptText script;
        kelvo::GenerateScriptText(b.Space.Model, b.Space.Settings, script);
        benchmark::DoNotOptimize(script.data());
    }
    Report(state, b);
}

void WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t put = ::write(fd, bytes.data(), bytes.size());
        if (put <= 0) break;
        bytes.remove_prefix(static_cast<std::size_t>(put));
    }
}

// Generating into a file in pieces while the script is written, as
// kelvo tcl -o does (without its flush to the disk): against the plain write.
void BM_GenerateScriptIntoFile(benchmark::State& state)
{
    Building& b = TheBuilding(state);
    const std::string path =
        (std::filesystem::temp_directory_path() / "kelvo-bench-script-pieces.tcl").string();
    for (auto _ : state) {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        kelvo::GenerateScriptPieces(b.Space.Model, b.Space.Settings,
                                    [&](std::string_view piece) { WriteAll(fd, piece); });
        ::close(fd);
    }
    std::filesystem::remove(path);
    Report(state, b);
}

// Yardstick: the same bytes written to a file in one write.
void BM_PlainWrite(benchmark::State& state)
{
    const Building& b = TheBuilding(state);
    const std::string path =
        (std::filesystem::temp_directory_path() / "kelvo-bench-plain-write.tcl").string();
    for (auto _ : state) {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        WriteAll(fd, b.Script.View());
        ::close(fd);
    }
    std::filesystem::remove(path);
    Report(state, b);
}

// Yardstick: the same bytes copied into one buffer.
void BM_CopyBytes(benchmark::State& state)
{
    const Building& b = TheBuilding(state);
    std::string copy(b.Script.size(), '\0');
    for (auto _ : state) {
        std::memcpy(copy.data(), b.Script.data(), b.Script.size());
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    Report(state, b);
}

BENCHMARK(BM_GenerateScript)->Apply(kelvo::OnBenchBuildings);
BENCHMARK(BM_GenerateScriptFresh)->Apply(kelvo::OnBenchBuildings);
BENCHMARK(BM_GenerateScriptIntoFile)->Apply(kelvo::OnBenchBuildings);
BENCHMARK(BM_PlainWrite)->Apply(kelvo::OnBenchBuildings);
BENCHMARK(BM_CopyBytes)->Apply(kelvo::OnBenchBuildings);

}  // namespace

BENCHMARK_MAIN();
