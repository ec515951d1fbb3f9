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
    EXPECT_EQ(m.Joints[30000].Mass[0], 3);
    EXPECT_EQ(m.Joints[29999].Mass[0], 2);
    EXPECT_EQ(m.Joints[7].Mass[0], 1);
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

// A LOAD table of one force on each joint, a case row and its type row where
// `live` says among them; the rows from the middle on are read on a second
// thread.
std::vector<std::string> ForcesOnEveryJoint(std::size_t live)
{
    std::vector<std::string> rows = {"LOAD", "  NAME=DEAD", "    TYPE=FORCE"};
    for (int k = 1; k <= kRows; ++k)
        rows.push_back("      ADD=" + std::to_string(k) + "  UZ=-" + std::to_string(k));
    rows.insert(rows.begin() + 1 + static_cast<std::ptrdiff_t>(live),
                {"  NAME=LIVE", "    TYPE=FORCE"});
    rows.push_back("");
    return rows;
}

TEST(LargeTables, LoadsOnBothSidesOfTheMiddleKeepTheirCaseAndType)
{
    // 40004 rows: the second part starts at row 20003. The case row and its
    // type row fall in the first part, on both sides of the cut, in the
    // second part, and further on.
    for (const std::size_t live : {20000u, 20001u, 20002u, 30000u}) {
        LargeModel large;
        large.more = ForcesOnEveryJoint(live);
        const Model m = ImportModel(large.Text());
        ASSERT_EQ(m.LoadCount(), kRows) << live;
        EXPECT_EQ(m.LoadCaseNames, (std::vector<std::string>{"DEAD", "LIVE"}));
        const auto deadLoads = static_cast<std::int32_t>(live) - 2;  // ADD rows before LIVE
        EXPECT_EQ(m.Loads[deadLoads].Case, 1) << live;
        EXPECT_EQ(m.Loads[deadLoads + 1].Case, 2) << live;
        for (const std::int32_t k : {1, deadLoads, deadLoads + 1, kRows}) {
            EXPECT_EQ(m.Loads[k].LoadType, LoadForce) << live << " " << k;
            EXPECT_EQ(m.Loads[k].Target, k) << live << " " << k;
            EXPECT_EQ(m.Loads[k].Force.UZ, -k) << live << " " << k;
        }
    }
}

TEST(LargeTables, ALoadErrorInEachPartReportsTheFirst)
{
    constexpr int kLoadLine = kFrameLine + kRows + 1;  // the LOAD line
    LargeModel large;
    large.more = ForcesOnEveryJoint(30000);
    large.more[100] = "      ADD=5  UZ=abc";
    large.more[35000] = "      ADD=5  UZ=abc";
    EXPECT_EQ(ImportErrorOf(large), "line " + std::to_string(kLoadLine + 100) +
                                        ": 'abc' is not a valid floating point value");
    large.more[100] = "      ADD=5  UZ=1";
    EXPECT_EQ(ImportErrorOf(large), "line " + std::to_string(kLoadLine + 35000) +
                                        ": 'abc' is not a valid floating point value");
}

}  // namespace
}  // namespace kelvo
