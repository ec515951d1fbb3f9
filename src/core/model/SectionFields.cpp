#include "core/model/SectionFields.h"

#include <variant>

#include "core/Error.h"
#include "core/text/Numbers.h"
#include "core/text/SafeText.h"

namespace kelvo {
namespace {

struct FieldEntry {
    const char* Name;
    std::variant<std::int32_t FrameSection::*, double FrameSection::*> Member;
    int Min;  // smallest allowed value of an integer field
    int Max;
};

const FieldEntry kFields[] = {
    {"ElemType", &FrameSection::ElemType, 1, 7},
    {"SecType", &FrameSection::SecType, 1, 2},
    {"GeoTransf", &FrameSection::GeoTransf, 1, 3},
    {"DivideFX", &FrameSection::DivideFX, 1, MaxDivisions},
    {"DivideFY", &FrameSection::DivideFY, 1, MaxDivisions},
    {"BarNumNX", &FrameSection::BarNumNX, 0, MaxBars},
    {"BarNumNY", &FrameSection::BarNumNY, 0, MaxBars},
    {"Cover", &FrameSection::Cover, 0, 0},
    {"XBarTop", &FrameSection::XBarTop, 0, 0},
    {"YBarBot", &FrameSection::YBarBot, 0, 0},
};

const FieldEntry* FindField(std::string_view name)
{
    for (const auto& f : kFields)
        if (name == f.Name) return &f;
    return nullptr;
}

template <class List>
std::string Join(const List& names)
{
    std::string out;
    for (const auto& n : names) {
        if (!out.empty()) out += ", ";
        out += n;
    }
    return out;
}

}  // namespace

std::vector<std::string> SectionFieldNames()
{
    std::vector<std::string> names;
    for (const auto& f : kFields) names.emplace_back(f.Name);
    return names;
}

void SetSectionField(Model& model, std::string_view target, std::string_view value)
{
    const std::size_t dot = target.rfind('.');
    if (dot == std::string_view::npos)
        throw UsageError("--section takes SEC.FIELD=VALUE, not '" + SafeText(target) + "'");
    const std::string_view secName = target.substr(0, dot);
    const std::string_view fieldName = target.substr(dot + 1);

    const FieldEntry* field = FindField(fieldName);
    if (!field)
        throw UsageError("unknown section field '" + SafeText(fieldName) +
                         "'; fields are: " + Join(SectionFieldNames()));

    bool found = false;
    for (std::int32_t k = 1; k <= model.FrameSectionCount(); ++k) {
        FrameSection& sec = At(model.FrameSections, k);
        if (sec.Name != secName) continue;
        found = true;
        try {
            if (auto* intMember = std::get_if<std::int32_t FrameSection::*>(&field->Member)) {
                const std::int32_t v = ParseInt(value);
                if (v < field->Min || v > field->Max)
                    throw UsageError(std::string(target) + ": " + std::to_string(v) +
                                     " is outside " + std::to_string(field->Min) + " .. " +
                                     std::to_string(field->Max));
                sec.*(*intMember) = v;
            } else {
                sec.*std::get<double FrameSection::*>(field->Member) = ParseDouble(value);
            }
        } catch (const UsageError&) {
            throw;
        } catch (const Error& e) {
            throw UsageError(std::string(target) + ": " + e.what());
        }
    }
    if (!found) {
        std::vector<std::string> names;
        for (std::int32_t k = 1; k <= model.FrameSectionCount(); ++k)
            names.push_back(At(model.FrameSections, k).Name);
        throw UsageError("no frame section named '" + SafeText(secName) +
                         "'; sections are: " + Join(names));
    }
}

void CheckSectionField(const FrameSection& section, std::string_view field)
{
    const FieldEntry* entry = FindField(field);
    const auto* member =
        entry ? std::get_if<std::int32_t FrameSection::*>(&entry->Member) : nullptr;
    if (!member) return;
    const std::int32_t v = section.*(*member);
    if (v < entry->Min || v > entry->Max)
        throw Error("section " + SafeText(section.Name) + ": " + std::string(field) + "=" +
                    std::to_string(v) + " is out of range (" + std::to_string(entry->Min) + " .. " +
                    std::to_string(entry->Max) + ")");
}

}  // namespace kelvo
