#include "core/model/SettingsFile.h"

#include <filesystem>
#include <unordered_map>
#include <unordered_set>

#include "core/Error.h"
#include "core/model/JointPlaces.h"
#include "core/model/SectionFields.h"
#include "core/text/Numbers.h"
#include "core/text/SafeText.h"

namespace kelvo {
namespace {

constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kSettingsHeading = "[settings]";
constexpr std::string_view kSectionHeading = "[section ";
// Enough for a message that quotes a name and a value.
constexpr std::size_t kMessageBytes = 400;

// Outside text as a message quotes it.
std::string Quote(std::string_view text)
{
    std::string quoted(1, '\'');
    quoted += SafeText(text);
    quoted += '\'';
    return quoted;
}

std::string_view Trim(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(kBlanks);
    return text.substr(first, last - first + 1);
}

// The settings the file keeps: those the script generator reads.
bool Kept(const SettingInfo& info)
{
    return info.Group == SettingGroup::Script;
}

std::string ValueText(const SettingInfo& info, const Settings& settings)
{
    return std::visit(
        [&](auto member) -> std::string {
            using M = decltype(member);
            if constexpr (std::is_same_v<M, std::string Settings::*>)
                return settings.*member;
            else if constexpr (std::is_same_v<M, bool Settings::*>)
                return settings.*member ? "1" : "0";
            else if constexpr (std::is_same_v<M, std::int32_t Settings::*>)
                return std::to_string(settings.*member);
            else if constexpr (std::is_same_v<M, double Settings::*>)
                return FormatGeneralExact(settings.*member);
            else
                return std::string();  // the view state is not kept
        },
        info.Member);
}

// Applies lines to copies, so that a fault leaves the originals alone.
class SettingsReader {
public:
    SettingsReader(const std::string& name, const Settings& settings, const Model& model)
        : name_(name), settings_(settings), sections_(model.FrameSections)
    {
        for (std::int32_t k = 1; k <= model.FrameSectionCount(); ++k)
            byName_[At(model.FrameSections, k).Name].push_back(k);
    }

    void Read(const TextLines& lines)
    {
        if (lines.empty() || Trim(lines[0]) != kSettingsVersionLine) {
            line_ = 1;
            const std::string_view first = lines.empty() ? std::string_view() : Trim(lines[0]);
            if (first.starts_with("kelvo-settings "))
                Fail("this program reads '" + std::string(kSettingsVersionLine) + "', not " +
                     Quote(first));
            Fail("not a Kelvo settings file: the first line must be '" +
                 std::string(kSettingsVersionLine) + "'");
        }
        for (line_ = 2; line_ <= lines.size(); ++line_) {
            const std::string_view text = Trim(lines[line_ - 1]);
            if (text.empty() || text[0] == '#') continue;
            if (text[0] == '[')
                Heading(text);
            else
                Assignment(text);
        }
    }

    Settings& ReadSettings() { return settings_; }
    RecordArray<FrameSection>& ReadSections() { return sections_; }

    // A change of element type that the model cannot take fails at the line
    // that set the type of the frame's section, else at the last such line.
    void CheckTypes(const Model& model)
    {
        const auto fault = FaultOfSectionChange(model, model.FrameSections, sections_);
        if (!fault) return;
        const auto found = typeLines_.find(At(model.Frames, fault->Frame).SecNum);
        line_ = found != typeLines_.end() ? found->second : lastTypeLine_;
        Fail("the element type cannot change: " + fault->Message);
    }

private:
    [[noreturn]] void Fail(const std::string& message) const
    {
        throw Error(name_ + ":" + std::to_string(line_) + ": " + message);
    }

    // A heading given twice would have its second part silently win.
    void Once(const std::string& heading)
    {
        const auto [it, fresh] = headingLines_.emplace(heading, line_);
        if (!fresh)
            Fail(heading + " is given twice, on lines " + std::to_string(it->second) + " and " +
                 std::to_string(line_));
    }

    void Heading(std::string_view text)
    {
        block_ = nullptr;
        inSettings_ = false;
        if (text == kSettingsHeading) {
            Once(std::string(kSettingsHeading));
            inSettings_ = true;
        } else if (text.starts_with(kSectionHeading) && text.back() == ']') {
            const std::string name(Trim(
                text.substr(kSectionHeading.size(), text.size() - kSectionHeading.size() - 1)));
            Once("[section " + SafeText(name) + "]");
            const auto found = byName_.find(name);
            if (found == byName_.end()) Fail("the model has no frame section " + Quote(name));
            block_ = &found->second;
        } else {
            Fail(Quote(text) + " is not a heading; headings are [settings] and [section NAME]");
        }
    }

    void Assignment(std::string_view text)
    {
        const std::size_t eq = text.find('=');
        if (eq == std::string_view::npos) Fail(Quote(text) + " is not NAME = VALUE");
        const std::string_view key = Trim(text.substr(0, eq)), value = Trim(text.substr(eq + 1));
        if (!inSettings_ && !block_)
            Fail(Quote(key) + " comes before a [settings] or [section NAME] heading");
        if (inSettings_) {
            const SettingInfo* info = FindSetting(key);
            if (info && !Kept(*info))
                Fail(Quote(key) +
                     " is a view setting; the file keeps the analysis and recorder settings");
        }
        try {
            if (inSettings_) {
                ViewState unused;
                SetOption(settings_, unused, key, value);
            } else {
                for (const std::int32_t k : *block_) {
                    SetSectionFieldOf(At(sections_, k), key, value);
                    if (key == "ElemType") typeLines_[k] = lastTypeLine_ = line_;
                }
            }
        } catch (const UsageError& e) {
            // These messages quote the name and the value as they came.
            Fail(SafeText(e.what(), kMessageBytes));
        } catch (const Error& e) {
            Fail(SafeText(key) + ": " + SafeText(e.what(), kMessageBytes));
        }
    }

    const std::string& name_;
    std::size_t line_ = 0;
    Settings settings_;
    RecordArray<FrameSection> sections_;
    std::unordered_map<std::string, std::vector<std::int32_t>> byName_;
    bool inSettings_ = false;
    const std::vector<std::int32_t>* block_ = nullptr;
    std::unordered_map<std::int32_t, std::size_t> typeLines_;  // section -> its ElemType line
    std::size_t lastTypeLine_ = 0;
    std::unordered_map<std::string, std::size_t> headingLines_;  // heading -> its line
};

}  // namespace

std::string SettingsPathFor(const std::string& modelPath)
{
    std::filesystem::path path(modelPath);
    path.replace_extension(".kelvo");
    return path.string();
}

std::vector<std::string> SettingsFileLines(const Settings& settings, const Model& model,
                                           SettingsPart part)
{
    std::vector<std::string> lines = {
        std::string(kSettingsVersionLine),
        "# Kelvo keeps here what the model file cannot hold, by the names that",
        "# --set and --section take. Lines starting with '#' are comments."};
    if (part == SettingsPart::All) {
        lines.emplace_back();
        lines.emplace_back(kSettingsHeading);
        for (const SettingInfo& info : SettingTable())
            if (Kept(info))
                lines.push_back(std::string(info.Name) + " = " + ValueText(info, settings));
    }
    // Sections are found by name, and a name heads one part of the file: of
    // sections that share a name, the first speaks for all.
    std::unordered_set<std::string> written;
    for (std::int32_t k = 1; k <= model.FrameSectionCount(); ++k) {
        const FrameSection& section = At(model.FrameSections, k);
        if (!written.insert(section.Name).second) continue;
        lines.emplace_back();
        lines.push_back(std::string(kSectionHeading) + section.Name + "]");
        for (const std::string& field : SectionFieldNames())
            lines.push_back(field + " = " + SectionFieldText(section, field));
    }
    return lines;
}

void SaveSettingsFile(const std::string& path, const Settings& settings, const Model& model,
                      SettingsPart part)
{
    SaveLinesCrLf(path, SettingsFileLines(settings, model, part));
}

void ApplySettingsLines(const TextLines& lines, const std::string& name, Settings& settings,
                        Model& model, SettingsPart part)
{
    SettingsReader reader(name, settings, model);
    reader.Read(lines);
    reader.CheckTypes(model);
    if (part == SettingsPart::All) settings = std::move(reader.ReadSettings());
    model.FrameSections = std::move(reader.ReadSections());
}

void ResetModelSettings(Settings& settings)
{
    const Settings defaults;
    for (const SettingInfo& info : SettingTable()) {
        if (!Kept(info)) continue;
        std::visit(
            [&](auto member) {
                using M = decltype(member);
                if constexpr (std::is_same_v<M, std::int32_t ViewState::*> ||
                              std::is_same_v<M, double ViewState::*>)
                    return;  // the view is not kept
                else
                    settings.*member = defaults.*member;
            },
            info.Member);
    }
}

}  // namespace kelvo
