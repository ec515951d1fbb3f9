/*
 * Checks the readers of a run's recorded files against the shipped building and frame3d models:
 * how frame, joint, mode, rotation and reaction files are named by group, how a step's joint
 * displacements, section deformations, frame forces, mode shapes, rotations and reactions are
 * read, how eigenvalues become periods, how recorded lines are split, and how joint histories
 * become CSV tables. The fault tests edit a file through a ResultFolder, call the loader, compare
 * only the leading part of the message, and check that the results loaded before are unchanged.
 * They then write the file back, so each case sees only its own fault.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>

#include "../ErrorOf.h"
#include "ResultFolder.h"
#include "core/post/MemberForces.h"
#include "core/post/RecordedLines.h"
#include "core/post/ResultFiles.h"
#include "core/s2k/OpenModel.h"

namespace kelvo {
namespace {

namespace fs = std::filesystem;

// Opens building.s2k afresh on each call. The aggregator flag matters to section files: with it a
// section column holds 6 values, not 4.
Workspace Building(bool aggregator = false)
{
    Workspace ws;
    OpenModel(ws, kResults + "building.s2k");
    ws.Settings.GenAggregator = aggregator;
    return ws;
}

TEST(ResultFileNames, FramesNumberFullGroupsFromOneAndThePartialGroupZero)
{
    Workspace ws = Building();  // 384 frames: files 1, 2, 3 and 0
    // The first argument is the frame group's index from 0. Groups hold 100 frames, so group 0 is
    // file 1 and group 3, the partial one (frames 301 to 384), is file 0. Frame 300 is in file 3
    // and frame 301 in file 0. Joint, mode, rotation and reaction names keep the number they are
    // given.
    EXPECT_EQ(SectionResultFile(ws.Model, 0, SectionEnd::First), "ele1_secs.out");
    EXPECT_EQ(SectionResultFile(ws.Model, 2, SectionEnd::Last), "ele3_secn.out");
    EXPECT_EQ(SectionResultFile(ws.Model, 3, SectionEnd::First), "ele0_secs.out");
    EXPECT_EQ(FrameFileNumber(ws.Model, 300), 3);
    EXPECT_EQ(FrameFileNumber(ws.Model, 301), 0);
    EXPECT_EQ(JointResultFile(1), "node1.out");
    EXPECT_EQ(ModeShapeFile(2, 1), "eigen2_node1.out");
    EXPECT_EQ(RotationResultFile(1), "rot1.out");
    EXPECT_EQ(ReactionResultFile(0), "react0.out");
}

TEST(LoadJointDisplacements, ReadsEveryGroupAtTheStep)
{
    Workspace ws = Building();
    LoadJointDisplacements(kResults + "building-static", ws.Model, 2, ws.Results);
    // 181 entries: the 180 joints and an unused slot 0, so JointDisplacement(j) indexes by joint
    // number.
    ASSERT_EQ(ws.Results.JointDisplacements.size(), 181u);
    // Joint 180 is the 80th of node1.out, the partial group.
    const Displacement d = ws.Results.JointDisplacement(180);
    EXPECT_DOUBLE_EQ(d.X, -0.000589075);
    EXPECT_DOUBLE_EQ(d.Y, -8.34729e-05);
    EXPECT_DOUBLE_EQ(d.Z, 0);
    // Loading a step sets ModeShown to 0; LoadModeShape sets it to the mode's number.
    EXPECT_EQ(ws.Results.ModeShown, 0);
}

TEST(LoadSectionDeformations, TakesTheColumnsOfElementsWithSections)
{
    struct Case {
        const char* Folder;
        bool Aggregator;
        std::int64_t Step;
        SectionComponent Component;
        double Frame1I;
    };
    // Frame1I is the I-end value of frame 1 at that step, taken from the recorded files.
    const Case cases[] = {
        // 4 values per column (axial strain, kz, ky, twist); beams write none.
        {"building-static", false, 3, SectionComponent::AxialStrain, -3.29803e-06},
        {"building-static", false, 3, SectionComponent::CurvatureY, 2.56947e-12},
        // 6 with the aggregator; the section's own come first.
        {"building-aggregator", true, 1, SectionComponent::CurvatureZ, 1.22026e-11},
    };
    for (const Case& c : cases) {
        // A fresh workspace for each case, so the aggregator setting of one case does not carry
        // into the next.
        Workspace ws = Building(c.Aggregator);
        const ValueRange range = LoadSectionDeformations(kResults + c.Folder, ws.Model, ws.Settings,
                                                         c.Step, c.Component, ws.Results);
        EXPECT_DOUBLE_EQ(ws.Results.SectionDeformation(1).I, c.Frame1I) << c.Folder;
        // The returned range covers all the values loaded, so it holds frame 1's value and is not
        // a single point.
        EXPECT_LE(range.Min, c.Frame1I);
        EXPECT_GE(range.Max, c.Frame1I);
        EXPECT_LT(range.Min, range.Max);
        // Frames 301-384 are elastic beams: nothing recorded, zero.
        EXPECT_EQ(ws.Results.SectionDeformation(384).J, 0) << c.Folder;
    }
}

TEST(LoadSectionDeformations, MixedFormulationsOfFrame3d)
{
    Workspace ws;
    OpenModel(ws, std::string(KELVO_SOURCE_DIR) + "/examples/frame3d.s2k");
    // The truss (frame 64) answers at its one section, so the first-section
    // file holds 46 elements and the last-section file 45.
    EXPECT_EQ(SectionValueCount(ws.Model, ws.Settings, 64, SectionEnd::First), 4);
    EXPECT_EQ(SectionValueCount(ws.Model, ws.Settings, 64, SectionEnd::Last), 0);
    EXPECT_EQ(SectionValueCount(ws.Model, ws.Settings, 65, SectionEnd::First), 0);
    LoadSectionDeformations(kResults + "frame3d-static", ws.Model, ws.Settings, 2,
                            SectionComponent::AxialStrain, ws.Results);
    EXPECT_DOUBLE_EQ(ws.Results.SectionDeformation(64).I, -3.99191e-09);
    // The last-section file has no column for the truss, so its J end reads 0.
    EXPECT_EQ(ws.Results.SectionDeformation(64).J, 0);
}

TEST(FrameResultLoads, ABrokenFileNamesFileAndLineAndLeavesTheEarlierResults)
{
    Workspace ws;
    OpenModel(ws, std::string(KELVO_SOURCE_DIR) + "/examples/frame3d.s2k");
    // Two folders, so a case can spoil one loader's file while the other loader's files stay as
    // recorded.
    const ResultFolder sections("frame3d-static"), forces("frame3d-forces");
    LoadSectionDeformations(sections.Path(), ws.Model, ws.Settings, 2,
                            SectionComponent::AxialStrain, ws.Results);
    LoadFrameForces(forces.Path(), ws.Model, ws.Settings, 2, ws.Results);
    // The values of step 2 that every failed load below must leave in place.
    const double section64 = ws.Results.SectionDeformation(64).I;
    const double force1 = ws.Results.FrameForces.EndForces[1][0];

    const auto firstLine = [](const ResultFolder& f, const char* name) {
        const std::string bytes = f.Read(name);
        return bytes.substr(0, bytes.find('\n'));
    };
    const std::string secs = firstLine(sections, "ele0_secs.out");
    const std::string ele = firstLine(forces, "ele0.out");
    struct Case {
        bool Forces;  // LoadFrameForces, else LoadSectionDeformations
        const char* File;
        std::string Bytes;  // what the file becomes; empty: removed
        std::int64_t Step;
        std::string Message;
    };
    // The counts come from the groups: 46 frames × 4 values = 184, and dropping the last value
    // leaves 183. For forces, 64 members × 12 + 3 for the spring = 771, and appending " 7" makes
    // 772. A missing file fails differently for the two loaders: "Cannot open file" for sections,
    // a message naming the run's folder for forces.
    const Case cases[] = {
        // 46 frames of 4 values; the elastic ones and the spring write none.
        {false, "ele0_secs.out", secs.substr(0, secs.rfind(' ')) + "\n", 1,
         "ele0_secs.out line 1 holds 183 values after the time; the model asks for 184"},
        {false, "ele0_secs.out", secs + "\n", 2, "ele0_secs.out holds 1 steps; step 2 was asked"},
        {false, "ele0_secn.out", "0.1 abc\n", 1,
         "ele0_secn.out line 1: 'abc' is not a valid floating point value"},
        {false, "ele0_secs.out", "", 1, "Cannot open file"},
        // 64 members of 12 values, the spring's 3.
        {true, "ele0.out", ele + " 7\n", 1,
         "ele0.out line 1 holds 772 values after the time; the model asks for 771"},
        {true, "ele0.out", ele + "\n", 2, "ele0.out holds 1 steps; step 2 was asked"},
        {true, "ele0.out", "", 1, "ele0.out is not in the run's folder"},
    };
    for (const Case& c : cases) {
        const ResultFolder& folder = c.Forces ? forces : sections;
        // The recorded bytes, written back at the end of the case.
        const std::string kept = folder.Read(c.File);
        if (c.Bytes.empty())
            fs::remove(folder.dir / c.File);
        else
            folder.Write(c.File, c.Bytes);
        const std::string message = ErrorOf([&] {
            if (c.Forces)
                LoadFrameForces(folder.Path(), ws.Model, ws.Settings, c.Step, ws.Results);
            else
                LoadSectionDeformations(folder.Path(), ws.Model, ws.Settings, c.Step,
                                        SectionComponent::AxialStrain, ws.Results);
        });
        // Only the prefix is compared, so a message that goes on, such as one naming a path after
        // "Cannot open file", still matches.
        EXPECT_EQ(message.substr(0, c.Message.size()), c.Message)
            << c.File << " " << c.Bytes.size();
        EXPECT_EQ(ws.Results.SectionDeformation(64).I, section64);
        EXPECT_EQ(ws.Results.FrameForces.EndForces[1][0], force1);
        // The frame forces still belong to step 2, not to the step the failed case asked for.
        EXPECT_EQ(ws.Results.FrameForces.Step, 2);
        folder.Write(c.File, kept);
    }
}

TEST(LoadModeShape, ReadsTheFirstLineOfEachGroupOfTheMode)
{
    Workspace ws = Building();
    // Reads the mode's eigen<mode>_node<group>.out files, taking only the first line of each.
    LoadModeShape(kResults + "building-modal", ws.Model, 1, ws.Results);
    EXPECT_EQ(ws.Results.ModeShown, 1);
    const Displacement d = ws.Results.JointDisplacement(101);
    EXPECT_DOUBLE_EQ(d.X, 0.0692245);
    EXPECT_DOUBLE_EQ(d.Y, 0.577719);
    EXPECT_DOUBLE_EQ(d.Z, 0.000172028);
}

TEST(Periods, AreTwoPiOverTheRootOfTheEigenvalues)
{
    // One eigenvalue for each of the 6 recorded modes, read at full precision.
    const std::vector<double> lambda = ReadEigenvalues(kResults + "building-modal/Periods.txt");
    ASSERT_EQ(lambda.size(), 6u);
    EXPECT_DOUBLE_EQ(lambda[0], 1224.64205308305417929660);
    const std::vector<double> t = PeriodsOf(lambda);
    // T = 2π/√λ. With λ = 1224.642, √λ ≈ 34.995 and T ≈ 6.2832 / 34.995 ≈ 0.17955.
    EXPECT_NEAR(t[0], 2 * std::numbers::pi / std::sqrt(1224.642053083054), 1e-15);
    EXPECT_NEAR(t[0], 0.17955, 1e-5);
    EXPECT_EQ(ErrorOf([] {
                  // Modes count from 1, so the zero at index 1 is named mode 2. A zero or negative
                  // eigenvalue has no real root to divide by.
                  PeriodsOf({100, 0});
              }),
              "Periods.txt: the eigenvalue of mode 2 is 0; only a positive one gives a period");
}

TEST(ResultLoads, AFailedLoadLeavesTheEarlierResultsAndNamesFileAndLine)
{
    const ResultFolder folder("building-static");
    Workspace ws = Building();
    // Loads step 1 first, so there are results for the failed loads to leave untouched.
    LoadJointDisplacements(folder.Path(), ws.Model, 1, ws.Results);
    const Displacement before = ws.Results.JointDisplacement(180);
    const std::string node1 = folder.Read("node1.out");
    const std::string firstLine = node1.substr(0, node1.find('\n'));

    struct Case {
        const char* Name;
        std::string Bytes;  // what node1.out becomes; empty: removed
        std::int64_t Step;
        std::string Message;
    };
    // node1.out holds the 80 joints of the partial group, 3 values each, so a line must hold 240
    // values. "too few lines" keeps the first two lines through the second line end, then asks for
    // step 3. "other joints" writes 70 × 3 = 210 values, a whole number of joints, and its message
    // adds the joint counts. "comma decimal" shows that only a point is read as the decimal mark.
    const Case cases[] = {
        {"too few lines", node1.substr(0, node1.find('\n', firstLine.size() + 1) + 1), 3,
         "node1.out holds 2 steps; step 3 was asked"},
        {"empty file", "\n", 1,
         "node1.out line 1 holds 0 values after the time; the model asks for 240"},
        {"short line", firstLine.substr(0, firstLine.rfind(' ')) + "\n", 1,
         "node1.out line 1 holds 239 values after the time; the model asks for 240"},
        // Whole joints fewer: the file of a model with other joints.
        {"other joints",
         "0.1" +
             [] {
                 std::string v;
                 for (int i = 0; i < 3 * 70; ++i) v += " 0";
                 return v;
             }() +
             "\n",
         1,
         "node1.out line 1 holds 210 values after the time; the model asks for 240 (70 joints, "
         "where this model has 80: the results of another model?)"},
        {"bad number", "0.1 abc" + firstLine.substr(firstLine.find(' ', 4)) + "\n", 1,
         "node1.out line 1: 'abc' is not a valid floating point value"},
        {"comma decimal", "0,1" + firstLine.substr(firstLine.find(' ')) + "\n", 1,
         "node1.out line 1: '0,1' is not a valid floating point value"},
        {"missing", "", 1, "Cannot open file"},
    };
    for (const Case& c : cases) {
        if (c.Bytes.empty())
            fs::remove(folder.dir / "node1.out");
        else
            folder.Write("node1.out", c.Bytes);
        const std::string message =
            ErrorOf([&] { LoadJointDisplacements(folder.Path(), ws.Model, c.Step, ws.Results); });
        EXPECT_EQ(message.substr(0, c.Message.size()), c.Message) << c.Name;
        // Joint 180 sits in node1.out, so a failed read of that file must not change its X from
        // step 1.
        EXPECT_DOUBLE_EQ(ws.Results.JointDisplacement(180).X, before.X) << c.Name;
    }
    // The mode-3 shape cannot be opened from building-modal. The failed load keeps ModeShown at 0,
    // the step view it had before.
    EXPECT_EQ(ErrorOf([&] {
                  LoadModeShape(kResults + "building-modal", ws.Model, 3, ws.Results);
              }).substr(0, 16),
              "Cannot open file");
    EXPECT_EQ(ws.Results.ModeShown, 0);
}

// The building pushed sideways by its PUSH case (10 kN along X on the
// joints of one column line, 9E7 N mm about Y at the origin; load factor 0.1
// a step) as the solver recorded it with rotations and reactions. Its 36
// bases, all in the first group, are fixed in every direction; its floors'
// masters are nodes of their own, no joints.
TEST(LoadJointStep, ReadsRotationsAndTheReactionsOfTheFixedDirections)
{
    Workspace ws = Building();
    // A pin where the run had a fixed base: only the pin's directions count.
    ws.Model.Joints[36].Restraint = {0, 1, 1, 1, 0, 0, 0};
    LoadJointStep(kResults + "building-reactions", ws.Model, 3, ws.Results);
    const Results& r = ws.Results;
    EXPECT_DOUBLE_EQ(r.JointDisplacement(180).Y, 0.00810967);
    EXPECT_DOUBLE_EQ(r.JointRotation(37).Y, 1.19166e-06);
    EXPECT_DOUBLE_EQ(r.JointRotation(180).Z, 5.40644e-07);
    EXPECT_EQ(r.ReactionStep, 3);
    // One reaction per restrained joint, 36 bases, in joint order from 1.
    ASSERT_EQ(r.Reactions.size(), 36u);
    EXPECT_EQ(r.Reactions.front().Joint, 1);
    EXPECT_EQ(r.Reactions.front().Values,
              (std::array<double, 6>{-155.994, 64.9968, -224.38, -168274, -338655, -7424.55}));
    const JointReaction& pin = r.Reactions.back();
    EXPECT_EQ(pin.Joint, 36);
    // The freed rotations are flagged not fixed and read as 0, although the run recorded values
    // there.
    EXPECT_EQ(pin.Fixed, (std::array<bool, 6>{true, true, true, false, false, false}));
    EXPECT_EQ(pin.Values, (std::array<double, 6>{16.4539, -64.9968, 22.7618, 0, 0, 0}));

    // With the base fixed again, the reactions balance the loads at the load
    // factor 0.3, forces and moments about the origin (six digits a value
    // in the files).
    ws.Model.Joints[36].Restraint = ws.Model.Joints[1].Restraint;
    LoadJointStep(kResults + "building-reactions", ws.Model, 3, ws.Results);
    const std::array<double, 6> sum = SumOfReactions(ws.Model, ws.Results);
    // At load factor 0.3 the applied moment is 0.3 × 9e7 = 2.7e7 N mm, and the reactions oppose
    // 0.3 × 10000 = 3000 N along X. The tolerances allow for the six significant digits a value
    // the files hold.
    const double moment = 0.3 * 9e7;
    EXPECT_NEAR(sum[0], -0.3 * 10000, 0.03);
    EXPECT_NEAR(sum[1], 0, 0.03);
    EXPECT_NEAR(sum[2], 0, 0.03);
    EXPECT_NEAR(sum[3], 0, moment * 1e-5);
    EXPECT_NEAR(sum[4], -moment, moment * 1e-5);
    EXPECT_NEAR(sum[5], 0, moment * 1e-5);

    // A mode shape or a bare displacement load leaves no reactions of
    // another step behind.
    Results again = ws.Results;
    // Loading only displacements clears the rotations and reactions, so none of step 3 stays
    // beside step 1.
    LoadJointDisplacements(kResults + "building-reactions", ws.Model, 1, again);
    EXPECT_TRUE(again.Reactions.empty());
    EXPECT_TRUE(again.JointRotations.empty());
}

TEST(LoadJointStep, ARunWithoutRotationsOrReactionsStillLoads)
{
    Workspace ws = Building();
    LoadJointStep(kResults + "building-reactions", ws.Model, 3, ws.Results);
    // building-static has no rot or react files. Loading it after a full step empties rotations
    // and reactions, and resets ReactionStep to 0.
    LoadJointStep(kResults + "building-static", ws.Model, 2, ws.Results);
    EXPECT_DOUBLE_EQ(ws.Results.JointDisplacement(180).X, -0.000589075);
    EXPECT_TRUE(ws.Results.JointRotations.empty());
    EXPECT_TRUE(ws.Results.Reactions.empty());
    EXPECT_EQ(ws.Results.ReactionStep, 0);
}

TEST(LoadJointStep, AFaultInAnyFileLeavesEverything)
{
    const ResultFolder folder("building-reactions");
    Workspace ws = Building();
    // A full step-1 load, kept in `before` to compare against after each fault.
    LoadJointStep(folder.Path(), ws.Model, 1, ws.Results);
    const Results before = ws.Results;
    const std::string react0 = folder.Read("react0.out");
    const std::string rot1 = folder.Read("rot1.out");
    const std::string firstLine = react0.substr(0, react0.find('\n'));

    struct Case {
        const char* File;
        std::string Bytes;  // empty: removed
        std::string Message;
    };
    // react0.out holds all six values of each of the 100 joints in the first group: 600. Trimming
    // the last value leaves 599.
    const Case cases[] = {
        {"react0.out", firstLine.substr(0, firstLine.rfind(' ')) + "\n",
         "react0.out line 1 holds 599 values after the time; the model asks for 600"},
        {"rot1.out", "0.1 1 2 3\n", "rot1.out line 1 holds 3 values after the time"},
        // rot0.out is there, so the second group's file must be too.
        {"rot1.out", "", "Cannot open file"},
    };
    for (const Case& c : cases) {
        if (c.Bytes.empty())
            fs::remove(folder.dir / c.File);
        else
            folder.Write(c.File, c.Bytes);
        const std::string message =
            ErrorOf([&] { LoadJointStep(folder.Path(), ws.Model, 1, ws.Results); });
        EXPECT_EQ(message.substr(0, c.Message.size()), c.Message) << c.File;
        EXPECT_EQ(ws.Results.Reactions.size(), before.Reactions.size()) << c.File;
        EXPECT_EQ(ws.Results.Reactions.back().Values, before.Reactions.back().Values) << c.File;
        EXPECT_DOUBLE_EQ(ws.Results.JointRotation(180).Z, before.JointRotation(180).Z) << c.File;
        // Both files are written back after every case, whichever one it spoiled.
        folder.Write("react0.out", react0);
        folder.Write("rot1.out", rot1);
    }
}

TEST(RecordedLineReader, LineEndsAndSteps)
{
    struct Case {
        std::string Bytes;
        std::int64_t Step;
        std::string Line;
    };
    // \n, \r\n and a lone \r each end a line. An empty line still counts as a step, so step 3 is
    // "5 6".
    const Case cases[] = {
        {"1 2\n3 4\n", 2, "3 4"},
        {"1 2\r\n3 4\r\n", 2, "3 4"},
        {"1 2\r3 4", 2, "3 4"},
        {"1 2\n\n5 6\n", 3, "5 6"},
    };
    for (const Case& c : cases) {
        RecordedLineReader reader = RecordedLineReader::OverBytes(c.Bytes, "f.out");
        EXPECT_EQ(reader.Line(c.Step), c.Line);
    }
    EXPECT_EQ(ErrorOf([] { ReadRecordedStep("1 2\n3 4\n", 3, "f.out"); }),
              "f.out holds 2 steps; step 3 was asked");
    // Steps count from 1, so step 0 is refused before any line is read.
    EXPECT_EQ(ErrorOf([] { ReadRecordedStep("1 2\n", 0, "f.out"); }),
              "f.out: step 0 was asked; steps start at 1");
    // Runs of blanks, as Periods.txt has them, and a leading blank.
    EXPECT_EQ(ReadRecordedStep("  0.5   1e-05\t-2\n", 1), (std::vector<double>{0.5, 1e-05, -2}));
    // A blank before the line end, as OpenSeesSP on several processes writes.
    EXPECT_EQ(ReadRecordedStep("0.5 1e-05 -2 \n0.6 2e-05 -3 \n", 2),
              (std::vector<double>{0.6, 2e-05, -3}));
    // "nan" is refused like any other non-number.
    EXPECT_EQ(ErrorOf([] { ReadRecordedStep("0.1 nan\n", 1, "f.out"); }),
              "f.out line 1: 'nan' is not a valid floating point value");
}

TEST(RecordedLineReader, LongLinesAcrossBlocksFromAFile)
{
    const ResultFolder folder("frame3d-static");
    std::string bytes;
    for (int step = 1; step <= 3; ++step) {
        bytes += std::to_string(step);
        // Each line holds about 120 KB: 30000 copies of " 1.5" after the step number.
        for (int k = 0; k < 30000; ++k) bytes += " 1.5";
        bytes += "\r\n";
    }
    folder.Write("long.out", bytes);
    RecordedLineReader reader((folder.dir / "long.out").string(), "long.out");
    std::vector<double> values;
    ParseRecordedLine(reader.Line(3), "long.out", 3, values);
    // 30000 values plus the leading time.
    EXPECT_EQ(values.size(), 30001u);
    EXPECT_EQ(values[0], 3);
    std::string line;
    // The last line ends with \r\n, and no empty step follows it.
    EXPECT_FALSE(reader.Next(line));
}

// A line that never ends (a broken or hostile file) is an error naming the
// file and the line once it passes what any recorder writes, from a file
// and from memory alike; one just under the limit still reads.
TEST(RecordedLineReader, ALineLongerThanAnyRecorderWritesIsAnError)
{
    const ResultFolder folder("frame3d-static");
    const std::string first = "1 2 3\n";
    // `endless` has a second line of one byte more than the limit and no line end. `fits` has a
    // second line of exactly the limit, with a line end.
    const std::string endless = first + std::string(kMaxRecordedLineBytes + 1, '7');
    const std::string fits = first + std::string(kMaxRecordedLineBytes, '7') + "\n";
    folder.Write("endless.out", endless);
    folder.Write("fits.out", fits);

    RecordedLineReader fromFile((folder.dir / "endless.out").string(), "endless.out");
    std::string line;
    // The first, short line still reads; the error comes only on the overlong second line.
    ASSERT_TRUE(fromFile.Next(line));
    try {
        fromFile.Next(line);
        ADD_FAILURE() << "no error for a line of " << line.size() << " bytes";
    } catch (const Error& e) {
        EXPECT_EQ(std::string(e.what()),
                  "endless.out line 2 is longer than 1048576 bytes, more "
                  "than any recorder of a script writes");
    }
    RecordedLineReader fromMemory = RecordedLineReader::OverBytes(endless, "endless.out");
    // The in-memory reader enforces the same limit.
    EXPECT_THROW(fromMemory.Line(2), Error);

    RecordedLineReader fitting((folder.dir / "fits.out").string(), "fits.out");
    // A line exactly at the limit is accepted, so the check refuses only lines longer than
    // kMaxRecordedLineBytes.
    EXPECT_EQ(fitting.Line(2).size(), kMaxRecordedLineBytes);
}

TEST(ReadJointHistory, EveryStepOfOneJointAndDirection)
{
    Workspace ws = Building();
    const std::vector<HistoryPoint> h =
        ReadJointHistory(kResults + "building-static", ws.Model, 180, 1);
    ASSERT_EQ(h.size(), 3u);
    EXPECT_DOUBLE_EQ(h[1].Time, 0.2);
    // The same value LoadJointDisplacements gives for joint 180 X at step 2.
    EXPECT_DOUBLE_EQ(h[1].Value, -0.000589075);
    EXPECT_EQ(CountRecordedSteps(kResults + "building-static"), 3);
    // A header of the two names, then one "time,value" row a point.
    EXPECT_EQ(
        HistoryCsvLines({h.begin(), h.begin() + 2}, "time", "U1 of joint 180"),
        (std::vector<std::string>{"time,U1 of joint 180", "0.1,-0.000294537", "0.2,-0.000589075"}));
    // The building has 180 joints, so 181 is refused.
    EXPECT_EQ(ErrorOf([&] { ReadJointHistory(kResults + "building-static", ws.Model, 181, 1); }),
              "joint 181 is not in the model");

    // Rotations come from the rot files of the same groups.
    const std::vector<HistoryPoint> r =
        ReadJointHistory(kResults + "building-reactions", ws.Model, 37, 5);
    ASSERT_EQ(r.size(), 3u);
    EXPECT_DOUBLE_EQ(r[2].Value, 1.19166e-06);
    EXPECT_EQ(ErrorOf([&] { ReadJointHistory(kResults + "building-reactions", ws.Model, 1, 7); }),
              "the joint files hold directions 1 to 6, not 7");
}

// The history table: a column a curve, headed by joint, direction and unit,
// under the step and the time the analysis records.
TEST(HistoryTable, OneColumnACurveNamedWithItsUnit)
{
    Workspace ws = Building();
    const std::string folder = kResults + "building-reactions";
    std::vector<HistoryCurve> curves = {
        {180, 1, ReadJointHistory(folder, ws.Model, 180, 1)},
        {37, 5, ReadJointHistory(folder, ws.Model, 37, 5)},
    };
    // A curve cut short (as from a file of fewer lines) leaves its cells empty.
    curves[0].Points.resize(2);
    const std::vector<std::string> lines = HistoryTableCsvLines(ws.Model, ws.Settings, curves);
    ASSERT_EQ(lines.size(), 4u);
    // A displacement column carries the model's length unit; a rotation column carries rad.
    EXPECT_EQ(lines[0],
              "step,load factor,joint 180 U1 (" + ws.Model.Units.Length + "),joint 37 R2 (rad)");
    EXPECT_EQ(lines[1].substr(0, 6), "1,0.1,");
    // Step 3 has an empty cell for the shortened curve. Values are written in an upper-case
    // exponent form, not as the file's text.
    EXPECT_EQ(lines[3], "3,0.3,,1.19166E-6");

    struct Case {
        std::int32_t Analysis;
        const char* Time;
    };
    // Static and pushover runs record a load factor; the time-history analyses record time in
    // seconds.
    for (const Case c : {Case{AnalysisLoadControl, "load factor"},
                         {AnalysisDispControl, "load factor"},
                         {AnalysisPushover, "load factor"},
                         {AnalysisTimeHistory, "time (s)"},
                         {AnalysisGravityTimeHistory, "time (s)"},
                         {AnalysisMultipleSupport, "time (s)"}}) {
        ws.Settings.AnalysisType = c.Analysis;
        EXPECT_EQ(HistoryTimeName(ws.Settings), c.Time) << c.Analysis;
    }
    ws.Model.Units.Length = "m";
    // Directions 1 to 3 are U1 to U3 in the length unit; 4 to 6 are R1 to R3 in rad.
    EXPECT_EQ(HistoryCurveName(ws.Model, 3, 2), "joint 3 U2 (m)");
    EXPECT_EQ(HistoryCurveName(ws.Model, 3, 6), "joint 3 R3 (rad)");
    EXPECT_EQ(ErrorOf([&] { DofName(0); }), "a joint has directions 1 to 6, not 0");
}

}  // namespace
}  // namespace kelvo
