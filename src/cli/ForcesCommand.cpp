#include <ostream>
#include <string>
#include <vector>

#include "cli/CommandArgs.h"
#include "cli/Commands.h"
#include "core/Error.h"
#include "core/post/MemberForces.h"
#include "core/post/ResultFiles.h"
#include "core/solver/RunFolder.h"
#include "core/text/Numbers.h"
#include "core/text/SafeText.h"

namespace kelvo {
namespace {

// A ParseInt failure and a number below 1 both fall through to the same usage error, so "0" and
// "x" each give "takes a whole number from 1".
std::int64_t ParseWhole(const std::string& option, const std::string& text)
{
    try {
        const std::int32_t n = ParseInt(text);
        if (n >= 1) return n;
    } catch (const Error&) {
    }
    throw UsageError(option + " takes a whole number from 1, not '" + SafeText(text) + "'");
}

}  // namespace

int RunForces(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    return RunGuarded(err, CommandUsage("forces"), [&] {
        const CommandArgs parsed = ParseCommandArgs(args, {{"--results"},
                                                           {"--step"},
                                                           {"--frame"},
                                                           {"--component"},
                                                           {"--at"},
                                                           {"--set", true},
                                                           {"--section", true}});
        const std::string folder = parsed.Value("--results");
        if (folder.empty()) throw UsageError("no results folder (--results DIR)");
        const std::string frameText = parsed.Value("--frame"), at = parsed.Value("--at");
        const std::string componentText = parsed.Value("--component");
        std::vector<ForceComponent> components;
        // Without --component, every component from 1 to kForceComponentCount is listed, in that
        // order.
        if (componentText.empty()) {
            for (int c = 1; c <= kForceComponentCount; ++c)
                components.push_back(static_cast<ForceComponent>(c));
        } else if (const auto c = ForceComponentNamed(componentText)) {
            components.push_back(*c);
        } else {
            throw UsageError("--component takes P, V2, V3, T, M2 or M3, not '" +
                             SafeText(componentText) + "'");
        }
        double station = 0;
        if (!at.empty()) {
            // A single value needs exactly one frame and one component; components.front() below
            // relies on there being only one.
            if (frameText.empty() || componentText.empty())
                throw UsageError("--at needs --frame and --component");
            try {
                station = ParseDouble(at);
            } catch (const Error&) {
                // An unparsable number becomes -1 so it meets the same range error; NaN also fails
                // the test below, since every comparison with it is false.
                station = -1;
            }
            if (!(station >= 0 && station <= 1))
                throw UsageError("--at takes a fraction of the length from 0 to 1, not '" +
                                 SafeText(at) + "'");
        }

        Workspace ws;
        LoadWorkspace(ws, parsed, err);
        for (const std::string& warning : CheckResultsFolder(folder, ws))
            err << "kelvo: warning: " << warning << '\n';
        const std::string step = parsed.Value("--step");
        // With no --step, the step is CountRecordedSteps(folder), and the header prints that same
        // n.
        const std::int64_t n =
            step.empty() ? CountRecordedSteps(folder) : ParseWhole("--step", step);
        LoadFrameForces(folder, ws.Model, ws.Settings, n, ws.Results);
        const FrameForceResults& forces = ws.Results.FrameForces;

        // By default every frame from 1 to FrameCount() is listed; --frame narrows both ends to
        // one frame. ParseWhole already guarantees at least 1, so only the upper bound needs
        // checking.
        std::int32_t first = 1, last = ws.Model.FrameCount();
        if (!frameText.empty()) {
            first = last = static_cast<std::int32_t>(ParseWhole("--frame", frameText));
            if (first > ws.Model.FrameCount())
                throw Error("frame " + frameText + " is not in the model (it has " +
                            std::to_string(ws.Model.FrameCount()) + " frames)");
            if (!At(forces.Recorded, first))
                throw Error("frame " + frameText +
                            " recorded no element forces (a spring or a corotational truss)");
        }
        if (!at.empty()) {
            out << FormatGeneral(
                       ForceAt(MemberForcesOf(forces, first), components.front(), station))
                << '\n';
            return 0;
        }
        // One line a frame and component: the values at I and J and the
        // extreme with its place.
        out << "# step " << n << " time " << FormatGeneral(forces.Time) << '\n';
        out << "# frame component I J extreme at\n";
        ForceDiagram d;
        for (std::int32_t f = first; f <= last; ++f) {
            // Without --frame, frames that recorded no element forces are skipped silently rather
            // than refused.
            if (!At(forces.Recorded, f)) continue;
            for (const ForceComponent c : components) {
                DiagramOf(MemberForcesOf(forces, f), c, d);
                out << f << ' ' << NameOf(c) << ' ' << FormatGeneral(d.ValueI) << ' '
                    << FormatGeneral(d.ValueJ) << ' ' << FormatGeneral(d.Extreme.Value) << ' '
                    << FormatGeneral(d.Extreme.At) << '\n';
            }
        }
        return 0;
    });
}

}  // namespace kelvo
