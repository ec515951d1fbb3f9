#include "core/s2k/OpenModel.h"

#include <utility>

#include "core/Error.h"
#include "core/s2k/ImportModel.h"
#include "core/s2k/TableModel.h"
#include "core/text/LineFile.h"
#include "core/text/SafeText.h"

namespace kelvo {

namespace {

// The model formats Kelvo opens, each behind the same two calls: whether a
// text is in it, and its import. The first that recognises a file reads it.
struct ModelFormat {
    const char* NoJoints;  // what a file of this format without joints lacks
    bool (*Recognises)(const TextLines&);
    TableImport (*Import)(const TextLines&);
};

constexpr ModelFormat kModelFormats[] = {
    {" has no \"JOINT COORDINATES\" rows", IsTableFormat, ImportTableModel},
    // The keyword format takes whatever else comes: its import says what
    // is wrong with a file better than a guess at its format would.
    {" has no JOINT rows: is it a .s2k text file?", [](const TextLines&) { return true; },
     [](const TextLines& lines) {
         return TableImport{ImportModel(lines), {}};
     }},
};

}  // namespace

OpenedModel ReadModelFile(const std::string& path)
{
    OpenedModel opened;
    opened.Lines = LoadLines(path);
    const ModelFormat* format = kModelFormats;
    while (!format->Recognises(opened.Lines)) ++format;
    try {
        TableImport imported = format->Import(opened.Lines);
        opened.Model = std::move(imported.Model);
        opened.Report = std::move(imported.Report);
    } catch (const ImportError& e) {
        throw ImportError(e.Line(), e.Message(), SafeText(path, QuotedPathBytes));
    }
    // Empty and binary files, and files whose every line is followed by a
    // blank one (CR CR LF line ends), import as an empty model.
    if (opened.Model.JointCount() == 0)
        throw Error(SafeText(path, QuotedPathBytes) + format->NoJoints);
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
