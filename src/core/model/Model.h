#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/memory/HugePageAllocator.h"
#include "core/model/At.h"
#include "core/model/Colors.h"

namespace kelvo {

// Fields are ordered to leave no padding: these records come by the million.
// Every record array is 1-based: element 0 is a zeroed record that stands for
// "none", so a reference of 0 reads it harmlessly. The small arrays of numbers
// and flags inside the records keep the same numbering (Restraint[1..6],
// Node[1..4], ...); their slot 0 is unused and stays zero. The vectors of
// doubles (Joint::Mass, Frame::VecXZ) have no such slot: [0..2] are along X,
// Y and Z.

// 56 bytes, the last one padding. Where a joint stands in the script is not
// kept here: a zero-length spring's end stands on the other end's place only
// for as long as the section is a spring (core/model/JointPlaces.h).
struct Joint {
    double X = 0, Y = 0, Z = 0;
    std::array<double, 3> Mass{};            // U1 U2 U3; a joint has no rotational mass
    std::array<std::int8_t, 7> Restraint{};  // U1 U2 U3 R1 R2 R3: 1 restrained
};
static_assert(sizeof(Joint) == 56);

enum ReleaseEndCode : std::int32_t { ReleaseNone = 0, ReleaseI = 1, ReleaseJ = 2 };

struct Frame {
    std::int32_t SecNum = 0;  // its FrameSection, which holds the name
    std::int32_t NodeI = 0, NodeJ = 0;
    std::int32_t ReleaseEnd = ReleaseNone;
    double Angle = 0;
    std::array<double, 3> VecXZ{};  // orientation of its local axes (FrameVecXZ)
};
static_assert(sizeof(Frame) == 48);

// Element formulations, shapes, section kinds and transformations.
enum ElemTypeCode : std::int32_t {
    ElemElasticBeamColumn = 1,
    ElemNonlinearBeamColumn = 2,
    ElemDispBeamColumn = 3,
    ElemBeamWithHinge = 4,
    ElemTruss = 5,
    ElemCorotTruss = 6,
    ElemZeroLengthSpring = 7
};
// True for the formulations that take a fiber section.
inline bool UsesFiberSection(std::int32_t elemType)
{
    return elemType == ElemNonlinearBeamColumn || elemType == ElemDispBeamColumn ||
           elemType == ElemBeamWithHinge || elemType == ElemTruss || elemType == ElemCorotTruss;
}
enum ShapeCode : std::int32_t {
    ShapeOther = 0,
    ShapeRect = 1,
    ShapeI = 2,
    ShapeBox = 3,
    ShapePipe = 4,
    ShapeChannel = 5,
    ShapeTee = 6,
    ShapeAngle = 7,
    ShapeCircle = 8
};
enum SecTypeCode : std::int32_t { SecBeam = 1, SecColumn = 2 };
enum GeoTransfCode : std::int32_t { TransfLinear = 1, TransfPDelta = 2, TransfCorotational = 3 };

// Properties that a table-format file gives a frame section as numbers,
// beside its shape; version-6 files give none (Given stays false). I33 is
// about the local 3 axis (bending in the 1-2 plane, along the depth), as
// SectionProperties has it.
struct GivenSectionProperties {
    bool Given = false;
    double Area = 0, J = 0, I33 = 0, I22 = 0, As2 = 0, As3 = 0;
};

// The file's factors on a section's properties, its mass and its weight;
// 1 where the file says nothing.
struct SectionModifiers {
    double Area = 1, As2 = 1, As3 = 1, J = 1, I22 = 1, I33 = 1, Mass = 1, Weight = 1;
};

struct FrameSection {
    std::int32_t Shape = ShapeOther;
    std::int32_t ElemType = 0;
    // The file's dimensions t1 .. t6, in its order and units. A pipe's wall
    // thickness stands in Width; a rectangle and a circle have only Depth and
    // Width (a circle: the diameter twice).
    double Depth = 0;                  // t1: depth, or a pipe's or circle's outside diameter
    double Width = 0;                  // t2: (top) flange width or leg, or a pipe's wall
    double FlangeThickness = 0;        // t3
    double WebThickness = 0;           // t4
    double BottomWidth = 0;            // t5: an I-shape's bottom flange; 0: as the top one
    double BottomFlangeThickness = 0;  // t6
    std::int32_t MatNum = 0;
    std::string Name;
    RgbColor Color = 0;
    // Nonlinear (fiber) settings. The properties and the fiber mesh that follow
    // from them are derived on demand (core/sections/DerivedSection.h).
    std::int32_t DivideFX = 0, DivideFY = 0;
    std::int32_t BarNumNX = 0, BarNumNY = 0;
    double Cover = 0;
    double XBarTop = 0, YBarBot = 0;
    std::int32_t SecType = 0;
    std::int32_t GeoTransf = 0;
    GivenSectionProperties Given;
    SectionModifiers Modifiers;
};

// What a shell section of a table-format model is; the version-6 import's
// sections keep ShellAsRead and the elements they always had.
enum ShellKindCode : std::int32_t {
    ShellAsRead = 0,
    ShellThin = 1,
    ShellThick = 2,
    ShellMembrane = 3,
    ShellPlateThin = 4,
    ShellPlateThick = 5
};

struct ShellSection {
    double Thickness = 0;
    std::int32_t ShellType = 0;  // 1 for a section of type "Shell"
    std::int32_t MatNum = 0;
    std::string Name;
    RgbColor Color = 0;
    std::int32_t Kind = ShellAsRead;  // ShellKindCode
    // The thickness that bending sees, where the file gives one apart from
    // Thickness (membrane); 0: Thickness.
    double BendThickness = 0;
};

// A triangle repeats its third joint as its fourth, so that whatever draws
// or sums over four corners still sees its outline and its area.
struct Shell {
    std::int32_t SecNum = 0;             // its ShellSection; 0 for a section of another type
    std::array<std::int32_t, 5> Node{};  // [1..4], in loop order
};
inline bool IsTriangle(const Shell& shell)
{
    return shell.Node[4] == shell.Node[3];
}

struct Solid {
    std::int32_t MatNum = 0;             // as written in the file, never looked up
    std::array<std::int32_t, 9> Node{};  // [1..4] one face, [5..8] the opposite one
};

enum MatTypeCode : std::int32_t {
    MatElastic = 1,
    MatSteel01 = 2,
    MatConcrete01 = 3,
    MatSteel02 = 4,
    MatConcrete02 = 5
};

struct Material {
    std::string Name;
    std::int32_t Type = 0;
    double E = 0, Nu = 0, G = 0;
    // What the file says beyond the elastic constants; 0 where it says
    // nothing. Design is its design kind (IDES): 'C' concrete, 'S' steel, or
    // another letter.
    double UnitWeight = 0, UnitMass = 0;  // W, M: per unit volume
    double Fy = 0;                        // steel yield stress (FY)
    double Fc = 0;                        // concrete compressive strength (FC)
    char Design = 0;
};

enum LoadTypeCode : std::int32_t {
    LoadNone = 0,
    LoadForce = 1,         // on a joint
    LoadDistributed = 2,   // along a part of a frame
    LoadConcentrated = 3,  // at a point of a frame
    LoadImposed = 4,       // a displacement imposed on a joint's support
};

// Directions of a load on a frame: the frame's local axes 1, 2, 3, or the
// global X, Y, Z.
enum LoadDirCode : std::int32_t {
    DirLocal1 = 1,
    DirLocal2 = 2,
    DirLocal3 = 3,
    DirGlobalX = 4,
    DirGlobalY = 5,
    DirGlobalZ = 6
};

// A force on a joint, in the global axes; for an imposed displacement, the
// translations and rotations of the joint's supports in the same slots.
struct ForceValues {
    double UX, UY, UZ;
    double RX, RY, RZ;
    friend bool operator==(const ForceValues&, const ForceValues&) = default;
};

// A load on a frame as the file gives it: from distance SpanStart at
// StartValue (force per unit of the frame's length) to SpanEnd at EndValue;
// a concentrated load has SpanStart = SpanEnd and its force in both values.
// The distances are fractions of the length, or lengths from the I end when
// Absolute is set.
struct SpanValues {
    double SpanStart, SpanEnd, StartValue, EndValue;
    std::int32_t Absolute;
};

// A load is a force on a joint or a load on a frame, never both: the two share
// their place, and LoadType tells which one the record holds. A new record is
// zeroed, whichever it will hold. 64 bytes.
struct Load {
    std::int32_t Target = 0;  // joint (force, imposed) or frame (distributed, concentrated)
    std::int32_t LoadType = LoadNone;
    std::int32_t Case = 0;  // its load case (Model::LoadCaseNames)
    std::int32_t Dir = 0;   // loads on frames: LoadDirCode
    union {
        ForceValues Force{};  // LoadForce, LoadImposed
        SpanValues Span;      // LoadDistributed, LoadConcentrated
    };
};
static_assert(sizeof(Load) == 64 && std::is_trivially_copyable_v<Load>);

// The units of the file's numbers (its SYSTEM table) and their size in kN
// and m, for showing loads in those.
struct FileUnits {
    std::string Force = "N", Length = "mm";
    double ForceInKN = 0.001, LengthInM = 0.001;
};

// A spring from a joint to the ground, uncoupled, along the global axes:
// U1 U2 U3 R1 R2 R3 in [0..5]. The script gives it a fixed node of its own.
struct GroundSpring {
    std::int32_t Joint = 0;
    std::array<double, 6> K{};
};

struct Diaphragm {
    std::int32_t SlaveCount = 0;
    std::vector<std::int32_t> Slaves;  // [1..SlaveCount] constrained joints, then the master
    std::int32_t Master = 0;
};

// Joints tied to a master joint in some directions, as a table-format file's
// body and equal constraints. Rigid: the tied joints move as one rigid body
// with the master (all six directions); otherwise each tied joint follows the
// master in the directions of Dofs only, without the lever arm between them.
struct JointTie {
    std::int32_t Master = 0;
    std::int32_t Rigid = 0;
    std::array<std::int8_t, 7> Dofs{};  // U1 U2 U3 R1 R2 R3 in [1 .. 6]: 1 tied
    std::vector<std::int32_t> Joints;   // the tied joints, the master not among them
};

// The model's arrays of records; a large one lies in huge pages.
template <class Record>
using RecordArray = std::vector<Record, HugePageAllocator<Record>>;

// Ends of a frame whose bending moments the file releases (pinned there):
// bit MomentAbout2 for the moment about its local 2 axis, MomentAbout3 about
// its local 3 axis. Few frames have any, so the model keeps them apart.
enum MomentReleaseBits : std::uint8_t { MomentAbout2 = 1, MomentAbout3 = 2 };
struct FrameMomentRelease {
    std::int32_t Frame = 0;
    std::uint8_t I = 0, J = 0;  // MomentReleaseBits at each end
};

// The one structural model. Each array holds count + 1 records.
struct Model {
    RecordArray<Joint> Joints{1};
    RecordArray<Frame> Frames{1};
    RecordArray<FrameSection> FrameSections{1};
    RecordArray<ShellSection> ShellSections{1};
    RecordArray<Shell> Shells{1};
    RecordArray<Solid> Solids{1};
    RecordArray<Material> Materials{1};
    RecordArray<Load> Loads{1};
    RecordArray<Diaphragm> Diaphragms{1};

    // Shells whose section is of type "Shell": what the status bar counts.
    std::int32_t ShellElemCount = 0;
    // Case k (1-based) has its name in slot k - 1.
    std::vector<std::string> LoadCaseNames;
    // The self-weight multiplier of case k (SW=) in slot k - 1; a slot not
    // there is 0.
    std::vector<double> LoadCaseSelfWeight;
    // N and mm when the file does not say.
    FileUnits Units;
    RecordArray<JointTie> Ties{1};
    // At most one a joint, in the order of the joints.
    RecordArray<GroundSpring> GroundSprings{1};
    // The degrees of freedom the model works in (the SYSTEM table's DOF=):
    // bit d for U1 U2 U3 R1 R2 R3 (d = 0 .. 5). A plane frame in X-Z has UX
    // UZ RY only; the script fixes the others at every node.
    std::uint8_t ActiveDofs = 0x3F;
    // By frame, ascending, one entry a frame at most; only frames with a
    // release.
    std::vector<FrameMomentRelease> MomentReleases;
    // Whether the elements take mass from their materials' unit mass (as
    // their weight from the unit weight): a table-format file means it so. A
    // version-6 file's M never gave mass, and its scripts stay as they were.
    bool MassFromMaterials = false;

    // The counts follow the arrays, so they cannot fall out of step.
    std::int32_t JointCount() const { return CountOf(Joints); }
    std::int32_t FrameCount() const { return CountOf(Frames); }
    std::int32_t FrameSectionCount() const { return CountOf(FrameSections); }
    std::int32_t ShellSectionCount() const { return CountOf(ShellSections); }
    std::int32_t ShellCount() const { return CountOf(Shells); }
    std::int32_t SolidCount() const { return CountOf(Solids); }
    std::int32_t MaterialCount() const { return CountOf(Materials); }
    std::int32_t LoadCount() const { return CountOf(Loads); }
    std::int32_t DiaphragmCount() const { return CountOf(Diaphragms); }
    std::int32_t TieCount() const { return CountOf(Ties); }
    std::int32_t GroundSpringCount() const { return CountOf(GroundSprings); }
    std::int32_t LoadCaseCount() const { return static_cast<std::int32_t>(LoadCaseNames.size()); }
    // Frame f's moment releases; a frame without any gets {f, 0, 0}.
    FrameMomentRelease MomentReleaseOf(std::int32_t f) const
    {
        const auto it = std::lower_bound(
            MomentReleases.begin(), MomentReleases.end(), f,
            [](const FrameMomentRelease& r, std::int32_t frame) { return r.Frame < frame; });
        return it != MomentReleases.end() && it->Frame == f ? *it : FrameMomentRelease{f, 0, 0};
    }
    // Loads belong to a case by its name: two cases of one name share their
    // loads (and add their self-weight multipliers). Case 0 has the empty name.
    std::string_view CaseNameOf(const Load& load) const
    {
        return load.Case == 0 ? std::string_view{}
                              : std::string_view(At(LoadCaseNames, load.Case - 1));
    }

private:
    // Records 1 .. size - 1; element 0 stands for "none".
    template <class Record>
    static std::int32_t CountOf(const RecordArray<Record>& array)
    {
        return array.empty() ? 0 : static_cast<std::int32_t>(array.size() - 1);
    }
};

// The self-weight multiplier of the load case named `name`: the sum of its
// NAME rows' SW=.
inline double SelfWeightOf(const Model& model, std::string_view name)
{
    double factor = 0;
    for (std::size_t k = 0; k < model.LoadCaseNames.size(); ++k)
        if (model.LoadCaseNames[k] == name && k < model.LoadCaseSelfWeight.size())
            factor += model.LoadCaseSelfWeight[k];
    return factor;
}

// Replaces `array` with n + 1 zeroed records. A negative n is the "Range
// check error".
template <class Record>
void SizeArray(RecordArray<Record>& array, long long n);

}  // namespace kelvo

#include "core/model/Model.inl"
