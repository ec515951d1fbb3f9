#include <gtest/gtest.h>

#include <algorithm>

#include "ScriptTestModel.h"
#include "core/session/Workspace.h"

namespace kelvo {
namespace {

using test::After;
using test::Lines;
using test::NoAnalysis;

// Each material's law in the script: a yield stress gives bilinear steel, a
// concrete strength concrete whose initial slope 2 fc / eps0 is the file's E
// (25000 = 2 x 30 / 0.0024), neither the elastic E.
TEST(MaterialsScript, EachMaterialGetsItsLaw)
{
    Model m = test::JointsAlongX(2);
    const struct {
        const char* Name;
        double E, Fy, Fc;
        char Design;
    } materials[] = {
        {"CONC", 25000, 0, 30, 'C'},   {"STEEL", 200000, 345, 0, 'S'},
        {"PLAIN", 30000, 0, 0, 'O'},   {"SOFT", 10000, 0, 30, 'C'},
        {"BOTH", 25000, 400, 30, 'C'}, {"YIELDS", 70000, 250, 30, 'A'},
        {"NOE", 0, 345, 0, 'S'},
    };
    for (const auto& row : materials) {
        const std::int32_t k = test::AddMaterial(m, row.Name, row.E, 0.2);
        At(m.Materials, k).Fy = row.Fy;
        At(m.Materials, k).Fc = row.Fc;
        At(m.Materials, k).Design = row.Design;
    }
    const Lines expected = {
        "uniaxialMaterial Concrete02 1 -30 -0.0024 -6 -0.0036 0.1 3 1500",
        "uniaxialMaterial Steel01 2 345 2e+05 0.002",
        "uniaxialMaterial Elastic 3 30000",
        // Soft concrete crushes later than 0.0035: at 1.5 times its peak strain.
        "uniaxialMaterial Concrete02 4 -30 -0.006 -6 -0.009 0.1 3 1500",
        "uniaxialMaterial Concrete02 5 -30 -0.0024 -6 -0.0036 0.1 3 1500",
        "uniaxialMaterial Steel01 6 250 70000 0.002",
        // No stiffness to make a law of.
        "uniaxialMaterial Elastic 7 0",
        "",
    };
    EXPECT_EQ(
        After(test::Generate(m, NoAnalysis()), "puts \"material\"", "puts \"transformation\""),
        expected);
}

// A rotational spring keeps its material's E, whatever law the fibers of
// that material get: an elastic copy past every other material's tag.
TEST(MaterialsScript, SpringsOfAYieldingMaterialTakeAnElasticCopy)
{
    Model m = test::JointsAlongX(4);
    const std::int32_t steel = test::AddMaterial(m, "STEEL", 200000, 0.3);
    At(m.Materials, steel).Fy = 345;
    const std::int32_t plain = test::AddMaterial(m, "PLAIN", 30000, 0.2);
    m.Frames[test::AddFrame(m, 1, 2, test::AddSection(m, "R1", ElemZeroLengthSpring, steel))]
        .ReleaseEnd = ReleaseJ;
    m.Frames[test::AddFrame(m, 2, 3, test::AddSection(m, "R2", ElemZeroLengthSpring, plain))]
        .ReleaseEnd = ReleaseJ;
    test::AddFrame(m, 3, 4, test::AddSection(m, "N1", ElemNonlinearBeamColumn, steel));
    Settings s = NoAnalysis();
    s.GenAggregator = true;
    const Lines lines = test::Generate(m, s);
    // The block after the torsion springs 401 .. 403.
    EXPECT_TRUE(test::Has(lines, "uniaxialMaterial Elastic 501 2e+05"));
    EXPECT_TRUE(test::Has(lines, "element zeroLength 1 1 2 -mat 501 501 501 -dir 4 5 6"));
    EXPECT_TRUE(test::Has(lines, "element zeroLength 2 2 3 -mat 2 2 2 -dir 4 5 6"));
    EXPECT_TRUE(test::Has(lines, "uniaxialMaterial Steel01 1 345 2e+05 0.002"));
}

// Bars only in concrete rectangles, of the model's first steel material
// unless RebarMatNum names one; a model without steel gets none, and a
// warning says so.
TEST(MaterialsScript, BarsOnlyInConcreteOfSteel)
{
    const auto bars = [](const Lines& lines) {
        Lines out;
        auto line = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
            return l.starts_with("section Fiber 1 ");
        });
        for (; line != lines.end() && *line != "}"; ++line)
            if (line->starts_with("fiber ") && !line->ends_with(" 1")) out.push_back(*line);
        return out;
    };
    const auto model = [](bool withSteel, char sectionDesign) {
        Model m = test::JointsAlongX(2);
        const std::int32_t body = test::AddMaterial(m, "BODY", 25000, 0.2);
        At(m.Materials, body).Design = sectionDesign;
        test::AddMaterial(m, "PLAIN", 30000, 0.2);
        if (withSteel) At(m.Materials, test::AddMaterial(m, "BARS", 200000, 0.3)).Design = 'S';
        const std::int32_t s = test::AddSection(m, "N1", ElemNonlinearBeamColumn, body);
        At(m.FrameSections, s).BarNumNX = At(m.FrameSections, s).BarNumNY = 2;
        At(m.FrameSections, s).XBarTop = At(m.FrameSections, s).YBarBot = 1000;
        At(m.FrameSections, s).Cover = 35;
        test::AddFrame(m, 1, 2, s);
        return m;
    };
    Settings s = NoAnalysis();
    const Lines concrete = bars(test::Generate(model(true, 'C'), s));
    ASSERT_EQ(concrete.size(), 8u);
    for (const std::string& l : concrete) EXPECT_TRUE(l.ends_with(" 500 3")) << l;

    s.RebarMatNum = 2;
    for (const std::string& l : bars(test::Generate(model(true, 'C'), s)))
        EXPECT_TRUE(l.ends_with(" 500 2")) << l;
    s.RebarMatNum = 0;

    EXPECT_TRUE(bars(test::Generate(model(true, 'S'), s)).empty());

    Workspace ws;
    ws.Model = model(false, 'C');
    ws.Settings = s;
    EXPECT_EQ(GenerateScript(ws),
              std::vector<std::string>{
                  "section N1: the model has no steel material, so this concrete section has "
                  "no bars"});
    EXPECT_TRUE(bars(ws.TclLines).empty());
}

}  // namespace
}  // namespace kelvo
