#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/loads/MemberLoads.h"

namespace kelvo {

// A joint's displacement as the solver recorded it, in model units.
struct Displacement {
    double X = 0, Y = 0, Z = 0;
};

// Section deformation at a frame's two ends, drawn 0.2 and 0.8 of the way along.
struct SectionDeformationPair {
    double I = 0, J = 0;
};

// A fixed joint's reaction: forces along X, Y, Z, then moments about X, Y,
// Z, in the directions it is fixed in (Fixed); the others read as zero.
struct JointReaction {
    std::int32_t Joint = 0;
    std::array<double, 6> Values{};
    std::array<bool, 6> Fixed{};
};

// The element forces of the frames at one step (LoadFrameForces,
// core/post/MemberForces.h): each frame's localForce values as the solver
// writes them (forces, then moments, at end I, then at end J, acting on the
// element, along and about its local x, y, z) and the loads on its span at
// that step's load factor, so a diagram needs nothing else. Numbered as the
// frames; a frame that recorded nothing (a spring, a corotational truss) has
// Recorded 0.
struct FrameForceResults {
    std::vector<std::array<double, 12>> EndForces;
    std::vector<char> Recorded;
    std::vector<double> Lengths;
    // Frame f's span loads are Loads[LoadStart[f] .. LoadStart[f + 1]).
    std::vector<std::uint32_t> LoadStart;
    std::vector<LocalSpanLoad> Loads;
    std::int64_t Step = 0;
    double Time = 0;

    bool Empty() const { return EndForces.empty(); }
    std::int32_t FrameCount() const { return static_cast<std::int32_t>(EndForces.size()) - 1; }
};

// What the result readers bring back from a solver run, apart from the model:
// the model never holds it, and installing another model empties it (the
// results belong to the model they were recorded on). The joint and frame
// arrays are numbered as the joints and frames (entry 0 unused); an empty
// one means nothing of that kind is loaded and reads as zero.
struct Results {
    std::vector<Displacement> JointDisplacements;
    std::vector<Displacement> JointRotations;  // about X, Y and Z, radians
    // The fixed joints' reactions in ascending joint order, at ReactionStep;
    // empty when none are loaded.
    std::vector<JointReaction> Reactions;
    std::int64_t ReactionStep = 0;
    double ReactionTime = 0;  // the solver's (pseudo-)time at ReactionStep
    std::vector<SectionDeformationPair> SectionDeformations;
    std::int32_t ModeShown = 0;  // the mode whose shape is loaded, 0 for none
    FrameForceResults FrameForces;

    Displacement JointDisplacement(std::int32_t joint) const
    {
        const auto i = static_cast<std::size_t>(joint);
        return joint > 0 && i < JointDisplacements.size() ? JointDisplacements[i] : Displacement{};
    }
    Displacement JointRotation(std::int32_t joint) const
    {
        const auto i = static_cast<std::size_t>(joint);
        return joint > 0 && i < JointRotations.size() ? JointRotations[i] : Displacement{};
    }
    SectionDeformationPair SectionDeformation(std::int32_t frame) const
    {
        const auto i = static_cast<std::size_t>(frame);
        return frame > 0 && i < SectionDeformations.size() ? SectionDeformations[i]
                                                           : SectionDeformationPair{};
    }
    void Clear() { *this = Results{}; }
};

}  // namespace kelvo
