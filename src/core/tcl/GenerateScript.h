#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/model/Model.h"
#include "core/model/Settings.h"
#include "core/model/Workspace.h"

namespace kelvo {

// Writes the OpenSees script of the model under the settings into tclLines
// (one entry per line, no line ends) and returns the warnings about it (tags
// that two objects share). First checks the settings against the model
// (CheckSettings), then gives every frame NumIntgrPts integration
// points and recomputes the section properties and fiber meshes. On an error
// (kelvo::Error) nothing has changed: the model and tclLines are as before.
std::vector<std::string> GenerateScript(Model& model, const Settings& settings,
                                        std::vector<std::string>& tclLines);

// The same on the workspace's model, settings and TclLines.
std::vector<std::string> GenerateScript(Workspace& workspace);

// Sets IntgrPts of every frame.
void CopyIntgrPts(Model& model, std::int32_t numIntgrPts);

}  // namespace kelvo
