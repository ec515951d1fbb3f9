#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/model/Model.h"
#include "core/post/Results.h"

namespace kelvo {

// A floor level: the joints that stand at one elevation (Z), and the joint
// whose displacement is the level's when a rigid diaphragm holds it (its
// master), else 0: the level then moves as the mean of its joints.
struct StoreyLevel {
    double Elevation = 0;
    std::vector<std::int32_t> Joints;
    std::int32_t Master = 0;
};

// The levels of a building, lowest first. With diaphragms, the lowest
// elevation of the joints (the base) and one level per elevation that a
// diaphragm's master stands at; without, every elevation that joints stand
// at. Elevations closer than a millionth of the model's height are one.
// Fewer than two levels: no storey.
std::vector<StoreyLevel> BuildingLevels(const Model& model);

// The inter-storey drift ratio of each storey (between two adjacent
// levels): the difference of the levels' displacements along X and along Y
// over the storey's height.
struct StoreyDrift {
    std::int32_t Storey = 0;  // 1 for the lowest
    double Bottom = 0, Top = 0;
    std::array<double, 2> Ratio{};       // X, Y
    std::array<std::int64_t, 2> Step{};  // the step of an envelope's extreme; 0 for one step
};

// The drifts of the displacements loaded in `results`.
std::vector<StoreyDrift> StoreyDrifts(const std::vector<StoreyLevel>& levels,
                                      const Results& results);

// The envelope over every recorded step: per storey and direction the
// drift ratio of largest size, with its sign and step.
std::vector<StoreyDrift> DriftEnvelope(const std::string& folder, const Model& model,
                                       const std::vector<StoreyLevel>& levels);

}  // namespace kelvo
