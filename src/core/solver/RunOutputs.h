#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/model/Model.h"
#include "core/model/Settings.h"
#include "core/solver/SolverVerdict.h"

namespace kelvo {

// What a run of the script of a model and its settings is to leave in its
// folder: the recorder files the script declares (PlanRecorders), each with
// one line per analysis step, and under the modal procedure the
// eigenvalues in Periods.txt.
struct ExpectedOutputs {
    std::vector<std::string> Files;
    std::int64_t Steps = 0;
    std::int32_t PeriodModes = 0;  // 0: no Periods.txt
};
ExpectedOutputs ExpectedRunOutputs(const Model& model, const Settings& settings);

// One message for each output that falls short, at most kMaxShortfalls and
// a count of the rest: a file missing, a last line without its line end
// ("node0.out ends in a cut line"), a line with another number of values
// than the first, fewer or more lines than steps ("node0.out has 1 step of
// 100"), fewer eigenvalues than modes. Empty when everything is there.
inline constexpr std::size_t kMaxShortfalls = 20;
std::vector<std::string> CheckRunOutputs(const std::string& folder,
                                         const ExpectedOutputs& expected);

// Removes the expected outputs before a run, so that a file an earlier run
// left cannot pass for one that this run failed to write.
void RemoveRunOutputs(const std::string& folder, const ExpectedOutputs& expected);

// A run that finished by the solver's word but whose outputs fall short is
// a failure (ResultsIncomplete) naming them; any other verdict stays.
SolverVerdict WithOutputShortfalls(SolverVerdict verdict,
                                   const std::vector<std::string>& shortfalls);

}  // namespace kelvo
