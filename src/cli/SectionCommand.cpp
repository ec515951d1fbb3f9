/*
 * Prints a frame section's computed properties, its fiber count and its element type to standard
 * output, and with -o also saves a PNG picture of the section. Arguments are parsed, the workspace
 * is loaded, the first operand names the section, and then the values are computed and written.
 * Failures throw inside the lambda given to RunGuarded.
 */
#include <ostream>
#include <string>
#include <vector>

#include "cli/CommandArgs.h"
#include "cli/Commands.h"
#include "core/Error.h"
#include "core/model/SectionFields.h"
#include "core/sections/FiberMesh.h"
#include "core/sections/MaterialLaw.h"
#include "core/sections/SectionProperties.h"
#include "core/session/Workspace.h"
#include "core/text/AtomicWrite.h"
#include "core/text/Numbers.h"
#include "core/view/Picking.h"
#include "draw/HeadlessApplication.h"
#include "draw/PainterCanvas.h"
#include "draw/SectionImage.h"

namespace kelvo {

int RunSection(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    return RunGuarded(err, CommandUsage("section"), [&] {
        const CommandArgs parsed = ParseCommandArgs(args, {{"-o"}, {"--section", true}}, 1);
        if (parsed.Operands.empty()) throw UsageError("no section name");
        const std::string output = parsed.Value("-o");
        if (!output.empty()) CheckNotInput(output, parsed.Model);
        Workspace ws;
        LoadWorkspace(ws, parsed, err);
        const FrameSection& section =
            At(ws.Model.FrameSections, FindFrameSection(ws.Model, parsed.Operands[0]));
        // The rebar material comes from the workspace settings; the fiber mesh and the picture
        // both use it.
        const std::int32_t bars = BarMaterialOf(ws.Model, section, ws.Settings.RebarMatNum);

        const SectionProperties p =
            ComputeSectionProperties(section, At(ws.Model.Materials, section.MatNum).G);
        // Only the number of fibers is kept; the mesh itself is dropped.
        const std::size_t fibers = MeshFiberSection(section, bars).size();
        if (!output.empty()) {
            // The headless application lives until the end of this block, so it exists while the
            // picture is rendered and saved.
            const HeadlessApplication app;
            SavePng(RenderSectionPicture(section, bars), output);
        }
        const std::pair<const char*, double> rows[] = {
            {"Area", p.Area}, {"I22", p.I22}, {"I33", p.I33}, {"J", p.J},
            {"As2", p.As2},   {"As3", p.As3}, {"G", p.G},
        };
        for (const auto& [label, value] : rows) out << label << ' ' << FormatGeneral(value) << '\n';
        out << "Fibers " << fibers << '\n' << "ElemType " << ElemTypeName(section.ElemType) << '\n';
        // Flushing first lets a failed buffered write show in the stream's state before success is
        // returned.
        out.flush();
        if (!out) throw Error("Cannot write the section to standard output.");
        return 0;
    });
}

}  // namespace kelvo
