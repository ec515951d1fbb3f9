// Bytes of a recorder file -> one step read and parsed. The first byte
// chooses the step (0 to 255, so steps past the end are tried as well);
// anything but a clean value list or a kelvo::Error is a finding.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/Error.h"
#include "core/post/RecordedLines.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    const std::int64_t step = data[0];
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    try {
        (void)kelvo::ReadRecordedStep(bytes, step, "node0.out");
    } catch (const kelvo::Error&) {
    }
    return 0;
}
