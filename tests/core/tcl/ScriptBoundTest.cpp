#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScriptBound.h"
#include "core/Error.h"
#include "core/s2k/ImportModel.h"
#include "core/tcl/GenerateScript.h"
#include "core/text/LineFile.h"

namespace kelvo {
namespace {

// The largest script each model can give: every section a fiber section with
// the finest mesh, every recorder, the most modes and integration points,
// both patterns of the pushover on one case; under every procedure.
TEST(ScriptBound, TheLargestScriptsStayWithinTheBound)
{
    for (const char* file : {"examples/frame3d.s2k", "examples/wall.s2k", "examples/block.s2k",
                             "tests/data/four_storey.s2k"}) {
        SCOPED_TRACE(file);
        Model model = ImportModel(LoadLines(std::string(KELVO_SOURCE_DIR) + "/" + file));
        for (std::int32_t s = 1; s <= model.FrameSectionCount(); ++s) {
            FrameSection& sec = At(model.FrameSections, s);
            sec.ElemType = ElemNonlinearBeamColumn;
            sec.SecType = SecColumn;
            sec.DivideFX = sec.DivideFY = MaxDivisions;
            sec.BarNumNX = sec.BarNumNY = MaxBars;
        }
        Settings settings;
        settings.RecNodeDisp = settings.RecFrameForce = settings.RecSecDeform = true;
        settings.RecModalShape = settings.GenAggregator = true;
        settings.ModalNum = MaxModalNum;
        settings.NumIntgrPts = 10;
        const int written = GenerateUnderEveryProcedure(
            model, settings, [&](std::int32_t type, const std::vector<std::string>& lines) {
                EXPECT_TRUE(WithinScriptBound(model, lines))
                    << "procedure " << type << ": " << lines.size() << " lines, bound "
                    << ScriptSizeBound(model).Lines;
            });
        EXPECT_GE(written, 2);
    }
}

}  // namespace
}  // namespace kelvo
