#pragma once

#include <string>
#include <vector>

#include "core/model/Workspace.h"

namespace kelvo {

// A model file read and imported, not yet the workspace's: what a
// background import hands back to the window.
struct OpenedModel {
    kelvo::Model Model;
    TextLines Lines;
    std::string Path;
    // What a table-format import did not carry (TableImport::Report).
    std::vector<std::string> Report;
};

// Loads the model file at `path` (as the user gave it) and imports it,
// touching nothing else. A fault on a line reads "PATH:LINE: MESSAGE".
OpenedModel ReadModelFile(const std::string& path);

// Makes it the workspace's Model, S2kLines, ModelPath and ImportReport, and clears the
// selection and the results with their colour range. Fitting the view to the new model is the
// caller's.
void InstallModel(Workspace& ws, OpenedModel&& opened);

// Both: on any error the workspace stays as it was.
void OpenModel(Workspace& ws, const std::string& path);

}  // namespace kelvo
