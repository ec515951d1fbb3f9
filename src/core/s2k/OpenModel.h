#pragma once

#include <string>

#include "core/model/Workspace.h"

namespace kelvo {

// Loads the model file at `path` (as the user gave it) and imports it. Only
// when both succeed are the workspace's Model, S2kLines and ModelPath
// replaced and the selection cleared; on any error the workspace stays as it
// was. A fault on a line reads "PATH:LINE: MESSAGE". Fitting the view to
// the new model is the caller's.
void OpenModel(Workspace& ws, const std::string& path);

}  // namespace kelvo
