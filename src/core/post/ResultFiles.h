#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "core/model/Model.h"
#include "core/model/Settings.h"
#include "core/post/Results.h"

namespace kelvo {

struct PlannedRecorder;

// The recorder files that a generated script asks the solver for, by the
// names it writes them under. Joints come in groups of 100 from group 0
// (node0.out: joints 1-100); frames too, but their full groups are files
// 1, 2, ... and the partial last group is file 0.
std::string JointResultFile(std::int32_t group);
std::string ModeShapeFile(std::int32_t mode, std::int32_t group);
// Rotations (rot<g>.out, about X, Y, Z) and reactions (react<g>.out, 6
// values a joint, 3 in a model of bricks) come in the same groups as the
// displacements; a group without a fixed joint has no reaction file.
std::string RotationResultFile(std::int32_t group);
std::string ReactionResultFile(std::int32_t group);
enum class SectionEnd { First, Last };  // "_secs": section 1, "_secn": section NumIntgrPts
std::string SectionResultFile(const Model& model, std::int32_t group, SectionEnd end);
// The end forces of the frames of group `group` (RecFrameForce): ele<n>.out,
// numbered as the section files.
std::string FrameForceFile(const Model& model, std::int32_t group);
// The file that holds `frame`'s section values.
std::int32_t FrameFileNumber(const Model& model, std::int32_t frame);

// How many values the solver writes for one frame into a section file: only
// elements with sections at that point answer, with their section's
// components (4 for a fiber section with its torsion: axial strain,
// curvature about z, curvature about y, twist; 6 when an aggregator adds the
// two shears). Elastic beam-columns and zero-length springs write none; a
// truss has its one section at point 1.
int SectionValueCount(const Model& model, const Settings& settings, std::int32_t frame,
                      SectionEnd end);

// How many values the solver writes for one frame into its localForce file
// (ele<n>.out): 12 for a beam-column or a truss (the forces and moments at
// both ends, on the element, in its local axes), 3 for a zero-length spring
// (its moments), none for a corotational truss, which does not answer.
int FrameForceValueCount(const Model& model, std::int32_t frame);

// The components the deformation window offers, as the solver orders them.
enum class SectionComponent { AxialStrain = 0, CurvatureZ = 1, CurvatureY = 2 };

// Each load reads every group's file at one line and replaces what
// `results` holds only when all of them were read: a missing file, a short
// file or line, or a bad number leaves the earlier results as they were and
// names the file and the line. Nothing holds a whole file.
// Both forget the rotations and reactions of an earlier step.
void LoadJointDisplacements(const std::string& folder, const Model& model, std::int64_t step,
                            Results& results);
void LoadModeShape(const std::string& folder, const Model& model, std::int32_t mode,
                   Results& results);
// The displacements, rotations and reactions of the joints at one step, all
// or nothing; the rotations and the reactions only where the run recorded
// them: without rot0.out (RecNodeRot off, a model of bricks, an older run)
// the rotations are left empty, and without the reaction file of the first
// fixed joint the reactions.
void LoadJointStep(const std::string& folder, const Model& model, std::int64_t step,
                   Results& results);
// Loads one component at both ends of every frame; frames without section
// output read as zero. Returns the smallest and largest value loaded
// (0 and 0 when the model has no frame with section output).
struct ValueRange {
    double Min = 0, Max = 0;
};
ValueRange LoadSectionDeformations(const std::string& folder, const Model& model,
                                   const Settings& settings, std::int64_t step,
                                   SectionComponent component, Results& results);

// One line of the frame recorder `r`'s file, parsed (the time first): checks
// its number of values against the plan and hands `take` every frame that
// writes values there, with its columns.
void EachFrameOnLine(
    const PlannedRecorder& r, std::span<const double> values, std::int64_t lineNumber,
    const std::function<void(std::int32_t frame, std::span<const double> columns)>& take);
// Line `step` of `r`'s file in `folder`, through EachFrameOnLine; returns
// the time column.
double ReadFrameLine(
    const std::string& folder, const PlannedRecorder& r, std::int64_t step,
    const std::function<void(std::int32_t frame, std::span<const double> columns)>& take);

// How many steps the joint files hold (the lines of node0.out).
std::int64_t CountRecordedSteps(const std::string& folder);

// One joint's displacement along `dof` (1..3; 4..6 the rotations from the
// rot files) at every recorded step, with the time column beside it (the
// load factor of a static procedure).
struct HistoryPoint {
    double Time = 0, Value = 0;
};
std::vector<HistoryPoint> ReadJointHistory(const std::string& folder, const Model& model,
                                           std::int32_t joint, int dof);

// The history as comma-separated lines under a heading of the two column
// names, numbers with '.' and up to 15 significant digits.
std::vector<std::string> HistoryCsvLines(const std::vector<HistoryPoint>& history,
                                         const std::string& timeName, const std::string& valueName);

// A joint direction by its number 1..6: "U1" .. "U3", "R1" .. "R3".
std::string DofName(int dof);
// The unit of a joint's value along `dof`: the model's length for a
// translation, rad for a rotation.
std::string DofUnit(const Model& model, int dof);
// What the time column of the recorded steps is: seconds in a transient
// analysis, the load factor (the pseudo-time) of a static one.
std::string HistoryTimeName(const Settings& settings);

// One curve of the history plot: a joint's value along one direction.
struct HistoryCurve {
    std::int32_t Joint = 0;
    int Dof = 1;
    std::vector<HistoryPoint> Points;
};
// "joint 180 U1 (mm)".
std::string HistoryCurveName(const Model& model, std::int32_t joint, int dof);
// A heading of "step", the time column's name and each curve's name, then
// one line a recorded step; a curve shorter than another leaves its cells
// empty, and the time is the first curve's that has the step.
std::vector<std::string> HistoryTableCsvLines(const Model& model, const Settings& settings,
                                              const std::vector<HistoryCurve>& curves);

// The sum of the loaded reactions per direction: the forces along X, Y and
// Z, and the moments about the axes through the origin (each joint's own
// moment plus its place times its force), as the loads must balance them.
std::array<double, 6> SumOfReactions(const Model& model, const Results& results);

// Periods.txt holds the eigenvalues (omega squared) of the modes, blank
// separated; the period of each is 2 pi / sqrt(eigenvalue).
std::vector<double> ReadEigenvalues(const std::string& path);
std::vector<double> PeriodsOf(const std::vector<double>& eigenvalues);

// The folder joined with a file name.
std::string InFolder(const std::string& folder, const std::string& name);

}  // namespace kelvo
