#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "../ErrorOf.h"
#include "../text/ScratchFolder.h"
#include "core/Error.h"
#include "core/s2k/OpenModel.h"
#include "core/solver/RunFolder.h"

namespace kelvo {
namespace {

using RunFolder = ScratchFolder;

TEST_F(RunFolder, ASecondLockIsRefusedWithItsHolder)
{
    RunFolderLock first = RunFolderLock::Take(dir.string());
    ASSERT_TRUE(first.Held());
    const std::string refused = ErrorOf([&] { RunFolderLock::Take(dir.string()); });
    EXPECT_NE(refused.find(dir.string() + " is in use by another run (pid " +
                           std::to_string(getpid()) + ") since "),
              std::string::npos)
        << refused;
    EXPECT_EQ(RunFolderHolder(dir.string()).rfind("pid " + std::to_string(getpid()), 0), 0u);
    first.Release();
    EXPECT_EQ(RunFolderHolder(dir.string()), "");
    EXPECT_TRUE(RunFolderLock::Take(dir.string()).Held());
}

// Another process holds the lock until it dies, however it dies: a killed
// run leaves no lock behind.
TEST_F(RunFolder, AKilledHolderLeavesNoLock)
{
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const RunFolderLock lock = RunFolderLock::Take(dir.string());
        const char c = 1;
        if (write(ready[1], &c, 1) != 1) _exit(1);
        pause();
        _exit(0);
    }
    char c = 0;
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    const std::string refused = ErrorOf([&] { RunFolderLock::Take(dir.string()); });
    EXPECT_NE(refused.find("in use by another run (pid " + std::to_string(child) + ")"),
              std::string::npos)
        << refused;
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    close(ready[0]);
    close(ready[1]);
    EXPECT_EQ(RunFolderHolder(dir.string()), "");
    EXPECT_TRUE(RunFolderLock::Take(dir.string()).Held());
}

TEST_F(RunFolder, TheRecordReadsBackAsWritten)
{
    RunRecord r;
    for (const RunRecordKey& key : kRunRecordKeys)
        r.*key.Field = "value of " + std::string(key.Name);
    r.Message = "two\nlines";
    WriteRunRecord(dir.string(), r);
    const std::optional<RunRecord> back = ReadRunRecord(dir.string());
    ASSERT_TRUE(back);
    for (const RunRecordKey& key : kRunRecordKeys)
        if (key.Field != &RunRecord::Message) {
            EXPECT_EQ((*back).*key.Field, r.*key.Field) << key.Name;
        }
    EXPECT_EQ(back->Message, "two lines");
    EXPECT_EQ(Others(std::string(kRunRecordFile)), 0);  // no temporary file left

    // A key of a later version is let be; a file that is no record is an error.
    std::ofstream(Path("kelvo-run.txt"), std::ios::app) << "newer-key = 1\n";
    EXPECT_EQ(ReadRunRecord(dir.string())->Verdict, r.Verdict);
    std::ofstream(Path("kelvo-run.txt")) << "verdict = finished\n";
    EXPECT_NE(
        ErrorOf([&] { ReadRunRecord(dir.string()); }).find("kelvo-run.txt:1: not a run record"),
        std::string::npos);
    std::ofstream(Path("kelvo-run.txt")) << "kelvo-run 1\nverdict finished\n";
    EXPECT_NE(ErrorOf([&] { ReadRunRecord(dir.string()); }).find("kelvo-run.txt:2:"),
              std::string::npos);
    std::filesystem::remove(Path("kelvo-run.txt"));
    EXPECT_FALSE(ReadRunRecord(dir.string()));
}

TEST_F(RunFolder, ResultsAreDrawnOnlyForAFinishedRunOfThisModel)
{
    Workspace ws;
    OpenModel(ws, std::string(KELVO_SOURCE_DIR) + "/examples/frame3d.s2k");
    const RunRecord started = StartRunRecord(ws, "/opt/OpenSees");
    EXPECT_EQ(started.Verdict, kRunningVerdict);
    EXPECT_EQ(started.ModelSize, std::to_string(std::filesystem::file_size(ws.ModelPath)));
    RunRecord finished = started;
    EndRunRecord(finished, SolverVerdict{}, "Version 3.8.0");
    EXPECT_EQ(finished.Verdict, "finished");
    EXPECT_EQ(finished.SolverVersion, "Version 3.8.0");
    EXPECT_FALSE(finished.Ended.empty());

    // The same model with one byte more is another model.
    Workspace other;
    std::filesystem::copy_file(ws.ModelPath, Path("other.s2k"));
    std::ofstream(Path("other.s2k"), std::ios::app) << "\n";
    OpenModel(other, Path("other.s2k"));

    Workspace buildingWs;
    OpenModel(buildingWs, std::string(KELVO_SOURCE_DIR) + "/tests/data/results/building.s2k");
    RunRecord building = StartRunRecord(buildingWs, "/opt/OpenSees");
    EndRunRecord(building, SolverVerdict{}, "");
    EXPECT_EQ(building.ModelCounts, "180 384 0 0");

    const std::string folder = (dir / "run").string();
    std::filesystem::create_directory(folder);
    const auto check = [&](const Workspace& w) {
        std::string result;
        try {
            for (const std::string& warning : CheckResultsFolder(folder, w))
                result += "warning: " + warning;
        } catch (const Error& e) {
            result = std::string("refused: ") + e.what();
        }
        return result;
    };
    const auto with = [&](RunRecord r, const std::function<void(RunRecord&)>& change) {
        change(r);
        WriteRunRecord(folder, r);
    };
    EXPECT_EQ(check(ws),
              "warning: " + folder +
                  " has no run record (kelvo-run.txt): its results cannot be matched to the model");
    struct Case {
        const char* Name;
        std::function<void(RunRecord&)> Change;
        const Workspace* Ws;
        std::string Starts;  // what the check says first
    };
    const Case cases[] = {
        {"finished", [](RunRecord&) {}, &ws, ""},
        {"finished with warnings", [](RunRecord& r) { r.Verdict = "finished-with-warnings"; }, &ws,
         ""},
        {"stopped on an error",
         [](RunRecord& r) {
             EndRunRecord(r, {RunOutcome::StoppedOnError, {"analyze failed"}}, "");
         },
         &ws,
         "refused: the run in " + folder + " did not finish (stopped-on-error: analyze failed)"},
        {"results incomplete",
         [](RunRecord& r) {
             EndRunRecord(r, {RunOutcome::ResultsIncomplete, {"node0.out has 1 step of 100"}}, "");
         },
         &ws, "refused: the run in " + folder + " did not finish (results-incomplete: node0.out"},
        {"killed while running", [&](RunRecord& r) { r = started; }, &ws,
         "refused: the run in " + folder + " started at " + started.Started +
             " ended without a verdict"},
        // The same counts: the file's size and content tell them apart.
        {"another model", [](RunRecord&) {}, &other,
         "refused: the results in " + folder + " were made from another model (" + ws.ModelPath +
             "): " + finished.ModelSize + " bytes, hash " + finished.ModelHash +
             "; this model has " + std::to_string(std::filesystem::file_size(other.ModelPath)) +
             " bytes, hash " + FingerprintBytes(other.S2kLines.Bytes()) + "; run this model again"},
        // Other counts are named, only those that differ.
        {"another model's counts", [&](RunRecord& r) { r = building; }, &ws,
         "refused: the results in " + folder + " were made from another model (" + building.Model +
             "): it had 180 joints, 384 frames; this model has 37 joints, 65 frames; run this "
             "model again"},
        // A record of an older version has no counts to name.
        {"another model, older record",
         [&](RunRecord& r) {
             r = building;
             r.ModelCounts.clear();
         },
         &ws,
         "refused: the results in " + folder + " were made from another model (" + building.Model +
             "): " + building.ModelSize + " bytes"},
    };
    for (const Case& c : cases) {
        with(finished, c.Change);
        const std::string said = check(*c.Ws);
        EXPECT_EQ(said.substr(0, c.Starts.size()), c.Starts) << c.Name << ": " << said;
        if (c.Starts.empty()) {
            EXPECT_EQ(said, "") << c.Name;
        }
    }

    // A run going on in the folder is named.
    WriteRunRecord(folder, started);
    {
        const RunFolderLock lock = RunFolderLock::Take(folder);
        EXPECT_EQ(check(ws).rfind("refused: the run in " + folder + " is still going (pid " +
                                      std::to_string(getpid()) + " since ",
                                  0),
                  0u)
            << check(ws);
    }

    // Other settings than the run's are worth a word, not a refusal.
    WriteRunRecord(folder, finished);
    Workspace changed = ws;
    changed.Settings.NumIntgrPts = 7;
    EXPECT_EQ(check(changed), "warning: the results in " + folder +
                                  " were made with other analysis settings or sections than these");
}

}  // namespace
}  // namespace kelvo
