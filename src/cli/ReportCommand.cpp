// kelvo report: what a run's results say at a glance, as text or CSV.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/CommandArgs.h"
#include "cli/Commands.h"
#include "core/Error.h"
#include "core/loads/LoadTotals.h"
#include "core/post/AppliedLoad.h"
#include "core/post/Drifts.h"
#include "core/post/ModalParticipation.h"
#include "core/post/Pushover.h"
#include "core/post/ResultFiles.h"
#include "core/post/StepStream.h"
#include "core/solver/RunFolder.h"
#include "core/text/Numbers.h"

namespace kelvo {
namespace {

// One section of the report. Rows may be shorter than Headings, as in a period row without mass
// shares, and both printers still handle them because they go by each row's own cell count.
struct Table {
    std::string Title;
    std::vector<std::string> Headings;
    std::vector<std::vector<std::string>> Rows;
    std::vector<std::string> Notes;
};

// Every number cell goes through here, so the text and CSV forms show the same digits for a value.
std::string Num(double v)
{
    return FormatForPeople(v, 6);
}

// The error_code overload makes a path that cannot be checked count as absent instead of throwing,
// so the report simply leaves out the section that file would feed.
bool FileThere(const std::string& path)
{
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

// Each column is padded to the widest of its heading and its cells. For example, the heading
// "period" and a cell "0.123456" give that column a width of 8.
void PrintText(std::ostream& out, const Table& t)
{
    out << t.Title << '\n';
    std::vector<std::size_t> width(t.Headings.size());
    for (std::size_t c = 0; c < t.Headings.size(); ++c) width[c] = t.Headings[c].size();
    for (const auto& row : t.Rows)
        for (std::size_t c = 0; c < row.size() && c < width.size(); ++c)
            width[c] = std::max(width[c], row[c].size());
    const auto line = [&](const std::vector<std::string>& cells) {
        std::string s = " ";
        for (std::size_t c = 0; c < cells.size(); ++c) {
            s += ' ';
            s += cells[c];
            // Padding goes only between cells. The last cell of a line stays bare, so lines end
            // without trailing blanks. A cell "12" in a column of width 6 gets four spaces, then
            // the next cell's separating space.
            if (c + 1 < cells.size()) s.append(width[c] - cells[c].size(), ' ');
        }
        out << s << '\n';
    };
    line(t.Headings);
    for (const auto& row : t.Rows) line(row);
    // Notes follow the rows, indented by two spaces, and a blank line closes each table.
    for (const std::string& note : t.Notes) out << "  " << note << '\n';
    out << '\n';
}

std::string CsvCell(const std::string& s)
{
    // A cell is quoted only when it holds a comma, a double quote or a newline. Each inner quote
    // is doubled, so a"b,c becomes "a""b,c".
    if (s.find_first_of(",\"\n") == std::string::npos) return s;
    std::string q = "\"";
    for (const char c : s) q += c == '"' ? std::string("\"\"") : std::string(1, c);
    return q + "\"";
}

void PrintCsv(std::ostream& out, const Table& t)
{
    // The title and notes become lines starting with "# ", set apart from the heading and data
    // lines. A blank line separates one table from the next.
    out << "# " << t.Title << '\n';
    const auto line = [&](const std::vector<std::string>& cells) {
        for (std::size_t c = 0; c < cells.size(); ++c) out << (c ? "," : "") << CsvCell(cells[c]);
        out << '\n';
    };
    line(t.Headings);
    for (const auto& row : t.Rows) line(row);
    for (const std::string& note : t.Notes) out << "# " << note << '\n';
    out << '\n';
}

// Gives the name shown in the Run table beside the numeric analysis type. Any value outside the
// listed ones reads "none".
const char* ProcedureName(std::int32_t type)
{
    switch (type) {
        case AnalysisLoadControl: return "load control";
        case AnalysisDispControl: return "displacement control";
        case AnalysisPushover: return "gravity then pushover";
        case AnalysisModal: return "modal";
        case AnalysisTimeHistory: return "time history";
        case AnalysisGravityTimeHistory: return "gravity then time history";
        case AnalysisMultipleSupport: return "multiple-support time history";
        default: return "none";
    }
}

// These are the procedures whose steps are time steps. Only for these does a report without --step
// take drift envelopes over all steps instead of drifts at the last step.
bool IsTimeHistory(std::int32_t type)
{
    return type == AnalysisTimeHistory || type == AnalysisGravityTimeHistory ||
           type == AnalysisMultipleSupport;
}

// Returns nothing when the run wrote no Periods.txt, and the report then has no Periods section.
// Mass shares also need joint mass on some axis and at least one recorded mode shape.
std::optional<Table> PeriodTable(const std::string& folder, const Model& model)
{
    const std::string path = InFolder(folder, "Periods.txt");
    if (!FileThere(path)) return std::nullopt;
    const std::vector<double> periods = PeriodsOf(ReadEigenvalues(path));
    Table t{"Periods", {"mode", "period", "frequency"}, {}, {}};
    std::vector<ModeParticipation> shares;
    const std::array<double, 3> mass = TotalJointMass(model);
    // Mass on any one axis is enough. With none at all, the share columns are left out and a note
    // says why.
    const bool massive = mass[0] > 0 || mass[1] > 0 || mass[2] > 0;
    // The modes whose shapes the run recorded, from the first on.
    std::int32_t shaped = 0;
    // Counts mode-shape files for modes 1, 2, 3 and so on, up to the first missing one, and never
    // past the number of periods. With files for modes 1, 2 and 4 out of 5, shaped is 2 and mode
    // 4's shape is ignored.
    while (std::size_t(shaped) < periods.size() &&
           FileThere(InFolder(folder, ModeShapeFile(shaped + 1, 0))))
        ++shaped;
    if (massive && shaped > 0) {
        shares = ModalParticipation(folder, model, shaped);
        // The share headings are added only here. A row for a mode without a share entry keeps
        // only the mode, period and frequency cells.
        t.Headings.insert(t.Headings.end(), {"mass X", "mass Y", "mass Z"});
        t.Notes.push_back(
            "mass: the share of the joints' mass along the axis that the mode "
            "moves (effective modal mass over total mass)");
        // This note appears only when fewer modes have shapes than have periods.
        if (std::size_t(shaped) < periods.size())
            t.Notes.push_back("mode shapes recorded for the first " + std::to_string(shaped) +
                              " of " + std::to_string(periods.size()) + " modes");
    } else {
        t.Notes.push_back(massive ? "no mode shapes recorded (RecModalShape): no mass shares"
                                  : "the joints carry no mass: no mass shares");
    }
    std::array<double, 3> sum{};
    for (std::size_t i = 0; i < periods.size(); ++i) {
        // Frequency is the reciprocal of the period, so a period of 0.5 gives a frequency of 2.
        std::vector<std::string> row{std::to_string(i + 1), Num(periods[i]), Num(1 / periods[i])};
        if (i < shares.size())
            for (std::size_t d = 0; d < 3; ++d) {
                // The sum adds raw ratios, and the sum row prints 100 times each total. Ratios of
                // 0.72 and 0.15 for two modes print as the percentage of 0.87.
                sum[d] += shares[i].Ratio[d];
                row.push_back(Num(100 * shares[i].Ratio[d]) + "%");
            }
        t.Rows.push_back(row);
    }
    // The sum row is added only when shares exist, so its six cells match the widened headings.
    if (!shares.empty())
        t.Rows.push_back({"sum", "", "", Num(100 * sum[0]) + "%", Num(100 * sum[1]) + "%",
                          Num(100 * sum[2]) + "%"});
    return t;
}

}  // namespace

// Every table is built before anything is printed. An error raised midway, such as a --step past
// the recorded steps, therefore leaves no partial report on out.
int RunReport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    return RunGuarded(
        err,  // the usage a wrong argument prints
        CommandUsage("report"), [&] {
            // Listing the settings returns before any argument is required, --results included.
            if (ListSettingsIfAsked(args, out)) return 0;
            const CommandArgs parsed = ParseCommandArgs(args, {{"--results"},
                                                               {"--step"},
                                                               {"--csv", false, true},
                                                               {"--set", true},
                                                               {"--section", true}});
            const std::string folder = parsed.Value("--results");
            if (folder.empty()) throw UsageError("no results (--results DIR)");
            std::int64_t askedStep = 0;
            // Without --step, askedStep stays 0, meaning the last recorded step. A value ParseInt
            // rejects is swallowed and leaves 0, so the check below reports it as a usage error
            // along with 0 and negatives.
            if (const std::string s = parsed.Value("--step"); !s.empty()) {
                try {
                    askedStep = ParseInt(s);
                } catch (const Error&) {
                }
                if (askedStep < 1)
                    throw UsageError("--step takes a whole number from 1, not '" + s + "'");
            }
            Workspace ws;
            LoadWorkspace(ws, parsed, err);
            // Problems with the folder only produce warnings, and the report goes on with whatever
            // files are there.
            for (const std::string& warning : CheckResultsFolder(folder, ws))
                err << "kelvo: warning: " << warning << '\n';
            const Model& model = ws.Model;
            const Settings& settings = ws.Settings;
            std::vector<Table> tables;

            Table run{"Run", {"item", "value"}, {}, {}};
            run.Rows.push_back({"model", ws.ModelPath});
            run.Rows.push_back({"results", folder});
            run.Rows.push_back({"procedure", std::to_string(settings.AnalysisType) + " (" +
                                                 ProcedureName(settings.AnalysisType) + ")"});
            // A modal run records one line of zeros: nothing to report of a step.
            const bool recorded = FileThere(InFolder(folder, JointResultFile(0)));
            // Only a non-modal run with joint results gets the displacement, reaction, drift and
            // pushover tables. The step count is still shown for any run that recorded.
            const bool stepped = recorded && settings.AnalysisType != AnalysisModal;
            const std::int64_t steps = recorded ? CountRecordedSteps(folder) : 0;
            run.Rows.push_back({"recorded steps", std::to_string(steps)});
            tables.push_back(run);

            // Periods can appear for any procedure, since the table depends only on Periods.txt.
            if (std::optional<Table> periods = PeriodTable(folder, model))
                tables.push_back(*periods);

            if (stepped) {
                // This bound is checked only for stepped runs, so a --step given to a modal run is
                // not compared with the count.
                if (askedStep > steps)
                    throw Error(JointResultFile(0) + " holds " + std::to_string(steps) +
                                " steps; step " + std::to_string(askedStep) + " was asked");
                // With 50 recorded steps and no --step, the chosen step is 50. With --step 12 it
                // is 12, and envelope is off even for a time history.
                const std::int64_t chosen = askedStep > 0 ? askedStep : steps;
                const bool envelope = askedStep == 0 && IsTimeHistory(settings.AnalysisType);
                const std::vector<StoreyLevel> levels = BuildingLevels(model);
                struct Extreme {
                    double Value = 0;
                    std::int32_t Joint = 0;
                    std::int64_t Step = 0;
                };
                // One extreme per axis, in X, Y, Z order, compared by magnitude but kept with its
                // sign. Joint stays 0 when no value beats the zero start, which marks an axis
                // nothing moved along.
                std::array<Extreme, 3> largest{};
                Results results, atChosen;
                double chosenTime = 0;
                JointStepStream stream(folder, model);
                // One pass over the stream serves both the extremes and the chosen step. If the
                // stream never reports the chosen step number, atChosen stays empty and its
                // reactions with it.
                while (stream.Next(results)) {
                    // Joints are numbered from 1 through JointCount.
                    for (std::int32_t j = 1; j <= model.JointCount(); ++j) {
                        const Displacement d = results.JointDisplacement(j);
                        const std::array<double, 3> v{d.X, d.Y, d.Z};
                        for (std::size_t k = 0; k < 3; ++k)
                            if (std::abs(v[k]) > std::abs(largest[k].Value))
                                largest[k] = {v[k], j, stream.Step()};
                    }
                    if (stream.Step() == chosen) {
                        atChosen = results;
                        chosenTime = stream.Time();
                    }
                }
                Table disp{"Largest displacement over the steps",
                           {"direction", "joint", "displacement", "step"},
                           {},
                           {}};
                for (std::size_t k = 0; k < 3; ++k) {
                    const bool moved = largest[k].Joint > 0;  // nothing moved that way
                    disp.Rows.push_back(
                        {std::string(1, "XYZ"[k]), moved ? std::to_string(largest[k].Joint) : "-",
                         Num(largest[k].Value), moved ? std::to_string(largest[k].Step) : "-"});
                }
                tables.push_back(disp);

                // The reactions table is shown only when the chosen step holds reactions.
                if (!atChosen.Reactions.empty()) {
                    Table react{"Reactions at step " + std::to_string(chosen) + " (time " +
                                    Num(chosenTime) + ")",
                                {"joint", "FX", "FY", "FZ", "MX", "MY", "MZ"},
                                {},
                                {}};
                    for (const JointReaction& r : atChosen.Reactions) {
                        std::vector<std::string> row{std::to_string(r.Joint)};
                        // A dash marks a direction the joint is not fixed in, so only fixed
                        // directions show a value.
                        for (std::size_t d = 0; d < 6; ++d)
                            row.push_back(r.Fixed[d] ? Num(r.Values[d]) : "-");
                        react.Rows.push_back(row);
                    }
                    // The sum row adds all six components over the model's reactions at the chosen
                    // step.
                    const std::array<double, 6> sum = SumOfReactions(model, atChosen);
                    std::vector<std::string> row{"sum"};
                    for (const double v : sum) row.push_back(Num(v));
                    react.Rows.push_back(row);
                    const auto applied =
                        AppliedLoadAtStep(model, settings, chosen, atChosen.ReactionTime);
                    // The applied row and the case rows fill only the three force columns and
                    // leave the moments blank. Without an applied load, the else branch's note
                    // takes their place.
                    if (applied) {
                        react.Rows.push_back({"applied", Num((*applied)[0]), Num((*applied)[1]),
                                              Num((*applied)[2]), "", "", ""});
                        // The whole cases the procedure applies, for the load factor.
                        const std::vector<LoadTotal> totals = LoadTotals(model);
                        // The index c is 1-based into the load totals. Zero, a negative value or
                        // an index past the end adds no row.
                        const auto caseRow = [&](std::int32_t c) {
                            if (c < 1 || std::size_t(c) > totals.size()) return;
                            const LoadTotal& t = totals[std::size_t(c) - 1];
                            react.Rows.push_back(
                                {"case " + t.Case, Num(t.FX), Num(t.FY), Num(t.FZ), "", "", ""});
                        };
                        // Load control lists only LcLoadCase and displacement control only
                        // DcLoadCase. Every other procedure, such as gravity then pushover, lists
                        // both cases.
                        if (settings.AnalysisType != AnalysisDispControl)
                            caseRow(settings.LcLoadCase);
                        if (settings.AnalysisType != AnalysisLoadControl)
                            caseRow(settings.DcLoadCase);
                        react.Notes.push_back(
                            "sum: the moments about the axes through the origin; applied: the "
                            "load the procedure applied at that step, which the sum balances; "
                            "case: the whole load case, before the load factor");
                    } else {
                        react.Notes.push_back(
                            "no applied load beside them: the reactions of a dynamic "
                            "procedure balance inertia and damping too");
                    }
                    tables.push_back(react);
                }

                // The drift table needs storey levels from the model and is left out when there
                // are none. The envelope reads the results over all steps again, while the other
                // form uses only the chosen step's results.
                if (!levels.empty()) {
                    const std::vector<StoreyDrift> drifts =
                        envelope ? DriftEnvelope(folder, model, levels)
                                 : StoreyDrifts(levels, atChosen);
                    Table drift{envelope ? "Storey drift ratios, envelope over the steps"
                                         : "Storey drift ratios at step " + std::to_string(chosen),
                                {"storey", "bottom", "top", "drift X", "drift Y"},
                                {},
                                {}};
                    // In the envelope form, each ratio is followed by the step it occurred at. The
                    // headings grow from five to seven, matching the rows built below.
                    if (envelope)
                        drift.Headings = {"storey", "bottom",  "top",   "drift X",
                                          "step X", "drift Y", "step Y"};
                    for (const StoreyDrift& d : drifts) {
                        std::vector<std::string> row{std::to_string(d.Storey), Num(d.Bottom),
                                                     Num(d.Top), Num(d.Ratio[0])};
                        if (envelope) row.push_back(std::to_string(d.Step[0]));
                        row.push_back(Num(d.Ratio[1]));
                        if (envelope) row.push_back(std::to_string(d.Step[1]));
                        drift.Rows.push_back(row);
                    }
                    drift.Notes.push_back(
                        model.DiaphragmCount() > 0
                            ? "levels: the base and the diaphragms' masters"
                            : "levels: the elevations joints stand at, each moving as the mean "
                              "of its joints");
                    tables.push_back(drift);
                }

                // The pushover table applies only to displacement-control or pushover runs whose
                // chosen step held reactions.
                if ((settings.AnalysisType == AnalysisDispControl ||
                     settings.AnalysisType == AnalysisPushover) &&
                    !atChosen.Reactions.empty()) {
                    const PushoverCurve curve = ReadPushoverCurve(folder, model, settings);
                    // When no yield point is found, the table keeps the control joint and the
                    // curve's last point, and a note says so.
                    const std::optional<BilinearYield> yield = EqualEnergyYield(curve.Points);
                    Table push{"Pushover yield point (equal-energy bilinear, FEMA 356 / ASCE 41)",
                               {"item", "value"},
                               {},
                               {}};
                    // Dof counts from 1, so 1 gives X, 2 gives Y and 3 gives Z.
                    const std::string axis(1, "XYZ"[curve.Dof - 1]);
                    push.Rows.push_back(
                        {"control joint", std::to_string(curve.Joint) + " " + axis});
                    if (yield) {
                        push.Rows.push_back({"yield displacement", Num(yield->Displacement)});
                        push.Rows.push_back({"yield base shear", Num(yield->BaseShear)});
                        push.Rows.push_back({"initial stiffness", Num(yield->InitialStiffness)});
                        push.Rows.push_back(
                            {"post-yield stiffness", Num(yield->PostYieldStiffness)});
                    } else {
                        push.Notes.push_back("the curve gives no yield point");
                    }
                    // The curve's last point is listed whether or not a yield point was found, and
                    // only when the curve has points.
                    if (!curve.Points.empty()) {
                        push.Rows.push_back(
                            {"last displacement", Num(curve.Points.back().Displacement)});
                        push.Rows.push_back(
                            {"last base shear", Num(curve.Points.back().BaseShear)});
                    }
                    tables.push_back(push);
                }
            }
            // --csv switches every table at once. The two printers share one signature, so the
            // choice is a function picked for each table.
            for (const Table& t : tables) (parsed.Has("--csv") ? PrintCsv : PrintText)(out, t);
            return 0;
        });
}

}  // namespace kelvo
