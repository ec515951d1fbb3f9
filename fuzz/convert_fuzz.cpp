// Bytes -> version-14 conversion -> import of what it wrote. A conversion may
// refuse its input (kelvo::Error), but what it does write must import or be
// refused cleanly too; anything else, a sanitizer report, a timeout or a
// memory blow-up is a finding.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/Error.h"
#include "core/s2k/ConvertV14.h"
#include "core/s2k/ImportModel.h"
#include "core/text/LineFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    kelvo::V14Conversion converted;
    try {
        converted = kelvo::ConvertV14Text(std::string(reinterpret_cast<const char*>(data), size));
    } catch (const kelvo::Error&) {
        return 0;
    }
    try {
        (void)kelvo::ImportModel(kelvo::SplitLines(std::move(converted.Text)));
    } catch (const kelvo::Error&) {
    }
    return 0;
}
