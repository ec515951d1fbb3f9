#include "core/s2k/OpenModel.h"

#include <cstdint>
#include <filesystem>
#include <utility>

#include "core/Error.h"
#include "core/s2k/ConvertV14.h"
#include "core/s2k/ImportModel.h"
#include "core/s2k/TableModel.h"
#include "core/text/InputFile.h"
#include "core/text/LineFile.h"
#include "core/text/SafeText.h"

namespace kelvo {

namespace {

void ReadTableModel(const TextLines& lines, const std::string&, FileRead& into)
{
    TableImport imported = ImportTableModel(lines);
    *into.Model = std::move(imported.Model);
    into.Report = std::move(imported.Report);
}

void ReadKeywordModel(const TextLines& lines, const std::string&, FileRead& into)
{
    *into.Model = ImportModel(lines);
}

bool IsSettingsFile(const TextLines& lines)
{
    return !lines.empty() && lines[0] == kSettingsVersionLine;
}

void ReadSettings(const TextLines& lines, const std::string& name, FileRead& into)
{
    ApplySettingsLines(lines, name, *into.Settings, *into.Model, into.Part);
}

void ReadConversion(const TextLines& lines, const std::string&, FileRead& into)
{
    *into.Conversion = ConvertV14(lines);
    into.Report = into.Conversion->Report;
}

// A settings file is a few kilobytes; a larger one is not what it seems.
constexpr std::uint64_t kMaxSettingsBytes = std::uint64_t{16} << 20;

bool Anything(const TextLines&)
{
    return true;
}

// The formats Kelvo reads, in the order they are tried within a kind.
constexpr FileFormat kFileFormats[] = {
    {FileKind::Model, "table-format model", " has no \"JOINT COORDINATES\" rows", IsTableFormat,
     ReadTableModel},
    {FileKind::Model, "keyword model", " has no JOINT rows: is it a .s2k text file?", Anything,
     ReadKeywordModel},
    {FileKind::Settings, "settings file", "", IsSettingsFile, ReadSettings},
    {FileKind::Conversion, "table-format solids to keyword text", "", IsTableFormat,
     ReadConversion},
};

}  // namespace

const FileFormat& FormatOf(FileKind kind, const TextLines& lines)
{
    const FileFormat* last = nullptr;
    for (const FileFormat& format : kFileFormats) {
        if (format.Kind != kind) continue;
        if (format.Recognises(lines)) return format;
        last = &format;
    }
    return *last;  // every kind has a format
}

const FileFormat& ReadAs(FileKind kind, const TextLines& lines, const std::string& name,
                         FileRead& into)
{
    const FileFormat& format = FormatOf(kind, lines);
    try {
        format.Read(lines, name, into);
    } catch (const ImportError& e) {
        throw ImportError(e.Line(), e.Message(), name);
    }
    return format;
}

void ApplySettingsFile(const std::string& path, Settings& settings, Model& model, SettingsPart part)
{
    FileRead read;
    read.Settings = &settings;
    read.Model = &model;
    read.Part = part;
    ReadAs(FileKind::Settings, SplitLines(ReadRegularFile(path, kMaxSettingsBytes)),
           SafeText(path, QuotedPathBytes), read);
}

std::string ReadModelSettings(Workspace& ws, std::vector<std::string>& warnings)
{
    if (ws.ModelPath.empty()) return {};
    const std::string path = SettingsPathFor(ws.ModelPath);
    std::error_code ec;
    if (std::filesystem::symlink_status(path, ec).type() == std::filesystem::file_type::not_found)
        return {};
    // A link whose target went away is most likely a mistake the user
    // wants to hear of, but the model is fine without it.
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(path, ec)) &&
        std::filesystem::status(path, ec).type() == std::filesystem::file_type::not_found) {
        warnings.push_back("the settings file \"" + SafeText(path, QuotedPathBytes) +
                           "\" is a link to nothing; the model is read without it");
        return {};
    }
    ApplySettingsFile(path, ws.Settings, ws.Model, SettingsPart::All);
    return path;
}

OpenedModel ReadModelFile(const std::string& path)
{
    OpenedModel opened;
    opened.Lines = LoadLines(path);
    FileRead read;
    read.Model = &opened.Model;
    const FileFormat& format =
        ReadAs(FileKind::Model, opened.Lines, SafeText(path, QuotedPathBytes), read);
    opened.Report = std::move(read.Report);
    // Empty and binary files, and files whose every line is followed by a
    // blank one (CR CR LF line ends), import as an empty model.
    if (opened.Model.JointCount() == 0)
        throw Error(SafeText(path, QuotedPathBytes) + format.NoJoints);
    opened.Path = path;
    return opened;
}

void InstallModel(Workspace& ws, OpenedModel&& opened)
{
    ws.Model = std::move(opened.Model);
    ws.S2kLines = std::move(opened.Lines);
    ws.ModelPath = std::move(opened.Path);
    ws.ImportReport = std::move(opened.Report);
    ws.View.SelectedFrame = 0;  // it may lie past the new frame array
    // Results belong to the model they were recorded on, and so does the
    // colour range of the dots taken from them.
    ws.Results.Clear();
    ws.ResultShown = ResultView{};
    const Settings defaults;
    ws.Settings.ColMax = defaults.ColMax;
    ws.Settings.ColMin = defaults.ColMin;
    ws.Settings.ResultStep = defaults.ResultStep;
}

void OpenModel(Workspace& ws, const std::string& path)
{
    InstallModel(ws, ReadModelFile(path));
}

}  // namespace kelvo
