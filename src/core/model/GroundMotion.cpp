#include "core/model/GroundMotion.h"

#include <filesystem>

#include "core/Error.h"
#include "core/text/InputFile.h"
#include "core/text/Numbers.h"
#include "core/text/SafeText.h"

namespace kelvo {

namespace {

// Some hours of a record at a small time step.
constexpr std::uint64_t kMaxRecordBytes = std::uint64_t{64} << 20;

bool Blank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

}  // namespace

std::string GroundMotionPath(const Settings& settings, const std::string& modelPath)
{
    if (settings.GmFile != kDefaultGroundMotion) return settings.GmFile;
    if (modelPath.empty()) return {};
    return (std::filesystem::path(modelPath).parent_path() / kDefaultGroundMotion).string();
}

std::vector<double> ReadGroundMotion(const std::string& path)
{
    const std::string text = ReadRegularFile(path, kMaxRecordBytes);
    std::vector<double> values;
    std::size_t line = 1;
    for (std::size_t at = 0; at < text.size();) {
        if (Blank(text[at])) {
            if (text[at] == '\n') ++line;
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < text.size() && !Blank(text[end])) ++end;
        try {
            values.push_back(ParseDouble(std::string_view(text).substr(at, end - at)));
        } catch (const Error& e) {
            throw Error(SafeText(path, QuotedPathBytes) + ":" + std::to_string(line) + ": " +
                        e.what());
        }
        at = end;
    }
    return values;
}

}  // namespace kelvo
