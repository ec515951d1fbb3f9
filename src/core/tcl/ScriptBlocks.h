#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/model/JointPlaces.h"
#include "core/model/Model.h"
#include "core/model/Settings.h"
#include "core/sections/DerivedSection.h"
#include "core/tcl/TagPlan.h"
#include "core/tcl/TclScript.h"

namespace kelvo {

// The steps of the script generator, in the order the driver runs them. Each
// appends its block and changes nothing in the model; tags follow the plan of
// TagPlan.h. `derived` holds the properties and fibers of frame sections
// 0 .. FrameSectionCount (DeriveSections).

void WriteNodes(const Model& model, const Settings& settings, TclScript& out);
void WriteEqualDofs(const Model& model, TclScript& out);
// The joints tied to a master (Model::Ties): a rigid body as rigidLink beam,
// other ties as equalDOF of their directions; a direction the tied joint is
// itself supported in is left to its support. Nothing when there are none.
void WriteJointTies(const Model& model, TclScript& out);
void WriteMaterials(const Model& model, const Settings& settings,
                    const std::vector<DerivedSection>& derived, TclScript& out);
void WriteFiberSections(const Model& model, const Settings& settings,
                        const std::vector<DerivedSection>& derived, TclScript& out);
void WritePlateFiberSections(const Model& model, const Settings& settings, TclScript& out);
void WriteFrameElements(const Model& model, const Settings& settings,
                        const std::vector<DerivedSection>& derived, TclScript& out);
void WriteShellElements(const Model& model, const Settings& settings, TclScript& out);
void WriteBrickElements(const Model& model, const Settings& settings, TclScript& out);
// What WriteBrickElements refuses: solids beside frames or shells, a solid
// of a material the model lacks.
void CheckBricks(const Model& model);
// A zero-length element from each grounded spring's fixed node to its joint
// (a joint of bricks takes the translations only).
void WriteGroundSprings(const Model& model, TclScript& out);
void WriteRecorders(const Model& model, const Settings& settings, TclScript& out);

// What a recorder file holds.
enum class RecordedQuantity {
    Displacement,
    Rotation,
    Reaction,
    FrameForce,
    SectionFirst,
    SectionLast,
    ModeShape
};

// One recorder line of the script: "recorder Node -file node0.out -time
// -nodeRange 1 100 -dof 1 2 3 disp". WriteRecorders writes these, the run's
// verdict checks their files and the result readers take their columns from
// them, so none of them disagrees on a name or a column.
struct PlannedRecorder {
    bool Element = false;  // Element (-eleRange) or Node (-nodeRange)
    std::string File;
    long long First = 0, Last = 0;
    std::string Response;  // what follows the range, with its leading blank
    RecordedQuantity Quantity = RecordedQuantity::Displacement;
    std::int32_t Mode = 0;  // ModeShape: the mode
    // How many values each object First .. Last writes after the time
    // column: Width for all of them, or Widths[k] for object First + k when
    // they differ (an element that does not answer writes none).
    int Width = 0;
    std::vector<int> Widths;

    int WidthOf(long long object) const
    {
        return Widths.empty() ? Width : Widths[static_cast<std::size_t>(object - First)];
    }
    // The values of one line after the time column.
    std::size_t ValueCount() const;
};
std::vector<PlannedRecorder> PlanRecorders(const Model& model, const Settings& settings);
// The recorders of one joint quantity (Displacement, Rotation, Reaction, or
// ModeShape of `mode`), as PlanRecorders writes them when the settings ask
// for it: the joints in blocks of 100 in order; a model of bricks has no
// rotation recorders, and only blocks that hold a fixed joint a reaction
// recorder.
std::vector<PlannedRecorder> PlanJointRecorders(const Model& model, RecordedQuantity quantity,
                                                std::int32_t mode = 0);

// What the analysis block makes the solver record: every recorder writes a
// line at each step of the analysis (Steps), and the modal procedure writes
// the eigenvalues of PeriodModes modes into Periods.txt (0: no such file).
struct PlannedRecording {
    std::int64_t Steps = 0;
    std::int32_t PeriodModes = 0;
};
PlannedRecording PlanRecording(const Model& model, const Settings& settings);
inline constexpr std::string_view kPeriodsFile = "Periods.txt";
// Takes settings that CheckSettings passed. Throws kelvo::Error when the
// chosen procedure cannot be written (too few masses); returns its warnings
// (fewer modes than ModalNum asks for).
// With patterns false, the load patterns (most of the block on a loaded
// building) are left out: what a check of the procedure alone needs.
std::vector<std::string> WriteAnalysis(const Model& model, const Settings& settings, TclScript& out,
                                       bool patterns = true);

// The uniaxial material of the zero-length springs of material m: the
// material itself while it is elastic, else an elastic copy with its E
// (written by WriteMaterials) in the block after the torsion springs.
long long SpringMaterialTag(const Model& model, std::int32_t m);

// The lines inside the plain pattern of load case c: joint forces, imposed
// displacements of supports (sp), loads on the frames' spans and the case's
// self-weight.
void WriteLoadPatternBody(const Model& model, std::int32_t c, TclScript& out);

// Whether the script gives a joint of translational masses `mass` (its slot
// of JointMasses) a "mass" line: any of its components is not zero.
bool WritesMass(const Settings& settings, const std::array<double, 3>& mass);

// Whether the model works in degree of freedom `dof` (1 .. 6 for U1 .. R3);
// the script fixes the others at every node (Model::ActiveDofs).
inline bool IsActiveDof(const Model& model, int dof)
{
    return (model.ActiveDofs >> (dof - 1) & 1U) != 0;
}

// Degrees of freedom of every node: 3 when the model is made of solids only
// (a brick takes nothing else), otherwise 6.
int NodeDofs(const Model& model);

// Whether a diaphragm gives the script any line: only one that ties a joint
// to its master.
bool WritesDiaphragm(const Model& model, const Diaphragm& diaph);

// The master node of a rigid diaphragm in the script. The diaphragm holds its
// master out of plane (UZ, RX, RY), which only a master that no element
// touches can take: a column top held so loses the column's axial and
// bending stiffness there. A master joint that elements touch becomes one of
// the joints tied, and the diaphragm gets a node of its own at the centre of
// its joints' horizontal mass (U1 + U2), or at their centroid when they
// carry none. The joints keep their masses: the constraint carries them to
// the master, rotational inertia included.
struct DiaphragmMaster {
    long long Node = 0;  // 0 for a diaphragm that writes nothing
    bool OwnNode = false;
    double X = 0, Y = 0, Z = 0;
};
// [0 .. DiaphragmCount]; slot 0 and diaphragms that write nothing are zeroed.
std::vector<DiaphragmMaster> DiaphragmMasters(const Model& model, const JointPlaces& places);

// A joint that the script fixes, and in which of U1 U2 U3 R1 R2 R3 (a
// joint of bricks uses the first three only).
struct FixedJoint {
    std::int32_t Joint = 0;
    std::array<bool, 6> Dofs{};
};
// The joints that the script fixes, ascending: the supports, and the
// masters of rigid diaphragms that stay joints (held out of their plane; a
// master node of its own is no joint and takes nothing there). The
// directions the model leaves out (ActiveDofs) are fixed at every node but
// are no support: nothing acts there, so they count here only where a
// support holds them. Only these have
// reactions, and only in the directions fixed: what the solver records for
// the other directions and joints is what the constraints (diaphragms,
// equalDOF) pass on, no support force.
std::vector<FixedJoint> FixedJoints(const Model& model);

// (retained, constrained) joints of the script's equalDOF lines, in order:
// those of the zero-length springs, the constrained one standing on the
// retained one (JointPlaces).
std::vector<std::pair<std::int32_t, std::int32_t>> EqualDofTies(const Model& model);

// Modes that the modal procedure asks for, and the warning when that is
// fewer than ModalNum.
struct ModalModes {
    std::int32_t Dofs = 0;  // CountDynamicDofs
    std::int32_t Count = 0;
    std::string Warning;
};
ModalModes CountModalModes(const Model& model, const Settings& settings);

// Mode shapes that the script records: only modes its procedure computes (a
// recorder of a mode that the eigen solver did not return stops the solver
// at the first step), at most ModalNum; and the warning when RecModalShape
// asks for more than that.
struct RecordedModes {
    std::int32_t Count = 0;
    std::string Warning;
};
RecordedModes CountRecordedModes(const Model& model, const Settings& settings);

// Material numbers (ascending, once each) of the solids that need an nD
// material and do not share one with the plate fibers.
std::vector<std::int32_t> BrickMaterials(const Model& model, const Settings& settings);

// Dynamic degrees of freedom of the script: the rank of the mass matrix
// that its "mass" lines define, once the supports, the rigid diaphragms and
// the equalDOF ties have taken out what they hold. No more modes exist.
std::int32_t CountDynamicDofs(const Model& model, const Settings& settings);

// The node whose degree of freedom displacement control moves for joint
// DcNode and DcDof: the joint itself, or for a joint tied to a diaphragm or
// a spring, the node it follows (the solver cannot control a tied one), with
// a warning when that node stands elsewhere. Throws kelvo::Error when no
// node can: a degree of freedom held by a support or a diaphragm, or one
// that a tie leaves to the joint alone.
struct ControlledDof {
    std::int32_t Node = 0;
    std::string Warning;
};
// `joint` 0 stands for TopFreeJoint.
ControlledDof DisplacementControlNode(const Model& model, std::int32_t joint, int dof);

// The control joint a displacement-controlled step takes when none is set:
// the highest joint that displacement control can move in `dof`; among
// equals one it moves without a warning, then the lowest number. 0 when
// no joint can be moved in it.
std::int32_t TopFreeJoint(const Model& model, int dof);

// One message per tag that the plan gives to two objects of one kind.
std::vector<std::string> FindTagOverlaps(const Model& model, const Settings& settings);

}  // namespace kelvo
