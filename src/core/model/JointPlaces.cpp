#include "core/model/JointPlaces.h"

#include <algorithm>

#include "core/Error.h"
#include "core/text/SafeText.h"

namespace kelvo {
namespace {

bool ValidJoint(const Model& m, std::int32_t j)
{
    return j >= 1 && j <= m.JointCount();
}

std::int32_t TypeOf(const RecordArray<FrameSection>& sections, const Frame& f)
{
    return f.SecNum >= 1 && f.SecNum < static_cast<std::int32_t>(sections.size())
               ? At(sections, f.SecNum).ElemType
               : 0;
}

std::string FrameText(const RecordArray<FrameSection>& sections, std::int32_t k, const Frame& f)
{
    return "frame " + std::to_string(k) + " (section " + SafeText(At(sections, f.SecNum).Name) +
           ")";
}

// The joint each joint stands on (empty when no spring moves one), and the
// faults of the frames when `faults` is given.
std::vector<std::int32_t> PlaceJoints(const Model& m, const RecordArray<FrameSection>& sections,
                                      std::vector<FramePlaceFault>* faults)
{
    auto fault = [&](std::int32_t k, const Frame& f, const std::string& what) {
        if (faults) faults->push_back({k, FrameText(sections, k, f) + ": " + what});
    };
    // Most models have no springs: then no joint moves.
    const bool springs = std::any_of(sections.begin(), sections.end(), [](const FrameSection& s) {
        return s.ElemType == ElemZeroLengthSpring;
    });
    std::vector<std::int32_t> of;
    if (springs) {
        const auto n = static_cast<std::size_t>(m.JointCount()) + 1;
        std::vector<std::int32_t> onto(n, 0), by(n, 0);
        for (std::int32_t k = 1; k <= m.FrameCount(); ++k) {
            const Frame& f = At(m.Frames, k);
            if (TypeOf(sections, f) != ElemZeroLengthSpring) continue;
            if (!ValidJoint(m, f.NodeI) || !ValidJoint(m, f.NodeJ)) continue;
            if (f.ReleaseEnd != ReleaseI && f.ReleaseEnd != ReleaseJ) {
                fault(k, f,
                      "a zero-length spring needs a released end (IREL or JREL) to say which "
                      "end stands on the other");
                continue;
            }
            const std::int32_t moved = f.ReleaseEnd == ReleaseJ ? f.NodeI : f.NodeJ;
            const std::int32_t other = f.ReleaseEnd == ReleaseJ ? f.NodeJ : f.NodeI;
            if (moved == other) {
                fault(k, f,
                      "a zero-length spring from joint " + std::to_string(moved) + " to itself");
                continue;
            }
            std::int32_t& target = At(onto, moved);
            if (target == 0) {
                target = other;
                At(by, moved) = k;
            } else if (target != other) {
                fault(k, f,
                      "it moves joint " + std::to_string(moved) + " onto joint " +
                          std::to_string(other) + ", and frame " + std::to_string(At(by, moved)) +
                          " moves it onto joint " + std::to_string(target));
            }
        }
        // Follow each joint to the end of its chain of springs.
        of.resize(n);
        std::vector<std::uint8_t> state(n, 0);  // 1 on the path being followed, 2 done
        std::vector<std::int32_t> path;
        for (std::int32_t i = 0; i < static_cast<std::int32_t>(n); ++i) {
            std::int32_t j = i;
            path.clear();
            while (At(state, j) == 0 && At(onto, j) != 0) {
                At(state, j) = 1;
                path.push_back(j);
                j = At(onto, j);
            }
            std::int32_t end = j;
            if (At(state, j) == 2) {
                end = At(of, j);
            } else if (At(state, j) == 1) {
                const Frame& f = At(m.Frames, At(by, j));
                fault(At(by, j), f,
                      "zero-length springs move joint " + std::to_string(j) + " round onto itself");
            }
            for (const std::int32_t p : path) {
                At(of, p) = end;
                At(state, p) = 2;
            }
            if (At(state, i) == 0) {
                At(of, i) = i;
                At(state, i) = 2;
            }
        }
    }
    if (!faults) return of;
    auto place = [&](std::int32_t j) -> const Joint& {
        return At(m.Joints, of.empty() ? j : At(of, j));
    };
    for (std::int32_t k = 1; k <= m.FrameCount(); ++k) {
        const Frame& f = At(m.Frames, k);
        const std::int32_t type = TypeOf(sections, f);
        if (type < ElemElasticBeamColumn || type >= ElemZeroLengthSpring) continue;
        const FrameSection& sec = At(sections, f.SecNum);
        const bool fiberBeam = type == ElemNonlinearBeamColumn || type == ElemDispBeamColumn ||
                               type == ElemBeamWithHinge;
        if (fiberBeam && sec.Shape == ShapeOther && sec.Given.Given)
            fault(k, f,
                  "its section is given by its properties alone, with no shape to mesh into "
                  "fibers; only an elastic beam-column or a truss can take it");
        if (fiberBeam && !m.MomentReleases.empty()) {
            const FrameMomentRelease release = m.MomentReleaseOf(k);
            if (release.I != 0 || release.J != 0)
                fault(k, f,
                      "its ends' moment releases can be written for an elastic beam-column "
                      "(or a truss) only");
        }
        if (!ValidJoint(m, f.NodeI) || !ValidJoint(m, f.NodeJ)) continue;
        const Joint& a = place(f.NodeI);
        const Joint& b = place(f.NodeJ);
        if (a.X == b.X && a.Y == b.Y && a.Z == b.Z)
            fault(k, f,
                  "its two ends stand at one place in the script, which cannot hold an "
                  "element of zero length");
    }
    return of;
}

}  // namespace

JointPlaces::JointPlaces(const Model& model) : of_(PlaceJoints(model, model.FrameSections, nullptr))
{
}

void CheckFramePlaces(const Model& model)
{
    const std::vector<FramePlaceFault> faults = FramePlaceFaults(model, model.FrameSections);
    if (!faults.empty()) throw Error(faults.front().Message);
}

std::vector<FramePlaceFault> FramePlaceFaults(const Model& model,
                                              const RecordArray<FrameSection>& sections)
{
    std::vector<FramePlaceFault> faults;
    PlaceJoints(model, sections, &faults);
    return faults;
}

std::optional<FramePlaceFault> FaultOfSectionChange(const Model& model,
                                                    const RecordArray<FrameSection>& before,
                                                    const RecordArray<FrameSection>& after)
{
    const bool typeChanged = before.size() != after.size() ||
                             !std::equal(before.begin(), before.end(), after.begin(),
                                         [](const FrameSection& a, const FrameSection& b) {
                                             return a.ElemType == b.ElemType;
                                         });
    if (!typeChanged) return std::nullopt;
    const std::vector<FramePlaceFault> faults = FramePlaceFaults(model, after);
    if (faults.empty()) return std::nullopt;
    const std::vector<FramePlaceFault> had = FramePlaceFaults(model, before);
    for (const FramePlaceFault& f : faults)
        if (std::find(had.begin(), had.end(), f) == had.end()) return f;
    return std::nullopt;
}

void CheckSectionChange(const Model& model, const RecordArray<FrameSection>& before)
{
    if (const auto fault = FaultOfSectionChange(model, before, model.FrameSections))
        throw Error("the element type cannot change: " + fault->Message);
}

}  // namespace kelvo
