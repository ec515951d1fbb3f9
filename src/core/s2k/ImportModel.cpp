#include "core/s2k/ImportModel.h"

#include "core/s2k/S2kReader.h"

namespace kelvo {

ImportError::ImportError(std::size_t line, std::string message, const std::string& file)
    : Error((file.empty() ? "line " : file + ":") + std::to_string(line) + ": " + message),
      line_(line),
      message_(std::move(message))
{
}

Model ImportModel(const TextLines& lines)
{
    Model model;
    S2kReader reader(lines, model);
    ReadSystem(reader);
    ReadJoints(reader);
    ReadConstraints(reader);
    ReadRestraints(reader);
    ReadMasses(reader);
    ReadMaterials(reader);
    ReadFrameSections(reader);
    ReadShellSections(reader);
    ReadFrames(reader);
    ReadShells(reader);
    ReadSolids(reader);
    ReadLoads(reader);
    FixZeroLengthFrames(model);
    return model;
}

}  // namespace kelvo
