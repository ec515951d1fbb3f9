#include "core/s2k/OpenModel.h"

#include <utility>

#include "core/Error.h"
#include "core/s2k/ImportModel.h"
#include "core/text/LineFile.h"
#include "core/text/SafeText.h"

namespace kelvo {

void OpenModel(Workspace& ws, const std::string& path)
{
    TextLines lines = LoadLines(path);
    Model model;
    try {
        model = ImportModel(lines);
    } catch (const ImportError& e) {
        throw ImportError(e.Line(), e.Message(), SafeText(path, QuotedPathBytes));
    }
    // Empty and binary files, and files whose every line is followed by a
    // blank one (CR CR LF line ends), import as an empty model.
    if (model.JointCount() == 0)
        throw Error(SafeText(path, QuotedPathBytes) +
                    " has no JOINT rows: is it a version-6 .s2k text file?");
    ws.Model = std::move(model);
    ws.S2kLines = std::move(lines);
    ws.ModelPath = path;
    ws.View.SelectedFrame = 0;  // it may lie past the new frame array
}

}  // namespace kelvo
