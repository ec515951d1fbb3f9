#include "core/s2k/ConvertV14.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "core/s2k/ImportModel.h"
#include "core/s2k/OpenModel.h"
#include "core/s2k/RowLabels.h"
#include "core/s2k/V14Tables.h"
#include "core/text/Numbers.h"
#include "core/text/SafeText.h"

namespace kelvo {
namespace {

constexpr std::string_view kJointTable = "JOINT COORDINATES";
constexpr std::string_view kRestraintTable = "JOINT RESTRAINT ASSIGNMENTS";
constexpr std::string_view kForceTable = "JOINT LOADS - FORCE";
constexpr std::string_view kSolidTable = "CONNECTIVITY - SOLID";
constexpr std::string_view kAssignTable = "SOLID PROPERTY ASSIGNMENTS";
constexpr std::string_view kPropertyTable = "SOLID PROPERTY DEFINITIONS";
constexpr std::string_view kMaterialTable = "MATERIAL PROPERTIES 02 - BASIC MECHANICAL PROPERTIES";
constexpr std::string_view kProgramTable = "PROGRAM CONTROL";

constexpr std::string_view kDofKeys[] = {"U1", "U2", "U3", "R1", "R2", "R3"};
constexpr std::string_view kForceKeys[] = {"F1", "F2", "F3", "M1", "M2", "M3"};
// The version-6 keys of the same six components.
constexpr std::string_view kLoadKeys[] = {"UX", "UY", "UZ", "RX", "RY", "RZ"};
constexpr std::string_view kCornerKeys[] = {"Joint1", "Joint2", "Joint3", "Joint4",
                                            "Joint5", "Joint6", "Joint7", "Joint8"};
// What a solid gets when the file does not say its material.
constexpr std::int32_t kUnknownSection = 100;

struct JointRecord {
    double X = 0, Y = 0, Z = 0;
    unsigned Fixed = 0;  // bit d for U1, U2, U3, R1, R2, R3
};

struct LoadEntry {
    std::int32_t Case = 0;   // 0-based, in order of the patterns' first rows
    std::int32_t Joint = 0;  // row position
    std::array<double, 6> Value{};
};

struct SolidMaterial {
    std::string_view Name;
    std::size_t Line = 0;  // the property definition that names it
    double E = 0, Nu = 0;
    bool Found = false;
};

// In the %0.4E form, with more digits where the value needs them to read
// back the same: coordinates must not move, nor joints merge.
void AppendExact(std::string& out, double value, int significant)
{
    char buf[40];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    int digits = 0;
    for (const char* p = buf; p != res.ptr && *p != 'e'; ++p) digits += *p >= '0' && *p <= '9';
    AppendE(out, value, std::max(significant, digits));
}

// A name as one version-6 field: blanks and separators become "_".
std::string PlainName(std::string_view name)
{
    std::string s(name);
    for (char& c : s)
        if (static_cast<unsigned char>(c) <= 32 || c == '=' || c == ',' || c == '"') c = '_';
    return s.empty() ? "_" : s;
}

std::string_view Trim(std::string_view s)
{
    while (!s.empty() && static_cast<unsigned char>(s.front()) <= 32) s.remove_prefix(1);
    while (!s.empty() && static_cast<unsigned char>(s.back()) <= 32) s.remove_suffix(1);
    return s;
}

// The file's force and length units ("Kip, in, F"); N and mm when it does
// not say.
std::pair<std::string, std::string> UnitsOf(const V14Tables& tables)
{
    std::pair<std::string, std::string> units{"N", "mm"};
    tables.ForEachRow(tables.Find(kProgramTable), [&](const V14Row& row) {
        const std::string_view* text = row.Find("CurrUnits");
        if (!text) return;
        const std::size_t comma = text->find(',');
        if (comma == std::string_view::npos) return;
        const std::string_view rest = text->substr(comma + 1);
        units = {PlainName(Trim(text->substr(0, comma))),
                 PlainName(Trim(rest.substr(0, rest.find(','))))};
    });
    return units;
}

// Tables of loads, elements or assignments whose rows the conversion leaves out.
bool HoldsModelData(std::string_view name)
{
    return name.find("LOADS") != std::string_view::npos || name.starts_with("CONNECTIVITY") ||
           name.ends_with("ASSIGNMENTS");
}

class Converter {
public:
    explicit Converter(const TextLines& lines) : tables_(lines) {}

    V14Conversion Run()
    {
        ReadJoints();
        ReadRestraints();
        ReadLoads();
        ReadSolids();
        ReadMaterials();
        V14Conversion result;
        Write(result.Text);
        result.JointCount = joints_.Count();
        result.SolidCount = solids_.Count();
        Report(result);
        return result;
    }

private:
    std::int32_t JointOf(const V14Row& row, std::string_view key) const
    {
        return joints_.Require(row.Require(key), "joint");
    }

    void ReadJoints()
    {
        const V14Table* table = tables_.Find(kJointTable);
        if (table) {
            joints_.Reserve(table->RecordCount);
            jointRecords_.reserve(static_cast<std::size_t>(table->RecordCount));
        }
        tables_.ForEachRow(table, [&](const V14Row& row) {
            joints_.Add(row.Require("Joint"), row.Line);
            jointRecords_.push_back({ParseDouble(row.Require("XorR")),
                                     ParseDouble(row.Require("Y")), ParseDouble(row.Require("Z"))});
        });
        joints_.Finish("joint");
    }

    void ReadRestraints()
    {
        tables_.ForEachRow(tables_.Find(kRestraintTable), [&](const V14Row& row) {
            JointRecord& joint = jointRecords_[static_cast<std::size_t>(JointOf(row, "Joint") - 1)];
            for (std::size_t d = 0; d < 6; ++d) {
                const std::string_view* flag = row.Find(kDofKeys[d]);
                if (flag && *flag == "Yes") joint.Fixed |= 1u << d;
            }
        });
    }

    void ReadLoads()
    {
        std::unordered_map<std::string_view, std::int32_t> caseOf;
        std::unordered_map<std::string, std::pair<std::string_view, std::size_t>> caseNamed;
        tables_.ForEachRow(tables_.Find(kForceTable), [&](const V14Row& row) {
            LoadEntry load;
            load.Joint = JointOf(row, "Joint");
            const std::string_view pattern = row.Require("LoadPat");
            const auto [it, added] =
                caseOf.emplace(pattern, static_cast<std::int32_t>(patterns_.size()));
            if (added) {
                // Blanks become "_" in the written name, which must stay
                // the pattern's own.
                const auto [same, fresh] =
                    caseNamed.emplace(PlainName(pattern), std::pair{pattern, row.Line});
                if (!fresh)
                    throw Error("load patterns '" + SafeText(same->second.first) + "' (line " +
                                std::to_string(same->second.second + 1) + ") and '" +
                                SafeText(pattern) + "' would both become load case " +
                                SafeText(same->first));
                patterns_.push_back(pattern);
            }
            load.Case = it->second;
            for (std::size_t d = 0; d < 6; ++d)
                if (const std::string_view* v = row.Find(kForceKeys[d]))
                    load.Value[d] = ParseDouble(*v);
            loads_.push_back(load);
        });
        // Case by case, joint by joint; rows of one joint and pattern add up.
        std::stable_sort(loads_.begin(), loads_.end(), [](const LoadEntry& a, const LoadEntry& b) {
            return a.Case != b.Case ? a.Case < b.Case : a.Joint < b.Joint;
        });
        std::size_t kept = 0;
        for (std::size_t i = 0; i < loads_.size(); ++i) {
            if (kept > 0 && loads_[kept - 1].Case == loads_[i].Case &&
                loads_[kept - 1].Joint == loads_[i].Joint) {
                for (std::size_t d = 0; d < 6; ++d) {
                    double& sum = loads_[kept - 1].Value[d];
                    sum += loads_[i].Value[d];
                    if (!std::isfinite(sum))
                        throw Error(
                            "the loads of pattern " +
                            std::string(patterns_[static_cast<std::size_t>(loads_[i].Case)]) +
                            " on joint " + std::string(joints_.LabelOf(loads_[i].Joint)) +
                            " add up to more than a number can hold");
                }
            } else {
                loads_[kept++] = loads_[i];
            }
        }
        loads_.resize(kept);
    }

    void ReadSolids()
    {
        const V14Table* table = tables_.Find(kSolidTable);
        if (table) {
            solids_.Reserve(table->RecordCount);
            corners_.reserve(static_cast<std::size_t>(table->RecordCount));
        }
        tables_.ForEachRow(table, [&](const V14Row& row) {
            solids_.Add(row.Require("Solid"), row.Line);
            std::array<std::int32_t, 8> corners{};
            for (std::size_t n = 0; n < 8; ++n) corners[n] = JointOf(row, kCornerKeys[n]);
            corners_.push_back(corners);
        });
        solids_.Finish("solid");
        sections_.assign(corners_.size(), kUnknownSection);
    }

    // Solid → property → material → E and Poisson's ratio. A file without
    // any of the three tables leaves the solids at section 100.
    void ReadMaterials()
    {
        const V14Table* assignments = tables_.Find(kAssignTable);
        const V14Table* properties = tables_.Find(kPropertyTable);
        const V14Table* materials = tables_.Find(kMaterialTable);
        if (!assignments || !properties || !materials) return;
        materialsCarried_ = true;

        std::unordered_map<std::string_view, std::pair<std::string_view, std::size_t>> materialOf;
        tables_.ForEachRow(properties, [&](const V14Row& row) {
            materialOf.emplace(row.Require("SolidProp"),
                               std::pair{row.Require("Material"), row.Line});
        });
        std::vector<const std::pair<std::string_view, std::size_t>*> ofSolid(corners_.size());
        tables_.ForEachRow(assignments, [&](const V14Row& row) {
            const std::int32_t solid = solids_.Require(row.Require("Solid"), "solid");
            const std::string_view property = row.Require("SolidProp");
            const auto it = materialOf.find(property);
            if (it == materialOf.end())
                throw Error("solid property '" + std::string(property) + "' is not in " +
                            std::string(kPropertyTable));
            ofSolid[static_cast<std::size_t>(solid - 1)] = &it->second;
        });
        // Materials are numbered in the order the solids first use them.
        std::unordered_map<std::string_view, std::int32_t> numberOf;
        for (std::size_t s = 0; s < ofSolid.size(); ++s) {
            const std::int32_t solid = static_cast<std::int32_t>(s + 1);
            if (!ofSolid[s])
                throw ImportError(solids_.LineOf(solid) + 1,
                                  "solid '" + std::string(solids_.LabelOf(solid)) +
                                      "' has no row in " + std::string(kAssignTable));
            const auto [name, line] = *ofSolid[s];
            const auto [it, added] =
                numberOf.emplace(name, static_cast<std::int32_t>(solidMaterials_.size() + 1));
            if (added) solidMaterials_.push_back({name, line});
            sections_[s] = it->second;
        }
        tables_.ForEachRow(materials, [&](const V14Row& row) {
            const auto it = numberOf.find(row.Require("Material"));
            if (it == numberOf.end()) return;
            SolidMaterial& mat = solidMaterials_[static_cast<std::size_t>(it->second - 1)];
            if (mat.Found) return;
            mat.E = ParseDouble(row.Require("E1"));
            if (!(mat.E > 0))
                throw Error("material '" + SafeText(mat.Name) + "' has E1=" +
                            SafeText(row.Require("E1")) + "; its modulus must be above 0");
            // Uniaxial materials have no Poisson's ratio.
            const std::string_view* nu = row.Find("U12");
            mat.Nu = nu ? ParseDouble(*nu) : 0.0;
            mat.Found = true;
        });
        for (const SolidMaterial& mat : solidMaterials_)
            if (!mat.Found)
                throw ImportError(mat.Line + 1, "material '" + std::string(mat.Name) +
                                                    "' is not in " + std::string(kMaterialTable));
    }

    void Write(std::string& out) const
    {
        out.reserve(static_cast<std::size_t>(joints_.Count()) * 64 + corners_.size() * 72 +
                    loads_.size() * 48 + 1024);
        const auto end = [&] { out += "\r\n"; };
        const auto line = [&](std::string_view text) {
            out += text;
            end();
        };
        const auto [force, length] = UnitsOf(tables_);
        line("SYSTEM");
        line("  DOF=UX,UY,UZ,RX,RY,RZ  LENGTH=" + length + "  FORCE=" + force);
        line("");

        line("JOINT");
        for (std::int32_t k = 1; k <= joints_.Count(); ++k) {
            const JointRecord& joint = jointRecords_[static_cast<std::size_t>(k - 1)];
            out += "  ";
            AppendInt(out, k);
            out += "  X=";
            AppendExact(out, joint.X, 4);
            out += "  Y=";
            AppendExact(out, joint.Y, 4);
            out += "  Z=";
            AppendExact(out, joint.Z, 4);
            end();
        }
        line("");

        line("RESTRAINT");
        for (std::int32_t k = 1; k <= joints_.Count(); ++k) {
            const unsigned fixed = jointRecords_[static_cast<std::size_t>(k - 1)].Fixed;
            if (fixed == 0) continue;
            out += "  ADD=";
            AppendInt(out, k);
            out += "  DOF=";
            // A list without U1 starts with its comma: ",U2,U3".
            for (std::size_t d = 0; d < 6; ++d)
                if (fixed & (1u << d)) (d == 0 ? out : out += ",") += kDofKeys[d];
            end();
        }
        line("");

        line("LOAD");
        if (patterns_.empty()) {
            line("  NAME=PUSH");
            line("    TYPE=FORCE");
        }
        std::size_t i = 0;
        for (std::size_t c = 0; c < patterns_.size(); ++c) {
            line("  NAME=" + PlainName(patterns_[c]));
            line("    TYPE=FORCE");
            for (; i < loads_.size() && loads_[i].Case == static_cast<std::int32_t>(c); ++i)
                for (std::size_t d = 0; d < 6; ++d) {
                    if (loads_[i].Value[d] == 0.0) continue;
                    out += "      ADD=";
                    AppendInt(out, loads_[i].Joint);
                    out += "  ";
                    out += kLoadKeys[d];
                    out += '=';
                    AppendExact(out, loads_[i].Value[d], 5);
                    end();
                }
        }
        line("");

        if (!solidMaterials_.empty()) {
            line("MATERIAL");
            for (const SolidMaterial& mat : solidMaterials_) {
                line("  NAME=" + PlainName(mat.Name));
                out += "    T=0  E=";
                AppendExact(out, mat.E, 5);
                out += "  U=";
                AppendExact(out, mat.Nu, 5);
                end();
            }
            line("");
        }

        line("SOLID");
        for (std::size_t s = 0; s < corners_.size(); ++s) {
            out += "  ";
            AppendInt(out, static_cast<long long>(s + 1));
            out += "  J=";
            for (std::size_t n = 0; n < 8; ++n) {
                if (n > 0) out += ',';
                AppendInt(out, corners_[s][n]);
            }
            out += "  SEC=";
            AppendInt(out, sections_[s]);
            end();
        }
        line("");
        line("");
        line("END");
    }

    void Report(V14Conversion& result) const
    {
        std::vector<std::string>& report = result.Report;
        report.push_back("Kelvo import Sap2000 V14 S2k file");
        report.push_back("NJOINT = " + std::to_string(result.JointCount));
        report.push_back("NSOLID = " + std::to_string(result.SolidCount));
        if (!patterns_.empty()) report.push_back("NLOADCASE = " + std::to_string(patterns_.size()));
        if (!materialsCarried_ && result.SolidCount > 0)
            report.push_back("No solid materials (" + std::string(kAssignTable) + ", " +
                             std::string(kPropertyTable) + ", " + std::string(kMaterialTable) +
                             "): SEC=" + std::to_string(kUnknownSection));
        for (const V14Table& table : tables_.All()) {
            const bool carried = table.Name == kJointTable || table.Name == kRestraintTable ||
                                 table.Name == kForceTable || table.Name == kSolidTable ||
                                 (materialsCarried_ && table.Name == kAssignTable);
            if (carried || table.RecordCount == 0 || !HoldsModelData(table.Name)) continue;
            report.push_back("Not carried: " + std::string(table.Name) + " (" +
                             std::to_string(table.RecordCount) +
                             (table.RecordCount == 1 ? " row)" : " rows)"));
        }
        report.push_back("Finish!!");
    }

    V14Tables tables_;
    RowLabels joints_{kJointTable};
    std::vector<JointRecord> jointRecords_;
    std::vector<std::string_view> patterns_;
    std::vector<LoadEntry> loads_;
    RowLabels solids_{kSolidTable};
    std::vector<std::array<std::int32_t, 8>> corners_;
    std::vector<std::int32_t> sections_;
    std::vector<SolidMaterial> solidMaterials_;
    bool materialsCarried_ = false;
};

}  // namespace

V14Conversion ConvertV14(const TextLines& lines)
{
    return Converter(lines).Run();
}

V14Conversion ConvertV14Text(std::string text)
{
    return ConvertV14(SplitLines(std::move(text)));
}

V14Conversion ConvertV14File(const std::string& path)
{
    V14Conversion conversion;
    FileRead read;
    read.Conversion = &conversion;
    ReadAs(FileKind::Conversion, LoadLines(path), path, read);
    return conversion;
}

}  // namespace kelvo
