/*
 * Reads and writes the user-editable fields of a frame section by name, with one table as the only
 * source of names, member pointers and integer bounds. A field's type in that table picks how its
 * text is parsed and printed: integers with a range check, reals as they are, colours as
 * "#RRGGBB". SetSectionField splits "SEC.FIELD", checks the field, then applies the value to every
 * section of that name. CheckSectionField reuses the same bounds for values that arrive by another
 * route.
 */
#include "core/model/SectionFields.h"

#include <variant>

#include "core/Error.h"
#include "core/text/Numbers.h"
#include "core/text/SafeText.h"

namespace kelvo {
namespace {

// The variant's alternative decides the parse and print path of a field. Min and Max are read only
// when Member holds the int32 alternative, so they mean nothing for real or colour fields.
struct FieldEntry {
    const char* Name;
    std::variant<std::int32_t FrameSection::*, double FrameSection::*, RgbColor FrameSection::*>
        Member;
    int Min;  // smallest allowed value of an integer field
    int Max;
};

// Row order is the order of SectionFieldNames and of the field list in the unknown-field message.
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
    {"Color", &FrameSection::Color, 0, 0},
};

// Linear, case-sensitive search that returns null on a miss, so CheckSectionField can ignore an
// unknown name instead of throwing.
const FieldEntry* LookUpField(std::string_view name)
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

// Throwing form of LookUpField; the message lists every field name from the table.
const FieldEntry& FindField(std::string_view name)
{
    if (const FieldEntry* entry = LookUpField(name)) return *entry;
    throw UsageError("unknown section field '" + SafeText(name) +
                     "'; fields are: " + Join(SectionFieldNames()));
}

// Gives -1 for any character that is not a hex digit, which ParseColor takes as a rejection.
int HexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::vector<std::string> SectionFieldNames()
{
    std::vector<std::string> names;
    for (const auto& f : kFields) names.emplace_back(f.Name);
    return names;
}

// Each channel becomes two upper-case digits, high nibble first: red 200 gives "C8". A channel
// must lie in 0..255, or the nibble index runs past kHex's 16 digits.
std::string ColorText(RgbColor color)
{
    static const char kHex[] = "0123456789ABCDEF";
    std::string text = "#";
    for (const int part : {RedOf(color), GreenOf(color), BlueOf(color)}) {
        text += kHex[part >> 4];
        text += kHex[part & 15];
    }
    return text;
}

// Takes exactly seven characters, '#' and six hex digits in either case, so "#1a2B3c" parses. A
// bad digit still writes a junk value into parts[k], but ok turns false and the function throws
// before parts is used.
RgbColor ParseColor(std::string_view text)
{
    int parts[3] = {};
    bool ok = text.size() == 7 && text[0] == '#';
    for (int k = 0; ok && k < 3; ++k) {
        const int high = HexDigit(text[1 + 2 * k]), low = HexDigit(text[2 + 2 * k]);
        ok = high >= 0 && low >= 0;
        parts[k] = high * 16 + low;
    }
    if (!ok) throw Error("'" + std::string(text) + "' is not a colour (#RRGGBB)");
    return Rgb(parts[0], parts[1], parts[2]);
}

// Unknown field names throw UsageError from FindField before the value is read. Only integer
// fields are range-checked; a real field takes whatever ParseDouble returns.
void SetSectionFieldOf(FrameSection& section, std::string_view field, std::string_view value)
{
    const FieldEntry& entry = FindField(field);
    if (auto* intMember = std::get_if<std::int32_t FrameSection::*>(&entry.Member)) {
        const std::int32_t v = ParseInt(value);
        if (v < entry.Min || v > entry.Max)
            throw Error(std::to_string(v) + " is outside " + std::to_string(entry.Min) + " .. " +
                        std::to_string(entry.Max));
        section.*(*intMember) = v;
    } else if (auto* realMember = std::get_if<double FrameSection::*>(&entry.Member)) {
        section.*(*realMember) = ParseDouble(value);
    } else {
        section.*std::get<RgbColor FrameSection::*>(entry.Member) = ParseColor(value);
    }
}

std::string SectionFieldText(const FrameSection& section, std::string_view field)
{
    const FieldEntry& entry = FindField(field);
    if (auto* intMember = std::get_if<std::int32_t FrameSection::*>(&entry.Member))
        return std::to_string(section.*(*intMember));
    if (auto* realMember = std::get_if<double FrameSection::*>(&entry.Member))
        return FormatGeneralExact(section.*(*realMember));
    return ColorText(section.*std::get<RgbColor FrameSection::*>(entry.Member));
}

// rfind splits at the last dot, so a section name may itself contain dots: "B.1.Cover" gives
// section "B.1" and field "Cover".
void SetSectionField(Model& model, std::string_view target, std::string_view value)
{
    const std::size_t dot = target.rfind('.');
    if (dot == std::string_view::npos)
        throw UsageError("--section takes SEC.FIELD=VALUE, not '" + SafeText(target) + "'");
    const std::string_view secName = target.substr(0, dot);
    const std::string_view fieldName = target.substr(dot + 1);
    // The field is checked before the section is looked up, so a bad field is reported even when
    // the section name is also wrong.
    FindField(fieldName);

    // Starts at the first match, which FindFrameSection guarantees or throws for, then sets every
    // later section that has the same name.
    for (std::int32_t k = FindFrameSection(model, secName); k <= model.FrameSectionCount(); ++k) {
        FrameSection& sec = At(model.FrameSections, k);
        if (sec.Name != secName) continue;
        try {
            SetSectionFieldOf(sec, fieldName, value);
        } catch (const UsageError&) {
            throw;
        } catch (const Error& e) {
            throw UsageError(std::string(target) + ": " + e.what());
        }
    }
}

// Sections are numbered from 1. Names are only collected for sections before a match, so the
// listed names are complete only when nothing matches.
std::int32_t FindFrameSection(const Model& model, std::string_view name)
{
    std::vector<std::string> names;
    for (std::int32_t k = 1; k <= model.FrameSectionCount(); ++k) {
        if (At(model.FrameSections, k).Name == name) return k;
        names.push_back(At(model.FrameSections, k).Name);
    }
    throw UsageError("no frame section named '" + SafeText(name) +
                     "'; sections are: " + Join(names));
}

// Returns silently for an unknown field or a non-integer field; only an int32 field with a value
// outside its row's Min..Max throws.
void CheckSectionField(const FrameSection& section, std::string_view field)
{
    const FieldEntry* entry = LookUpField(field);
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
