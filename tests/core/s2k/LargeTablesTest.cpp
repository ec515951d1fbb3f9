#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/s2k/ImportModel.h"
#include "core/text/LineFile.h"

namespace kelvo {
namespace {

// Tables long enough to be read on two threads: joint row k stands on line
// k + 1, frame row k on line kFrameLine + k, and the rows from 20001 on are
// the second half.
constexpr int kRows = 40000;
constexpr int kFrameLine = kRows + 9;

struct LargeModel {
    std::vector<std::string> joints, frames, more;

    LargeModel()
    {
        for (int k = 1; k <= kRows; ++k)
            joints.push_back("  " + std::to_string(k) + "  X=" + std::to_string(k) + "  Y=0  Z=0");
        for (int k = 1; k < kRows; ++k)
            frames.push_back("  " + std::to_string(k) + "  J=" + std::to_string(k) + "," +
                             std::to_string(k + 1) + "  SEC=S  NSEG=2  ANG=0");
    }
    TextLines Text() const
    {
        std::string text = "JOINT\n";
        for (const std::string& row : joints) text += row + "\n";
        text += "\nMATERIAL\n  NAME=X\n\nFRAME SECTION\n  NAME=S  MAT=X  SH=R  T=1,1\n\nFRAME\n";
        for (const std::string& row : frames) text += row + "\n";
        text += "\n";
        for (const std::string& row : more) text += row + "\n";
        return SplitLines(text);
    }
};

std::string ImportErrorOf(const LargeModel& large)
{
    try {
        ImportModel(large.Text());
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

TEST(LargeTables, BothHalvesFillTheirRecordsAndLabels)
{
    LargeModel large;
    large.joints[29999] = "  J30000  X=30000  Y=0  Z=0";  // a word only in the second half
    large.frames[29998] = "  29999  J=J30000,29999  SEC=S  NSEG=2  ANG=0";
    large.frames[29999] = "  30000  J=J30000,30001  SEC=S  NSEG=2  ANG=0";
    large.more = {"MASS", "  ADD=J30000  U1=3", "  ADD=29999  U1=2", "  ADD=7  U1=1", ""};
    const Model m = ImportModel(large.Text());
    ASSERT_EQ(m.JointCount(), kRows);
    ASSERT_EQ(m.FrameCount(), kRows - 1);
    EXPECT_EQ(m.Joints[1].X, 1);
    EXPECT_EQ(m.Joints[kRows].X, kRows);
    EXPECT_EQ(m.Joints[30000].Mass[1], 3);
    EXPECT_EQ(m.Joints[29999].Mass[1], 2);
    EXPECT_EQ(m.Joints[7].Mass[1], 1);
    EXPECT_EQ(m.Frames[29999].NodeI, 30000);
    EXPECT_EQ(m.Frames[29999].NodeJ, 29999);
    EXPECT_EQ(m.Frames[kRows - 1].NodeJ, kRows);
}

TEST(LargeTables, TheFirstErrorInRowOrderIsReported)
{
    const std::string notANumber = "'abc' is not a valid floating point value";
    const struct {
        const char* name;
        std::function<void(LargeModel&)> edit;
        std::string message;
    } cases[] = {
        {"errors in both halves",
         [](LargeModel& l) {
             l.joints[9999] = "  10000  X=abc  Y=0  Z=0";
             l.joints[29999] = "  30000  X=abc  Y=0  Z=0";
         },
         "line 10001: " + notANumber},
        {"an error in the second half only",
         [](LargeModel& l) { l.joints[29999] = "  30000  X=abc  Y=0  Z=0"; },
         "line 30001: " + notANumber},
        {"a label of the first half again in the second",
         [](LargeModel& l) { l.joints[34999] = "  5  X=0  Y=0  Z=0"; },
         "line 35001: joint '5' is already the label of line 6"},
        {"a frame of the second half on a joint not there",
         [](LargeModel& l) { l.frames[29999] = "  30000  J=1,99999  SEC=S  NSEG=2  ANG=0"; },
         "line " + std::to_string(kFrameLine + 30000) + ": joint '99999' is not in JOINT"},
    };
    for (const auto& c : cases) {
        LargeModel large;
        c.edit(large);
        EXPECT_EQ(ImportErrorOf(large), c.message) << c.name;
    }
}

}  // namespace
}  // namespace kelvo
