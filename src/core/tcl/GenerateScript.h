#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/Model.h"
#include "core/model/Settings.h"
#include "core/session/Workspace.h"
#include "core/tcl/ScriptText.h"

namespace kelvo {

// Writes the OpenSees script of the model under the settings into tclLines
// (one entry per line, no line ends) and returns the warnings about it (fewer
// modes than asked). First checks the settings against the model
// (CheckSettings) and what the solver would refuse (tags shared or out of its
// range, frames that cannot stand where the script puts them): those are
// errors. The section properties and fiber meshes are derived afresh for it
// (DeriveSections). On an error (kelvo::Error) tclLines is as before.
std::vector<std::string> GenerateScript(const Model& model, const Settings& settings,
                                        std::vector<std::string>& tclLines);

// The same script as the bytes of a file: every line ended by CR LF. The
// script replaces what tclText held, in its storage when that is large
// enough, so that generating again does not touch fresh memory. On an error
// tclText is empty.
std::vector<std::string> GenerateScriptText(const Model& model, const Settings& settings,
                                            ScriptText& tclText);

// The same bytes handed to `put` in pieces of about pieceBytes while they
// are written, so that the whole script is never held at once: for a file
// or standard output. Every error is found before the first piece is
// handed on.
inline constexpr std::size_t kScriptPieceBytes = std::size_t{2} << 20;
std::vector<std::string> GenerateScriptPieces(const Model& model, const Settings& settings,
                                              const std::function<void(std::string_view)>& put,
                                              std::size_t pieceBytes = kScriptPieceBytes);

// What a window checks before it stores settings: CheckSettings, then what
// the analysis block would refuse of them without writing a line (a control
// joint that cannot move, damping modes the masses do not give). Throws
// kelvo::Error; a message about one setting starts with "NAME=".
void CheckAnalysisSettings(const Settings& settings, const Model& model);

// The same on the workspace's model, settings and TclLines.
std::vector<std::string> GenerateScript(Workspace& workspace);

}  // namespace kelvo
