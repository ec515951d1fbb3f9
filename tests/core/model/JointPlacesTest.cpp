#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../tcl/ScriptTestModel.h"
#include "core/Error.h"
#include "core/model/JointPlaces.h"
#include "core/s2k/ImportModel.h"
#include "core/text/LineFile.h"

namespace kelvo {
namespace {

TEST(JointPlaces, TheEndAcrossFromTheReleaseStandsOnTheOtherAsImported)
{
    const char* const text =
        "JOINT\n  1  X=0  Y=0  Z=0\n  2  X=300  Y=0  Z=0\n  3  X=0  Y=5000  Z=0\n"
        "  4  X=300  Y=5000  Z=0\n\n"
        "MATERIAL\n  NAME=X\n\n"
        "FRAME SECTION\n  NAME=R1  MAT=X  SH=R  T=1,1\n  NAME=E1  MAT=X  SH=R  T=1,1\n\n"
        "FRAME\n  1  J=1,2  SEC=R1  NSEG=2  ANG=0  JREL=R3\n"
        "  2  J=3,4  SEC=R1  NSEG=2  ANG=0  IREL=R3\n"
        "  3  J=2,3  SEC=E1  NSEG=2  ANG=0  JREL=R3\n\n";
    Model m = ImportModel(SplitLines(text));
    const JointPlaces places(m);
    EXPECT_EQ(places.Of(1), 2);  // JREL: the I end moves
    EXPECT_EQ(places.Of(4), 3);  // IREL: the J end moves
    EXPECT_EQ(places.Of(2), 2);
    EXPECT_EQ(places.Of(3), 3);  // an elastic frame with a release moves nothing
    // The joints keep the file's coordinates; only the script moves them.
    EXPECT_EQ(m.Joints[1].X, 0);
    EXPECT_EQ(m.Joints[4].X, 300);

    // Nothing was stored: as a beam, every joint stands where it is.
    m.FrameSections[1].ElemType = ElemElasticBeamColumn;
    const JointPlaces beams(m);
    for (std::int32_t j = 1; j <= 4; ++j) EXPECT_EQ(beams.Of(j), j);
}

TEST(JointPlaces, FramesTheScriptCannotPlace)
{
    // Joints 1 .. 4 along X, 1000 apart; joint 5 on joint 1's place.
    const struct {
        const char* What;
        std::function<void(Model&, std::int32_t spring, std::int32_t beam)> Build;
        std::vector<std::string> Faults;
    } cases[] = {
        {"a spring and a beam that stand apart",
         [](Model& m, std::int32_t spring, std::int32_t beam) {
             m.Frames[test::AddFrame(m, 1, 2, spring)].ReleaseEnd = ReleaseJ;
             test::AddFrame(m, 1, 3, beam);
         },
         {}},
        {"a spring without a released end",
         [](Model& m, std::int32_t spring, std::int32_t) { test::AddFrame(m, 1, 2, spring); },
         {"frame 1 (section R1): a zero-length spring needs a released end (IREL or JREL) to "
          "say which end stands on the other"}},
        {"a spring from a joint to itself",
         [](Model& m, std::int32_t spring, std::int32_t) {
             m.Frames[test::AddFrame(m, 2, 2, spring)].ReleaseEnd = ReleaseI;
         },
         {"frame 1 (section R1): a zero-length spring from joint 2 to itself"}},
        {"one joint moved onto two",
         [](Model& m, std::int32_t spring, std::int32_t) {
             m.Frames[test::AddFrame(m, 1, 2, spring)].ReleaseEnd = ReleaseJ;
             m.Frames[test::AddFrame(m, 1, 3, spring)].ReleaseEnd = ReleaseJ;
         },
         {"frame 2 (section R1): it moves joint 1 onto joint 3, and frame 1 moves it onto "
          "joint 2"}},
        {"springs in a ring",
         [](Model& m, std::int32_t spring, std::int32_t) {
             m.Frames[test::AddFrame(m, 1, 2, spring)].ReleaseEnd = ReleaseJ;
             m.Frames[test::AddFrame(m, 2, 1, spring)].ReleaseEnd = ReleaseJ;
         },
         {"frame 1 (section R1): zero-length springs move joint 1 round onto itself"}},
        {"a beam between joints at one place",
         [](Model& m, std::int32_t, std::int32_t beam) { test::AddFrame(m, 5, 1, beam); },
         {"frame 1 (section E1): its two ends stand at one place in the script, which cannot "
          "hold an element of zero length"}},
        {"a beam whose end a spring moves onto its other end",
         [](Model& m, std::int32_t spring, std::int32_t beam) {
             test::AddFrame(m, 2, 3, beam);
             m.Frames[test::AddFrame(m, 3, 2, spring)].ReleaseEnd = ReleaseJ;
         },
         {"frame 1 (section E1): its two ends stand at one place in the script, which cannot "
          "hold an element of zero length"}},
    };
    for (const auto& c : cases) {
        Model m = test::JointsAlongX(5);
        m.Joints[5].X = 0;
        const std::int32_t mat = test::AddMaterial(m, "X", 25000, 0.2);
        const std::int32_t spring = test::AddSection(m, "R1", ElemZeroLengthSpring, mat);
        const std::int32_t beam = test::AddSection(m, "E1", ElemElasticBeamColumn, mat);
        c.Build(m, spring, beam);
        std::vector<std::string> faults;
        for (const FramePlaceFault& f : FramePlaceFaults(m, m.FrameSections))
            faults.push_back(f.Message);
        EXPECT_EQ(faults, c.Faults) << c.What;
        if (c.Faults.empty()) {
            EXPECT_NO_THROW(CheckFramePlaces(m)) << c.What;
        } else {
            // The script refuses the model before writing a line.
            Settings s;
            s.AnalysisType = AnalysisNone;
            EXPECT_EQ(test::GenerateError(m, s), c.Faults.front()) << c.What;
        }
    }
}

TEST(JointPlaces, AChangeOfElementTypeIsRefusedOnlyForTheFaultsItBrings)
{
    Model m = test::JointsAlongX(4);
    m.Joints[4].X = 0;  // joint 4 stands on joint 1
    const std::int32_t mat = test::AddMaterial(m, "X", 25000, 0.2);
    const std::int32_t beams = test::AddSection(m, "E1", ElemElasticBeamColumn, mat);
    const std::int32_t other = test::AddSection(m, "E2", ElemElasticBeamColumn, mat);
    test::AddFrame(m, 1, 2, beams);  // no released end
    test::AddFrame(m, 4, 1, other);  // zero length as the file has it
    const RecordArray<FrameSection> before = m.FrameSections;

    m.FrameSections[beams].ElemType = ElemZeroLengthSpring;
    try {
        CheckSectionChange(m, before);
        ADD_FAILURE() << "a spring without a released end was let in";
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(),
                     "the element type cannot change: frame 1 (section E1): a zero-length "
                     "spring needs a released end (IREL or JREL) to say which end stands on "
                     "the other");
    }
    // A truss there changes nothing of where joints stand; the zero-length
    // frame of E2 was there before and is left to the script to refuse.
    m.FrameSections[beams].ElemType = ElemTruss;
    EXPECT_NO_THROW(CheckSectionChange(m, before));
    m.Frames[1].ReleaseEnd = ReleaseI;
    m.FrameSections[beams].ElemType = ElemZeroLengthSpring;
    EXPECT_NO_THROW(CheckSectionChange(m, before));
}

}  // namespace
}  // namespace kelvo
