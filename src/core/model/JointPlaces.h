#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/model/Model.h"

namespace kelvo {

// Where the joints stand in the script. A zero-length spring joins its two
// ends at one point: the end across from its release (the I end for JREL,
// the J end for IREL) takes the place of the other end, however far apart
// the file draws them (it draws them apart so that the spring shows). A
// joint moved onto a joint that is itself moved follows it on. Worked out
// from the frames and their sections' current element types whenever asked,
// so a change of element type moves nothing that stays behind.
class JointPlaces {
public:
    // Places only; CheckFramePlaces says whether the script can take them.
    explicit JointPlaces(const Model& model);

    // The joint whose coordinates joint i takes.
    std::int32_t Of(std::int32_t i) const { return of_.empty() ? i : At(of_, i); }
    const Joint& Place(const Model& model, std::int32_t i) const { return At(model.Joints, Of(i)); }

private:
    std::vector<std::int32_t> of_;  // empty while no spring moves a joint
};

// A frame the script cannot write as it stands.
struct FramePlaceFault {
    std::int32_t Frame = 0;
    std::string Message;  // "frame 12 (section RS1): ..."
    friend bool operator==(const FramePlaceFault&, const FramePlaceFault&) = default;
};

// The frames that the script cannot write when the model's frame sections
// are `sections`: a zero-length spring without a released end (nothing says
// which end moves), from a joint to itself, or moving a joint that another
// spring moves elsewhere or that comes back round to itself; an element of
// another type whose two ends stand at one place (the solver divides by its
// length).
std::vector<FramePlaceFault> FramePlaceFaults(const Model& model,
                                              const RecordArray<FrameSection>& sections);

// Throws kelvo::Error with the first fault of the model's own sections.
void CheckFramePlaces(const Model& model);

// For a change of the frame sections from `before` to `after`: the first
// fault that the change brings in, if any. A fault the model had already is
// left to the script's generation.
std::optional<FramePlaceFault> FaultOfSectionChange(const Model& model,
                                                    const RecordArray<FrameSection>& before,
                                                    const RecordArray<FrameSection>& after);

// The same for sections changed in the model from `before`; throws
// kelvo::Error "the element type cannot change: frame 12 (section RS1): ...".
void CheckSectionChange(const Model& model, const RecordArray<FrameSection>& before);

}  // namespace kelvo
