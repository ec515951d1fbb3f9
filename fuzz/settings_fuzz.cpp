// Bytes of a settings file -> applied to a small model's settings and frame
// sections, then the script written with what they set (a spring section, a
// diaphragm and two load cases give the checks something to refuse). Any
// exception but kelvo::Error, any sanitizer report, timeout or memory
// blow-up is a finding.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "ScriptTestModel.h"
#include "core/Error.h"
#include "core/model/SettingsFile.h"
#include "core/tcl/GenerateScript.h"
#include "core/text/LineFile.h"

namespace {

const kelvo::Model& SmallModel()
{
    static const kelvo::Model model = [] {
        kelvo::Model m = kelvo::test::JointsAlongX(4);
        m.Joints[1].Restraint = {0, 1, 1, 1, 1, 1, 1};
        m.Joints[3].Mass = {1, 1, 0};
        const std::int32_t conc = kelvo::test::AddMaterial(m, "CONC", 25000, 0.2);
        const std::int32_t column =
            kelvo::test::AddSection(m, "NC50X50", kelvo::ElemNonlinearBeamColumn, conc);
        const std::int32_t spring =
            kelvo::test::AddSection(m, "RS1", kelvo::ElemZeroLengthSpring, conc);
        kelvo::test::AddFrame(m, 1, 2, column);
        kelvo::test::AddFrame(m, 2, 3, column);
        const std::int32_t f = kelvo::test::AddFrame(m, 3, 4, spring);
        m.Frames[static_cast<std::size_t>(f)].ReleaseEnd = kelvo::ReleaseI;
        m.LoadCaseNames = {"DEAD", "LIVE"};
        return m;
    }();
    return model;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const kelvo::TextLines lines =
        kelvo::SplitLines(std::string(reinterpret_cast<const char*>(data), size));
    kelvo::Model model = SmallModel();
    kelvo::Settings settings;
    try {
        kelvo::ApplySettingsLines(lines, "fuzz.kelvo", settings, model);
        std::vector<std::string> script;
        (void)kelvo::GenerateScript(model, settings, script);
    } catch (const kelvo::Error&) {
    }
    return 0;
}
