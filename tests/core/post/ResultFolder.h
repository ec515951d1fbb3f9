#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/s2k/OpenModel.h"
#include "core/session/Workspace.h"

namespace kelvo {

// What the real solver wrote for the 4-storey building (180 joints, 384
// frames: nonlinear columns, elastic beams) and for frame3d (nonlinear,
// displacement-based, elastic, truss and zero-length frames), cut to their
// first lines.
inline const std::string kResults = std::string(KELVO_TEST_DATA) + "/results/";

// A folder of the test's own for a model and its recorder files, which the
// test may write and break; removed with it. ctest runs tests side by side.
class ResultFolder {
public:
    // An empty folder.
    ResultFolder()
    {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "kelvo-results-XXXXXX").string();
        if (!mkdtemp(pattern.data())) ADD_FAILURE() << "cannot make " << pattern;
        dir = pattern;
    }
    // A copy of the stored results `from` (a folder under kResults).
    explicit ResultFolder(const std::string& from) : ResultFolder()
    {
        for (const auto& e : std::filesystem::directory_iterator(kResults + from))
            std::filesystem::copy_file(e.path(), dir / e.path().filename());
    }
    ~ResultFolder() { std::filesystem::remove_all(dir); }
    ResultFolder(const ResultFolder&) = delete;
    ResultFolder& operator=(const ResultFolder&) = delete;

    std::filesystem::path dir;

    std::string Path() const { return dir.string(); }
    // Writes (or overwrites) the file `name` and gives its path.
    std::string Write(const std::string& name, const std::string& bytes) const
    {
        std::ofstream(dir / name, std::ios::binary | std::ios::trunc) << bytes;
        return (dir / name).string();
    }
    std::string Read(const std::string& name) const
    {
        std::ifstream in(dir / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // The model `s2k`, written into the folder and opened from there.
    Workspace Open(const std::string& s2k) const
    {
        Workspace ws;
        OpenModel(ws, Write("model.s2k", s2k));
        return ws;
    }
};

}  // namespace kelvo
