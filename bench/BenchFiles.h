#pragma once

#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <string>

#include "core/text/LineFile.h"

namespace kelvo::bench {

// A generated file in the temporary folder, written on first use and kept
// for later runs.
inline std::string CachedFile(const std::string& name, const std::function<std::string()>& generate)
{
    const std::string file = (std::filesystem::temp_directory_path() / name).string();
    if (!std::filesystem::exists(file)) WriteFileAtomically(file, generate());
    return file;
}

// The baseline of every reader: only loading the file into lines.
inline void ReadLinesBaseline(benchmark::State& state, const std::string& file)
{
    std::size_t bytes = 0;
    for (auto _ : state) {
        const TextLines lines = LoadLines(file);
        bytes = lines.Bytes().size();
        benchmark::DoNotOptimize(lines.size());
    }
    state.SetBytesProcessed(static_cast<long long>(state.iterations() * bytes));
}

}  // namespace kelvo::bench
