#include <algorithm>
#include <string>

#include "core/sections/FiberMesh.h"
#include "core/tcl/ScriptBlocks.h"
#include "core/tcl/TagPlan.h"
#include "core/text/SafeText.h"

namespace kelvo {
namespace {

// One object of the script that takes a tag; described only when its tag
// turns out to be shared.
struct TagUse {
    long long Tag;
    std::string (*Describe)(const Model&, std::int32_t);
    std::int32_t Index;
};

template <class Record>
std::string Named(const char* what, std::int32_t i, const Record& r)
{
    return std::string(what) + " " + std::to_string(i) + " (" + SafeText(r.Name) + ")";
}

std::string SectionOf(const Model& m, std::int32_t s)
{
    return Named("frame section", s, At(m.FrameSections, s));
}
std::string ShellSectionOf(const Model& m, std::int32_t a)
{
    return Named("shell section", a, At(m.ShellSections, a));
}
std::string MaterialOf(const Model& m, std::int32_t i)
{
    return Named("material", i, At(m.Materials, i));
}

std::string ShearVy(const Model& m, std::int32_t s)
{
    return "the Vy shear material of " + SectionOf(m, s);
}
std::string ShearVz(const Model& m, std::int32_t s)
{
    return "the Vz shear material of " + SectionOf(m, s);
}
std::string Torsion(const Model& m, std::int32_t s)
{
    return "the torsion material of " + SectionOf(m, s);
}
std::string NdMaterial(const Model& m, std::int32_t i)
{
    return "the nD material of " + MaterialOf(m, i);
}
std::string PlateMaterial(const Model& m, std::int32_t a)
{
    return "the plate-fiber material of " + ShellSectionOf(m, a);
}
std::string FiberSection(const Model& m, std::int32_t s)
{
    return "the fiber section of " + SectionOf(m, s);
}
std::string Aggregator(const Model& m, std::int32_t s)
{
    return "the aggregator of " + SectionOf(m, s);
}
std::string HingeInterior(const Model& m, std::int32_t s)
{
    return "the elastic interior section of " + SectionOf(m, s);
}
std::string ElasticPlate(const Model& m, std::int32_t a)
{
    return "the elastic plate section of " + ShellSectionOf(m, a);
}
std::string PlateSection(const Model& m, std::int32_t a)
{
    return "the plate-fiber section of " + ShellSectionOf(m, a);
}
std::string GroundSpringOf(const Model& m, std::int32_t s)
{
    return "a material of the ground spring at joint " +
           std::to_string(At(m.GroundSprings, s).Joint);
}
std::string Pattern(const Model& m, std::int32_t c)
{
    return "the pattern of load case " + std::to_string(c) + " (" +
           SafeText(At(m.LoadCaseNames, c - 1)) + ")";
}
std::string Excitation(const Model&, std::int32_t)
{
    return "the ground motion";
}

void Report(const Model& model, const char* kind, std::vector<TagUse> uses,
            std::vector<std::string>& warnings)
{
    std::stable_sort(uses.begin(), uses.end(),
                     [](const TagUse& a, const TagUse& b) { return a.Tag < b.Tag; });
    for (std::size_t i = 0; i < uses.size();) {
        std::size_t j = i + 1;
        while (j < uses.size() && uses[j].Tag == uses[i].Tag) ++j;
        if (j - i > 1) {
            std::string text =
                std::string(kind) + " tag " + std::to_string(uses[i].Tag) + " is given to ";
            for (std::size_t k = i; k < j; ++k) {
                if (k > i) text += k + 1 == j ? " and to " : ", to ";
                text += uses[k].Describe(model, uses[k].Index);
            }
            warnings.push_back(std::move(text));
        }
        i = j;
    }
}

}  // namespace

std::vector<std::string> FindTagOverlaps(const Model& model, const Settings& settings)
{
    std::vector<TagUse> materials, ndMaterials, sections, patterns;
    for (std::int32_t m = 1; m <= model.MaterialCount(); ++m)
        if (At(model.Materials, m).Type == MatElastic) materials.push_back({m, MaterialOf, m});
    for (std::int32_t s = 1; s <= model.FrameSectionCount(); ++s) {
        const std::int32_t type = At(model.FrameSections, s).ElemType;
        if (WritesAggregatorMaterials(settings)) {
            materials.push_back({ShearVyMaterialTag(model, s), ShearVy, s});
            materials.push_back({ShearVzMaterialTag(model, s), ShearVz, s});
            materials.push_back({TorsionMaterialTag(model, s), Torsion, s});
        }
        if (UsesFiberSection(type)) sections.push_back({FiberSectionTag(s), FiberSection, s});
        if (type == ElemBeamWithHinge)
            sections.push_back({HingeInteriorSectionTag(model, s), HingeInterior, s});
        if (WritesAggregatorSection(settings, type))
            sections.push_back({AggregatorSectionTag(model, s), Aggregator, s});
    }
    for (std::int32_t s = 1; s <= model.GroundSpringCount(); ++s)
        for (int d = 1; d <= 6; ++d)
            if (At(model.GroundSprings, s).K[static_cast<std::size_t>(d - 1)] != 0)
                materials.push_back({GroundSpringMaterialTag(model, s, d), GroundSpringOf, s});
    for (const std::int32_t m : PlateFiberMaterials(model, settings))
        ndMaterials.push_back({m, NdMaterial, m});
    for (const std::int32_t m : BrickMaterials(model, settings))
        ndMaterials.push_back({m, NdMaterial, m});
    for (std::int32_t a = 1; a <= model.ShellSectionCount(); ++a) {
        const ShellSection& section = At(model.ShellSections, a);
        if (!IsShellElementSection(section)) continue;
        const bool fibers = WritesPlateFiberSection(settings, section);
        if (fibers) ndMaterials.push_back({PlateFiberMaterialTag(model, a), PlateMaterial, a});
        sections.push_back({PlateSectionTag(model, a), fibers ? PlateSection : ElasticPlate, a});
    }
    const std::vector<std::int32_t> cases = PatternCases(settings);
    for (std::size_t k = 0; k < cases.size(); ++k)
        patterns.push_back({PlainPatternTag(k), Pattern, cases[k]});
    if (settings.AnalysisType == AnalysisTimeHistory ||
        settings.AnalysisType == AnalysisGravityTimeHistory)
        patterns.push_back({kUniformExcitationTag, Excitation, 0});
    if (settings.AnalysisType == AnalysisMultipleSupport)
        for (const std::int32_t tag : {1, 2}) patterns.push_back({tag, Excitation, 0});

    std::vector<std::string> warnings;
    Report(model, "uniaxial material", std::move(materials), warnings);
    Report(model, "nD material", std::move(ndMaterials), warnings);
    Report(model, "section", std::move(sections), warnings);
    Report(model, "load pattern", std::move(patterns), warnings);
    return warnings;
}

}  // namespace kelvo
