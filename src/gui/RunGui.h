#pragma once

namespace kelvo {

// The desktop program: the main window, and with a model file as the only
// argument that model imported into it. Returns the exit status.
int RunGui(int argc, char** argv);

// Whether a lone command-line argument is meant as a model to open: an
// existing file or a name ending in ".s2k" (a mistyped subcommand is neither).
bool IsModelArgument(const char* arg);

}  // namespace kelvo
