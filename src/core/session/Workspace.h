#pragma once

#include <string>
#include <vector>

#include "core/model/Model.h"
#include "core/model/Settings.h"
#include "core/post/ResultView.h"
#include "core/post/Results.h"
#include "core/text/LineFile.h"

namespace kelvo {

// Everything one running session works on. The application owns exactly one
// and hands windows a reference to it.
struct Workspace {
    kelvo::Model Model;
    kelvo::Settings Settings;
    ViewState View;
    kelvo::Results Results;  // what the last solver run brought back
    ResultView ResultShown;  // which of them the view draws, and how
    TextLines S2kLines;      // the last file opened
    std::string ModelPath;   // where S2kLines came from
    // What the import of a table-format model did not carry, one line a
    // table; "warning: " starts the lines of tables that change the mechanics.
    std::vector<std::string> ImportReport;
    std::vector<std::string> TclLines;  // the script last generated
};

}  // namespace kelvo
