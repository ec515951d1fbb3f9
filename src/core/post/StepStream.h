#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/model/Model.h"
#include "core/model/Settings.h"
#include "core/post/RecordedLines.h"
#include "core/post/Results.h"
#include "core/tcl/ScriptBlocks.h"

namespace kelvo {

// Walks the joint files of a run step by step, every group file open at
// once: a pass over all the steps reads each file once, whatever their
// number (loading step n on its own reads n lines of each file). Each step
// holds the displacements, and the rotations and reactions where the run
// recorded them (the rules of LoadJointStep).
class JointStepStream {
public:
    // Opens the files; throws kelvo::Error naming one that cannot be opened.
    JointStepStream(const std::string& folder, const Model& model);

    // Reads the next step into `results` (its displacements, rotations,
    // reactions and ReactionStep / ReactionTime); false after the last step.
    // A line that does not fit the model, or a file that ends before the
    // others, throws kelvo::Error naming the file and line.
    bool Next(Results& results);
    // The step last read (1-based) and its time column.
    std::int64_t Step() const { return step_; }
    double Time() const { return time_; }
    bool HasRotations() const { return !rotations_.empty(); }
    bool HasReactions() const { return !reactions_.empty(); }

private:
    struct GroupFile {
        RecordedLineReader Reader;
        std::int32_t First = 0, Last = 0;
        int Width = 3;  // values a joint
    };
    const Model& model_;
    std::vector<GroupFile> displacements_, rotations_, reactions_;
    std::vector<FixedJoint> fixed_;
    std::int64_t step_ = 0;
    double time_ = 0;
    std::string line_;
    std::vector<double> values_;
};

// Loads the joint values of any step as LoadJointStep does, and a step
// after the one it loaded last from files it keeps open: playing the steps
// in order (or every k-th) reads each line once, where loading step n on
// its own reads n lines of every file. Reset it when the files may have changed
// (another folder, a run written again).
class JointStepCursor {
public:
    // LoadJointStep's result and errors; `results` keeps what it held on an
    // error.
    void Load(const std::string& folder, const Model& model, std::int64_t step, Results& results);
    void Reset();

private:
    std::optional<JointStepStream> stream_;
    std::string folder_;
    const Model* model_ = nullptr;
    std::int32_t joints_ = 0;
    std::int64_t last_ = 0;  // the step last loaded, 0 for none
};

// The section deformations of every frame at both ends, step by step, with
// every section file open at once (LoadSectionDeformations reads one
// component of one step). Frames without section output read as zero.
class SectionStepStream {
public:
    SectionStepStream(const std::string& folder, const Model& model, const Settings& settings);

    // The next step's axial strain, curvature about z and curvature about y
    // (SectionComponent order), a pair per frame (entry 0 unused); false
    // after the last step. Throws kelvo::Error for a line that does not fit
    // the model or a file that ends before the others.
    bool Next(std::array<std::vector<SectionDeformationPair>, 3>& out);
    // Whether any frame has section output (else every step reads zero).
    bool HasFiles() const { return !files_.empty(); }

private:
    struct SectionFile {
        RecordedLineReader Reader;
        bool First = true;  // the frames' first section, else their last
        std::int32_t FirstFrame = 0;
        std::vector<int> Counts;  // values per frame
        std::size_t Expected = 0;
    };
    std::int32_t frames_ = 0;
    std::vector<SectionFile> files_;
    std::string line_;
    std::vector<double> values_;
};

}  // namespace kelvo
