/*
 * Compares reading joint-displacement files byte by byte against LoadJointDisplacements. Files()
 * writes the data set once into the temporary folder and reuses it on later runs. Each file holds
 * up to 100 joints, with one line per step: a leading 0.01 × step, then three values per joint.
 * Both benchmarks run three fixed iterations.
 */
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "BenchBuildings.h"
#include "core/post/ResultFiles.h"
#include "core/text/LineFile.h"

namespace {

namespace fs = std::filesystem;

struct Recorded {
    kelvo::Model Model;
    std::string Folder;
    int Steps = 0;
};

// KELVO_BENCH_JOINTS joints (default 1,000,000) recorded over
// KELVO_BENCH_STEPS steps (default 100), in groups of 100 as the recorders
// write them: 10,000 files of 100 lines of 301 numbers for the default.
const Recorded& Files()
{
    // The lambda initialises a function-local static, so the files are generated at most once per
    // process, however many benchmarks call Files().
    static const Recorded recorded = [] {
        Recorded r;
        const int joints = kelvo::BenchEnvInt("KELVO_BENCH_JOINTS", 1000000);
        r.Steps = kelvo::BenchEnvInt("KELVO_BENCH_STEPS", 100);
        r.Model.Joints.resize(static_cast<std::size_t>(joints) + 1);
        r.Folder = (fs::temp_directory_path() / ("kelvo-bench-results-" + std::to_string(joints) +
                                                 "x" + std::to_string(r.Steps)))
                       .string();
        // An existing folder is taken as complete, because only a finished write is renamed to
        // this name. The name carries the joint and step counts, so different settings never share
        // a folder.
        if (fs::exists(r.Folder)) return r;
        // Written beside, then renamed, so that a run cut short leaves nothing half made.
        const std::string partial = r.Folder + ".partial";
        fs::remove_all(partial);
        fs::create_directories(partial);
        std::string bytes;
        char number[32];
        // g counts groups of 100 joints: 250 joints give groups 0, 1 and 2, holding 100, 100 and
        // 50.
        for (int g = 0; g * 100 < joints; ++g) {
            const int count = std::min(100, joints - g * 100);
            bytes.clear();
            for (int step = 1; step <= r.Steps; ++step) {
                auto put = [&](double v) {
                    // Six significant digits in general format are written straight into the stack
                    // buffer, with no locale and no allocation.
                    const auto end = std::to_chars(number, number + sizeof number, v,
                                                   std::chars_format::general, 6);
                    bytes.append(number, end.ptr);
                };
                put(0.01 * step);
                for (int k = 0; k < 3 * count; ++k) {
                    bytes += ' ';
                    // Values cycle through seven multiples by k % 7 and grow with the step. For
                    // example, step 2 and k = 8 give -1.234567e-5 × 2 × 2, printed as
                    // -4.93827e-05.
                    put(-1.234567e-5 * step * (k % 7 + 1));
                }
                bytes += '\n';
            }
            std::FILE* f =
                std::fopen((fs::path(partial) / kelvo::JointResultFile(g)).c_str(), "wb");
            std::fwrite(bytes.data(), 1, bytes.size(), f);
            std::fclose(f);
        }
        fs::rename(partial, r.Folder);
        return r;
    }();
    return recorded;
}

// On Linux ru_maxrss is the peak so far in KiB, which is why BM_LoadLastStep divides it by 1024
// for MiB.
long PeakKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Baseline: read the same files whole, one after the other, into one buffer.
void BM_ReadResultBytes(benchmark::State& state)
{
    const Recorded& r = Files();
    std::string buffer(1 << 16, '\0');
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        for (int g = 0; g * 100 < r.Model.JointCount(); ++g) {
            std::FILE* f =
                std::fopen((fs::path(r.Folder) / kelvo::JointResultFile(g)).c_str(), "rb");
            for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), f)) > 0;)
                bytes += n;
            std::fclose(f);
        }
        benchmark::DoNotOptimize(bytes);
    }
    state.SetBytesProcessed(static_cast<long long>(state.iterations() * bytes));
}

// The last step of every joint: every file read to its end.
void BM_LoadLastStep(benchmark::State& state)
{
    const Recorded& r = Files();
    kelvo::Results results;
    for (auto _ : state) {
        kelvo::LoadJointDisplacements(r.Folder, r.Model, r.Steps, results);
        benchmark::DoNotOptimize(results.JointDisplacements.data());
    }
    // The byte total comes from listing the folder after the timed loop, so the listing itself is
    // not measured.
    std::uintmax_t bytes = 0;
    for (const auto& e : fs::directory_iterator(r.Folder)) bytes += e.file_size();
    state.SetBytesProcessed(static_cast<long long>(state.iterations() * bytes));
    state.counters["joints"] = r.Model.JointCount();
    state.counters["peak_MiB"] = static_cast<double>(PeakKiB()) / 1024;
}

BENCHMARK(BM_ReadResultBytes)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LoadLastStep)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
