#include <algorithm>
#include <cctype>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

#include "core/s2k/S2kReader.h"

namespace kelvo {
namespace {

struct UnitName {
    std::string_view Name;  // as shown; the file's text is compared without case
    double Size;            // in kN or m
};

// A pound-force and a kilogram-force are exact by definition.
constexpr double kPound = 4.4482216152605e-3;
constexpr double kKilogram = 9.80665e-3;
constexpr UnitName kForces[] = {
    {"N", 1e-3},
    {"kN", 1},
    {"MN", 1e3},
    {"kgf", kKilogram},
    {"kg", kKilogram},
    {"tonf", 1e3 * kKilogram},
    {"ton", 1e3 * kKilogram},
    {"lb", kPound},
    {"lbf", kPound},
    {"kip", 1e3 * kPound},
};
constexpr UnitName kLengths[] = {
    {"mm", 1e-3}, {"cm", 1e-2}, {"m", 1}, {"in", 0.0254}, {"ft", 0.3048},
};

bool SameLetters(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) !=
            std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

template <std::size_t N>
const UnitName& FindUnit(const UnitName (&units)[N], std::string_view text, const char* key)
{
    for (const UnitName& u : units)
        if (SameLetters(u.Name, text)) return u;
    std::string known;
    for (const UnitName& u : units) known += (known.empty() ? "" : ", ") + std::string(u.Name);
    throw Error("unknown " + std::string(key) + " unit '" + SafeText(text) + "' (" + known + ")");
}

constexpr std::string_view kDofNames[] = {"UX", "UY", "UZ", "RX", "RY", "RZ"};
constexpr std::string_view kSystemKeys[] = {"DOF", "LENGTH", "FORCE", "PAGE"};

// The degrees of freedom listed after DOF= (fields from `first` on, up to an
// empty field or the next key), as bits 0 .. 5 for UX .. RZ. A name the list
// does not know is an error rather than a direction silently left out: a
// model that loses RY by a typing slip would be solved without it.
std::uint8_t ReadDofList(const S2kFields& fields, std::size_t first)
{
    std::uint8_t dofs = 0;
    for (std::size_t t = first; t < fields.size() && !fields[t].empty(); ++t) {
        if (std::find(std::begin(kSystemKeys), std::end(kSystemKeys), fields[t]) !=
            std::end(kSystemKeys))
            break;
        const auto at = std::find_if(std::begin(kDofNames), std::end(kDofNames),
                                     [&](std::string_view n) { return SameLetters(n, fields[t]); });
        if (at == std::end(kDofNames))
            throw Error("unknown degree of freedom '" + SafeText(fields[t]) +
                        "' in DOF= (UX, UY, UZ, RX, RY, RZ)");
        dofs |= static_cast<std::uint8_t>(1U << (at - std::begin(kDofNames)));
    }
    if (dofs == 0) throw Error("DOF= names no degree of freedom (UX, UY, UZ, RX, RY, RZ)");
    return dofs;
}

}  // namespace

void SetForceUnit(FileUnits& units, std::string_view name)
{
    const UnitName& u = FindUnit(kForces, name, "FORCE");
    units.Force = u.Name, units.ForceInKN = u.Size;
}

void SetLengthUnit(FileUnits& units, std::string_view name)
{
    const UnitName& u = FindUnit(kLengths, name, "LENGTH");
    units.Length = u.Name, units.LengthInM = u.Size;
}

void ReadSystem(S2kReader& r)
{
    FileUnits& units = r.Target.Units;
    r.ForEachRow(r.Table("SYSTEM"), [&](std::size_t) {
        for (std::size_t t = 0; t < r.Fields.size(); ++t) {
            if (r.Fields[t] == "DOF") {
                r.Target.ActiveDofs = ReadDofList(r.Fields, t + 1);
                continue;
            }
            if (t + 1 >= r.Fields.size()) break;
            if (r.Fields[t] == "FORCE")
                SetForceUnit(units, r.Fields[t + 1]);
            else if (r.Fields[t] == "LENGTH")
                SetLengthUnit(units, r.Fields[t + 1]);
        }
    });
}

}  // namespace kelvo
