// Bytes -> lines -> import. Any exception but kelvo::Error, any sanitizer
// report, timeout or memory blow-up is a finding.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/Error.h"
#include "core/s2k/ImportModel.h"
#include "core/text/LineFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const kelvo::TextLines lines =
        kelvo::SplitLines(std::string(reinterpret_cast<const char*>(data), size));
    for (std::size_t i = 0; i < lines.size(); ++i) (void)lines[i];
    try {
        (void)kelvo::ImportModel(lines);
    } catch (const kelvo::Error&) {
    }
    return 0;
}
