#include "core/s2k/ImportModel.h"

#include "core/s2k/S2kReader.h"

namespace kelvo {

Model ImportModel(const TextLines& lines)
{
    Model model;
    model.ResetCounts();
    S2kReader reader{lines, model, {}};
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
