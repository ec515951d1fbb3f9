/*
 * Draws a model, with or without results, into one PNG, or with --animate into a GIF, an MP4, a
 * folder of pictures or numbered pictures. RunRender checks the option pairings, loads the
 * workspace and turns the result options into the ResultView that ShowResults and RenderView use.
 * It fits the model to the picture size, then either saves one picture or hands over to Animate.
 * Animate draws one captioned frame per chosen step, or per slice of a mode's swing. It leaves GIF
 * and MP4 encoding to an external ffmpeg.
 */
#include <QDir>
#include <QFont>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/CommandArgs.h"
#include "cli/Commands.h"
#include "core/Error.h"
#include "core/post/MemberForces.h"
#include "core/post/ResultFiles.h"
#include "core/post/StepStream.h"
#include "core/session/Workspace.h"
#include "core/solver/RunFolder.h"
#include "core/text/AtomicWrite.h"
#include "core/text/Numbers.h"
#include "core/text/SafeText.h"
#include "core/view/ResultPicture.h"
#include "core/view/ViewTransform.h"
#include "draw/HeadlessApplication.h"
#include "draw/PainterCanvas.h"

namespace kelvo {
namespace {

// The window's initial size; near enough to what its drawing surface shows.
constexpr int DefaultWidth = 1116;
// Together with DefaultWidth, this is the size ParseSize returns when --size is absent.
constexpr int DefaultHeight = 739;
// Larger pictures are no longer views but posters, and QImage has limits.
constexpr int MaxSide = 16384;

PlaneView ParseView(const std::string& text)
{
    if (text == "xy") return PlaneView::XY;
    if (text == "xz") return PlaneView::XZ;
    if (text == "yz") return PlaneView::YZ;
    throw UsageError("--view takes xy, xz or yz, not '" + SafeText(text) + "'");
}

struct PictureSize {
    int Width = DefaultWidth;
    int Height = DefaultHeight;
};

PictureSize ParseSize(const std::string& text)
{
    PictureSize size;
    if (text.empty()) return size;
    const std::size_t x = text.find('x');
    try {
        // Throwing here lets a text with no x share the catch below with a bad number, so every
        // malformed text gets the same message.
        if (x == std::string::npos) throw Error("");
        size.Width = ParseInt(text.substr(0, x));
        size.Height = ParseInt(text.substr(x + 1));
    } catch (const Error&) {
        throw UsageError("--size takes WIDTHxHEIGHT in pixels, not '" + SafeText(text) + "'");
    }
    if (size.Width < 1 || size.Height < 1 || size.Width > MaxSide || size.Height > MaxSide)
        throw UsageError("--size: each side must be 1 to " + std::to_string(MaxSide) +
                         " pixels, not '" + SafeText(text) + "'");
    return size;
}

// Both a ParseInt failure and a value below 1 reach the usage error after the try block.
std::int32_t ParsePositive(const std::string& option, const std::string& text)
{
    try {
        const std::int32_t n = ParseInt(text);
        if (n >= 1) return n;
    } catch (const Error&) {
    }
    throw UsageError(option + " takes a whole number from 1, not '" + text + "'");
}

SectionComponent ParseDots(const std::string& text)
{
    if (text == "axial") return SectionComponent::AxialStrain;
    if (text == "kz") return SectionComponent::CurvatureZ;
    if (text == "ky") return SectionComponent::CurvatureY;
    throw UsageError("--dots takes axial, kz or ky, not '" + text + "'");
}

// The view value of the --results options, checked: which step or mode,
// the scale (automatic unless --scale), the section dots and the force
// diagram. Nothing is read here.
ResultView ParseResultOptions(Workspace& ws, const CommandArgs& parsed, std::ostream& err)
{
    const std::string folder = parsed.Value("--results");
    const std::string step = parsed.Value("--step"), mode = parsed.Value("--mode");
    const std::string scale = parsed.Value("--scale"), dots = parsed.Value("--dots");
    const std::string forces = parsed.Value("--forces"), forceScale = parsed.Value("--force-scale");
    // Without --results, any result option is refused; otherwise a default ResultView is returned.
    if (folder.empty()) {
        if (!step.empty() || !mode.empty() || !scale.empty() || !dots.empty() || !forces.empty() ||
            !forceScale.empty())
            throw UsageError(
                "--step, --mode, --scale, --dots, --forces and --force-scale need --results DIR");
        return {};
    }
    // These pairings are checked before ForceComponentNamed or any number is parsed, so a wrong
    // pairing is the error reported.
    if (!forceScale.empty() && forces.empty()) throw UsageError("--force-scale needs --forces");
    if (!forces.empty() && !mode.empty())
        throw UsageError("--forces draws the forces of a step, not of a mode");
    ResultView view;
    if (!forces.empty()) {
        view.Force = ForceComponentNamed(forces);
        if (!view.Force)
            throw UsageError("--forces takes P, V2, V3, T, M2 or M3, not '" + SafeText(forces) +
                             "'");
        double factor = 1;
        try {
            if (!forceScale.empty()) factor = ParseDouble(forceScale);
        } catch (const Error&) {
            // A number that fails to parse becomes 0, so it meets the same message as zero or a
            // negative value; NaN fails !(factor > 0) too. Without --force-scale the factor stays
            // 1.
            factor = 0;
        }
        if (!(factor > 0))
            throw UsageError("--force-scale takes a number greater than 0, not '" +
                             SafeText(forceScale) + "'");
        view.ForceScale = factor;
    }
    if (!step.empty() && !mode.empty()) throw UsageError("give --step or --mode, not both");
    // Results of a failed or running run, or of another model, are refused.
    for (const std::string& warning : CheckResultsFolder(folder, ws))
        err << "kelvo: warning: " << warning << '\n';
    try {
        if (!scale.empty()) view.Scale = ParseDouble(scale);
    } catch (const Error&) {
        throw UsageError("--scale takes a number, not '" + scale + "'");
    }
    // Mode, dots and step are parsed last; --step and --mode have already been checked not to come
    // together.
    if (!mode.empty()) view.Mode = ParsePositive("--mode", mode);
    if (!dots.empty()) view.Dots = ParseDots(dots);
    if (!step.empty()) view.Step = ParsePositive("--step", step);
    return view;
}

// Frames of a mode shape: one sine cycle, so that the shape swings through
// both signs and back to rest.
constexpr int ModeFrames = 24;
constexpr int DefaultFps = 10;

// The first column of every line of node0.out: the time of each recorded
// step (the load factor of a static run). Shorter when a line holds none.
std::vector<double> ReadStepTimes(const std::string& folder)
{
    std::vector<double> times;
    // A missing or unreadable file gives an empty list, since the first getline fails.
    std::ifstream in(std::filesystem::path(folder) / "node0.out");
    std::string line;
    while (std::getline(in, line)) {
        double t = 0;
        // Reading stops at the first line whose first field is not a number, so later lines are
        // dropped even if they hold times.
        if (std::sscanf(line.c_str(), "%lf", &t) != 1) break;
        times.push_back(t);
    }
    return times;
}

// Where the frames go, told by the name given to -o.
enum class FrameSink { Gif, Mp4, Folder, Numbered };

// False when the tail is longer than the text, so compare never starts before the text's first
// character.
bool EndsWith(const std::string& text, const std::string& tail)
{
    return text.size() >= tail.size() &&
           text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// The name of picture `index` for a pattern holding one %d or %0Nd.
std::optional<std::string> NumberedName(const std::string& pattern, int index)
{
    // Example: "out%04d.png" and 7. The digits "04" run up to the 'd', giving width 4, and the
    // result is "out0007.png". With "out%d.png" the result is "out7.png", with no padding.
    const std::size_t percent = pattern.find('%');
    if (percent == std::string::npos) return std::nullopt;
    std::size_t end = percent + 1;
    while (end < pattern.size() && std::isdigit(static_cast<unsigned char>(pattern[end]))) ++end;
    // Refused: no 'd' after the digits, a second % after the 'd', or more than three width digits
    // (end - percent counts the % and the digits).
    if (end >= pattern.size() || pattern[end] != 'd' ||
        pattern.find('%', end) != std::string::npos || end - percent > 4)
        return std::nullopt;
    const std::string digits = pattern.substr(percent + 1, end - percent - 1);
    const int width = digits.empty() ? 0 : std::stoi(digits);
    std::string number = std::to_string(index);
    if (static_cast<int>(number.size()) < width)
        number.insert(0, static_cast<std::size_t>(width) - number.size(), '0');
    return pattern.substr(0, percent) + number + pattern.substr(end + 1);
}

FrameSink SinkFor(const std::string& output)
{
    // Order matters. A .gif or .mp4 name wins even if a folder of that name exists. Any existing
    // directory, or a name ending in /, is a folder. A .png name counts only with a valid number
    // pattern, so "out.png" is refused.
    if (EndsWith(output, ".gif")) return FrameSink::Gif;
    if (EndsWith(output, ".mp4")) return FrameSink::Mp4;
    if (EndsWith(output, "/") || std::filesystem::is_directory(output)) return FrameSink::Folder;
    if (EndsWith(output, ".png") && NumberedName(output, 1)) return FrameSink::Numbered;
    throw UsageError(
        "--animate writes OUT.gif, OUT.mp4, a folder (DIR/) or numbered pictures "
        "(OUT%04d.png), not '" +
        SafeText(output) + "'");
}

// The step or mode and the time in the bottom-left corner, clear of the
// title at the top and the axes at the right; dark text on a light box reads
// over any drawing.
void DrawCaption(QImage& image, const std::string& text)
{
    QPainter painter(&image);
    QFont font(ResolveFontFamily(QStringLiteral("DejaVu Sans")));
    // The font is one fortieth of the picture's height but never under 10 pixels, for example 18
    // for the default height of 739.
    font.setPixelSize(std::max(10, image.height() / 40));
    painter.setFont(font);
    const QString caption = QString::fromStdString(text);
    // The text's box is padded by 4 pixels at the sides and 2 at top and bottom. Its top is
    // negative because the metrics measure from the baseline.
    const QRect box = painter.fontMetrics().boundingRect(caption).adjusted(-4, -2, 4, 2);
    // Moves the box so its left edge sits 8 pixels from the left and its bottom 8 pixels above the
    // picture's bottom.
    const QRect placed =
        box.translated(8 - box.left(), image.height() - 8 - box.height() - box.top());
    painter.fillRect(placed, QColor(255, 255, 255, 220));
    painter.setPen(Qt::black);
    painter.drawText(placed, Qt::AlignCenter, caption);
}

// Runs ffmpeg on the numbered pictures in `folder` (frame00001.png ...).
void EncodeFrames(const QString& folder, const std::string& output, FrameSink sink, int fps)
{
    // Looked up on PATH at each call; only the GIF and MP4 sinks reach this function.
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (ffmpeg.isEmpty())
        throw Error(
            "ffmpeg was not found on the PATH; it writes the .gif and .mp4 animations "
            "(install it, e.g. apt install ffmpeg), or write numbered pictures with "
            "-o DIR/");
    // -y overwrites an existing output. The input pattern frame%05d.png must match the names
    // Animate gives the scratch frames.
    QStringList args{
        QStringLiteral("-y"),         QStringLiteral("-nostdin"),
        QStringLiteral("-loglevel"),  QStringLiteral("error"),
        QStringLiteral("-framerate"), QString::number(fps),
        QStringLiteral("-i"),         QDir(folder).filePath(QStringLiteral("frame%05d.png"))};
    // GIF and MP4 differ only in filter and codec options. For MP4, the pad rounds each odd side
    // up to even with a white edge, for example 1117 to 1118.
    if (sink == FrameSink::Gif) {
        // A palette made from the frames themselves keeps the colours true.
        args << QStringLiteral("-vf")
             << QStringLiteral("split[a][b];[a]palettegen[p];[b][p]paletteuse")
             << QStringLiteral("-loop") << QStringLiteral("0");
    } else {
        // Players want even sides and 4:2:0 colour.
        args << QStringLiteral("-vf") << QStringLiteral("pad=ceil(iw/2)*2:ceil(ih/2)*2:color=white")
             << QStringLiteral("-c:v") << QStringLiteral("libx264") << QStringLiteral("-pix_fmt")
             << QStringLiteral("yuv420p");
    }
    args << QString::fromStdString(output);
    QProcess process;
    // Input comes from the null device, as with -nostdin, so ffmpeg never waits on the terminal.
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(ffmpeg, args);
    // The value -1 means no time limit, both here and for the finish below.
    if (!process.waitForStarted(-1))
        throw Error("Cannot start " + ffmpeg.toStdString() + ": " +
                    process.errorString().toStdString());
    process.waitForFinished(-1);
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        std::error_code ignored;
        // A failed encoding removes whatever partial file it left. A failure to remove it is
        // ignored, so ffmpeg's own message is the one reported.
        std::filesystem::remove(output, ignored);
        throw Error(
            "ffmpeg could not write " + SafeText(output) + ": " +
            SafeText(
                QString::fromLocal8Bit(process.readAllStandardError()).trimmed().toStdString()));
    }
}

// Every recorded step (every K-th, and always the last) or one swing of a
// mode, each drawn at the one scale, colour range and view of the still
// picture `still`, so that frames compare.
void Animate(Workspace& ws, const CommandArgs& parsed, const PictureSize& size,
             const std::string& output, const ResultPicture& still)
{
    // The sink is decided before anything is drawn, so a bad -o name fails before any frame is
    // made.
    const FrameSink sink = SinkFor(output);
    const std::string every = parsed.Value("--every"), fpsText = parsed.Value("--fps");
    const std::int32_t stride = every.empty() ? 1 : ParsePositive("--every", every);
    const int fps = fpsText.empty() ? DefaultFps : ParsePositive("--fps", fpsText);
    const std::string folder = parsed.Value("--results");
    ResultView& view = ws.ResultShown;
    const bool mode = view.Mode != 0;
    view.Scale = still.DeformScale;
    if (still.Dots) view.ColourRange = still.ColourRange;

    std::vector<std::int64_t> steps;
    if (!mode) {
        const std::int64_t count = CountRecordedSteps(folder);
        // Example: 10 steps with --every 4 give steps 1, 5 and 9, then 10 is added so the last
        // step is drawn. When no steps are recorded the list stays empty and the error follows.
        for (std::int64_t n = 1; n <= count; n += stride) steps.push_back(n);
        if (!steps.empty() && steps.back() != count) steps.push_back(count);
        if (steps.empty()) throw Error("The results folder holds no recorded step");
    }
    const std::vector<double> times = mode ? std::vector<double>{} : ReadStepTimes(folder);
    // A mode always gets ModeFrames frames, whatever the results folder holds.
    const int frames = mode ? ModeFrames : static_cast<int>(steps.size());

    std::optional<QTemporaryDir> scratch;
    QString frameFolder;
    if (sink == FrameSink::Gif || sink == FrameSink::Mp4) {
        // The scratch folder lives as long as `scratch`, so the frames last until EncodeFrames has
        // read them. QTemporaryDir removes the folder when Animate returns.
        scratch.emplace();
        if (!scratch->isValid()) throw Error("Cannot create a temporary folder for the frames");
        frameFolder = scratch->path();
    } else if (sink == FrameSink::Folder) {
        // Created with any missing parent folders; an existing folder is kept.
        std::filesystem::create_directories(output);
    }
    JointStepCursor cursor;  // the steps in order: each line read once
    for (int i = 0; i < frames; ++i) {
        std::string caption;
        if (!mode) {
            view.Step = steps[static_cast<std::size_t>(i)];
            caption = ShowResults(folder, ws, steps.back(), times, &cursor).Caption;
        } else {
            // The scale follows sin(2πi/24). It is 0 at frame 1, full at frame 7, 0 at frame 13
            // and full negative at frame 19, so the cycle ends one step short of rest.
            view.Scale = still.DeformScale * std::sin(2 * std::numbers::pi * i / ModeFrames);
            caption = ShowResults(folder, ws).Caption + "   frame " + std::to_string(i + 1) +
                      " of " + std::to_string(ModeFrames);
        }
        // Every frame reuses the view that ZoomAll fitted in RunRender, so the model does not move
        // between frames.
        QImage image = RenderView(ws, size.Width, size.Height);
        if (image.isNull())
            throw Error("Cannot create a picture of " + std::to_string(size.Width) + "x" +
                        std::to_string(size.Height) + " pixels");
        DrawCaption(image, caption);
        std::string name;
        if (sink == FrameSink::Gif || sink == FrameSink::Mp4) {
            char file[32];
            // Numbered from 1 with five digits: the names EncodeFrames reads back.
            std::snprintf(file, sizeof file, "frame%05d.png", i + 1);
            name = QDir(frameFolder).filePath(QString::fromLatin1(file)).toStdString();
        } else if (sink == FrameSink::Folder) {
            char file[32];
            // A folder gets four-digit names, from frame0001.png onward.
            std::snprintf(file, sizeof file, "frame%04d.png", i + 1);
            name = (std::filesystem::path(output) / file).string();
        } else {
            // SinkFor has already accepted this pattern, and NumberedName checks only the pattern,
            // so it gives a name for every index.
            name = *NumberedName(output, i + 1);
        }
        SavePng(image, name);
    }
    // frameFolder is set only for the GIF and MP4 sinks, so only those are encoded.
    if (!frameFolder.isEmpty()) EncodeFrames(frameFolder, output, sink, fps);
}

}  // namespace

int RunRender(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    return RunGuarded(err, CommandUsage("render"), [&] {
        // When ListSettingsIfAsked answers, nothing else is parsed or drawn.
        if (ListSettingsIfAsked(args, out)) return 0;
        const CommandArgs parsed = ParseCommandArgs(args, {{"-o"},
                                                           {"--view"},
                                                           {"--size"},
                                                           {"--set", true},
                                                           {"--results"},
                                                           {"--step"},
                                                           {"--mode"},
                                                           {"--scale"},
                                                           {"--dots"},
                                                           {"--forces"},
                                                           {"--force-scale"},
                                                           {"--animate", false, true},
                                                           {"--every"},
                                                           {"--fps"}});
        const std::string output = parsed.Value("-o");
        // Every output form needs -o: a PNG, or with --animate any name SinkFor accepts.
        if (output.empty()) throw UsageError("no output file (-o OUT.png)");
        const bool animate = parsed.Has("--animate");
        if (animate && parsed.Value("--results").empty())
            throw UsageError("--animate needs --results DIR");
        if (animate && !parsed.Value("--step").empty())
            throw UsageError("--animate draws every step; --step picks one");
        if (!animate && (!parsed.Value("--every").empty() || !parsed.Value("--fps").empty()))
            throw UsageError("--every and --fps need --animate");
        if (animate && !parsed.Value("--mode").empty() && !parsed.Value("--every").empty())
            throw UsageError("--every thins the steps of a run, not the frames of a mode");
        // Refuses an -o that names the model before anything is loaded or written.
        CheckNotInput(output, parsed.Model);
        const PictureSize size = ParseSize(parsed.Value("--size"));
        const std::string view = parsed.Value("--view");
        const PlaneView plane = view.empty() ? PlaneView::XY : ParseView(view);

        Workspace ws;
        LoadWorkspace(ws, parsed, err);
        CheckViewSettings(ws.Settings, ws.View, ws.Model);
        // Without --view, the view stays as LoadWorkspace and CheckViewSettings left it. The XY
        // default of `plane` is then never used.
        if (!view.empty()) SetPlaneView(ws.View, plane);
        ws.ResultShown = ParseResultOptions(ws, parsed, err);
        const std::string folder = parsed.Value("--results");
        ResultPicture still;
        // The still picture is shown once before any drawing; Animate takes its scale and colour
        // range for every frame.
        if (!folder.empty()) still = ShowResults(folder, ws);

        // It lives until the end of the lambda, so it outlasts every RenderView and SavePng below,
        // animation frames included.
        const HeadlessApplication app;

        // As after an import in the window: fit the model, then draw it.
        ZoomAll(ws, size.Width, size.Height);
        // Animate works on this same workspace, its fitted view and its ResultShown, which it
        // changes frame by frame.
        if (animate) {
            Animate(ws, parsed, size, output, still);
            return 0;
        }
        const QImage image = RenderView(ws, size.Width, size.Height);
        // A null image means no picture could be made at that size, so nothing is saved.
        if (image.isNull())
            throw Error("Cannot create a picture of " + std::to_string(size.Width) + "x" +
                        std::to_string(size.Height) + " pixels");
        SavePng(image, output);
        return 0;
    });
}

}  // namespace kelvo
