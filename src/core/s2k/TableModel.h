#pragma once

#include <string>
#include <vector>

#include "core/model/Model.h"
#include "core/text/LineFile.h"

namespace kelvo {

// A table-format model (rows of key=value pairs under `TABLE:  "NAME"`
// headers) read into the same Model the version-6 import builds.
struct TableImport {
    kelvo::Model Model;
    // One line per table that was not carried, with its row count; lines
    // that start with "warning: " name tables that change the mechanics.
    std::vector<std::string> Report;
};

// Whether the text is in the table format: its first line that is not blank
// and not the "File ... was saved" line heads a table.
bool IsTableFormat(const TextLines& lines);

// Reads the tables Kelvo carries; throws ImportError ("line N: ...") at the
// first bad row, naming the table.
TableImport ImportTableModel(const TextLines& lines);

}  // namespace kelvo
