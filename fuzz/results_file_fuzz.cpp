// Bytes of a recorder file, written to a file and read back through the
// reader's blocks (as the windows and render --results read a run) -> every
// line parsed, then one step looked up again. The first byte chooses that
// step. Anything but clean values or a kelvo::Error is a finding.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/Error.h"
#include "core/post/RecordedLines.h"

namespace {

// One scratch file for the whole run, rewritten for every input.
const std::string& ScratchPath()
{
    static const std::string path = [] {
        const char* dir = std::getenv("TMPDIR");
        std::string pattern = std::string(dir && *dir ? dir : "/tmp") + "/kelvo-results-XXXXXX";
        const int fd = mkstemp(pattern.data());
        if (fd < 0) std::abort();
        close(fd);
        return pattern;
    }();
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    const std::int64_t step = data[0];
    const std::string& path = ScratchPath();
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) std::abort();
    if (size > 1 && std::fwrite(data + 1, 1, size - 1, file) != size - 1) std::abort();
    std::fclose(file);
    try {
        kelvo::RecordedLineReader reader(path, "node0.out");
        std::string line;
        std::vector<double> values;
        while (reader.Next(line))
            kelvo::ParseRecordedLine(line, reader.Name(), reader.LineNumber(), values);
        kelvo::RecordedLineReader again(path, "node0.out");
        (void)again.Line(step);
    } catch (const kelvo::Error&) {
    }
    return 0;
}
