#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/model/Model.h"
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
    };
    const Model& model_;
    std::vector<GroupFile> displacements_, rotations_, reactions_;
    std::vector<FixedJoint> fixed_;
    std::int64_t step_ = 0;
    double time_ = 0;
    std::string line_;
    std::vector<double> values_;
};

}  // namespace kelvo
