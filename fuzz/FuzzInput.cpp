#include "FuzzInput.h"

#include "core/Error.h"
#include "core/model/SectionFields.h"
#include "core/s2k/ImportModel.h"
#include "core/text/LineFile.h"

namespace kelvo {

FuzzInput SplitFuzzInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view all(reinterpret_cast<const char*>(data), size);
    constexpr std::string_view kMarker = "\n%%kelvo\n";
    const std::size_t marker = all.find(kMarker);
    FuzzInput input;
    input.ModelBytes = all.substr(0, marker == std::string_view::npos ? all.size() : marker + 1);
    if (marker == std::string_view::npos) return input;
    std::string_view rest = all.substr(marker + kMarker.size());
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        const std::size_t blank = line.find(' ');
        if (blank == std::string_view::npos) continue;
        input.Options.emplace_back(line.substr(0, blank), line.substr(blank + 1));
    }
    return input;
}

bool ImportFuzzModel(const FuzzInput& input, Model& model)
{
    try {
        model = ImportModel(SplitLines(std::string(input.ModelBytes)));
        return true;
    } catch (const Error&) {
        return false;
    }
}

void ApplyFuzzOptions(const FuzzInput& input, Model& model, Settings& settings, ViewState& view)
{
    for (const auto& [keyword, text] : input.Options) {
        const std::size_t eq = text.find('=');
        if (eq == std::string_view::npos) continue;
        try {
            if (keyword == "set")
                SetOption(settings, view, text.substr(0, eq), text.substr(eq + 1));
            else if (keyword == "section")
                SetSectionField(model, text.substr(0, eq), text.substr(eq + 1));
        } catch (const UsageError&) {
        }
    }
}

}  // namespace kelvo
