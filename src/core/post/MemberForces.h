#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/loads/MemberLoads.h"
#include "core/model/Model.h"
#include "core/model/Settings.h"
#include "core/post/RecordedLines.h"
#include "core/post/Results.h"
#include "core/tcl/ScriptBlocks.h"

namespace kelvo {

// The internal forces of a frame, in the file's local axes 1, 2, 3 (1 from
// joint I to joint J; 2 and 3 as the frame's orientation gives them). Each is
// what the part of the member towards J exerts on the part towards I at the
// section: P along 1 (positive in tension), V2 along 2, V3 along 3, T about 1,
// M2 about 2 (positive when it stretches the +3 side) and M3 about 3
// (positive when it stretches the -2 side: sagging under gravity for a beam
// whose axis 2 points up). Numbered as the setting ShowForce takes them.
enum class ForceComponent { P = 1, V2 = 2, V3 = 3, T = 4, M2 = 5, M3 = 6 };
inline constexpr int kForceComponentCount = 6;
std::string_view NameOf(ForceComponent component);
// "P", "V2" ... as typed (case-insensitive); none for another word.
std::optional<ForceComponent> ForceComponentNamed(std::string_view name);

// The factor each load case stands at, at a recorded step whose pseudo-time
// is `time`: the load and displacement control procedures apply their case
// times the time; gravity then push, and gravity then a time history, hold
// the gravity case at LcFactor after its LcSteps steps (the push case goes on
// with the time); the other procedures apply no case.
struct CaseFactor {
    std::int32_t Case = 0;  // 1-based, as LcLoadCase
    double Factor = 0;
};
std::vector<CaseFactor> LoadCaseFactorsAtStep(const Model& model, const Settings& settings,
                                              std::int64_t step, double time);

// The loads that lie on each frame's span between its ends, in the solver's
// local axes (LocalSpanLoad), times their case's factor: span loads and
// self-weight of beam-columns, as the script applies them. A truss carries
// its loads at its joints, so none of them appear.
void CollectSpanLoads(const Model& model, const std::vector<CaseFactor>& factors,
                      FrameForceResults& out);

// Reads line `step` of the localForce files that the script writes with
// RecFrameForce on (their names and columns from PlanRecorders) and the span
// loads of that step into results.FrameForces, all or nothing, as the other
// readers do. A missing file says to record the element forces.
void LoadFrameForces(const std::string& folder, const Model& model, const Settings& settings,
                     std::int64_t step, Results& results);

// The same, step after step, with every localForce file open at once: a
// pass over all the steps reads each file once. Opening throws the error of
// LoadFrameForces when a file is missing; Next fills `out` (its Step counts
// from 1) and returns false after the last step, and throws for a line that
// does not fit the model or a file that ends before the first.
class FrameForceStepStream {
public:
    FrameForceStepStream(const std::string& folder, const Model& model, const Settings& settings);
    bool Next(FrameForceResults& out);

private:
    struct File {
        PlannedRecorder Plan;
        RecordedLineReader Reader;
    };
    const Model& model_;
    const Settings& settings_;
    std::vector<File> files_;
    std::int64_t step_ = 0;
    std::string line_;
    std::vector<double> values_;
};

// Whether the run in `folder` recorded the element forces: its first
// localForce file is there (none when the model has no frame).
bool FrameForcesRecorded(const std::string& folder, const Model& model);

// One frame's end forces and span loads, for the functions below.
struct MemberForces {
    const std::array<double, 12>& Ends;
    std::span<const LocalSpanLoad> Loads;
    double Length = 0;
};
MemberForces MemberForcesOf(const FrameForceResults& forces, std::int32_t frame);

// All six components at `at` (0 at I .. 1 at J), in ForceComponent order
// from index 0. At the place of a concentrated load the value is the one
// just past it towards J when `pastPoint`, else the one just before it.
std::array<double, 6> ForcesAt(const MemberForces& member, double at, bool pastPoint = true);
double ForceAt(const MemberForces& member, ForceComponent component, double at,
               bool pastPoint = true);

struct DiagramStation {
    double At = 0;  // 0 .. 1 of the length from I
    double Value = 0;
};
// A component along a frame: the stations in order of At, enough to draw it
// exactly with straight pieces at the drawing's resolution (the ends, the
// edges of every span load, the place of every concentrated load twice, the
// value before and after it, equal parts of the length where a load bends
// the curve, and the places where the value peaks), the values at the ends, and
// the station of the largest magnitude.
struct ForceDiagram {
    std::vector<DiagramStation> Stations;
    double ValueI = 0, ValueJ = 0;
    DiagramStation Extreme;
};
// Fills `out`, reusing its storage. `parts`: how many equal parts of the
// length get a station where a load bends the curve (kDiagramParts; a
// drawing of a member a few pixels long asks for fewer). The ends, the edges
// of the loads and the peaks are stations whatever it is.
inline constexpr int kDiagramParts = 20;
void DiagramOf(const MemberForces& member, ForceComponent component, ForceDiagram& out,
               int parts = kDiagramParts);

}  // namespace kelvo
