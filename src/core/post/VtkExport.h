#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/model/Model.h"
#include "core/model/Settings.h"

namespace kelvo {

// What an export wrote.
struct VtkExportSummary {
    std::int64_t Steps = 0;
    std::int32_t Points = 0, Cells = 0;
    std::vector<std::string> Files;  // the step files, then the collection
};

// Writes the model with the results of the run in `folder` as VTK XML
// files for a viewer: one unstructured grid (.vtu) per recorded
// step beside `pvdPath`, named after it (frame3d.pvd: frame3d_001.vtu
// ...), and the collection `pvdPath` that lists them with their
// (pseudo-)time. The points are the joints, in their order, where the
// script places them; the cells the frames (lines), the shells
// (quadrilaterals or triangles) and the solids (hexahedra), in that order.
// Point data: Displacement, and where the run recorded them Rotation,
// ReactionForce and ReactionMoment (zero at joints and in directions no
// support holds). Cell data: ElementKind (1 frame, 2 shell, 3 solid) and
// ElementNumber (the element's own number), and, when the settings record
// section deformations, SectionDeformationI / SectionDeformationJ (axial
// strain, curvature about z, curvature about y at the frame's two ends;
// zero for elements without sections), and, when the run recorded the
// element forces, ForceI / ForceJ: the internal forces P, V2, V3, T, M2, M3
// at each frame's two ends in its local axes, as `kelvo forces` gives them
// (zero for shells, solids and frames that record none). The arrays are ASCII, or with
// `binary` base64 (a UInt32 byte count, then the values, little-endian),
// smaller and quicker to read. Each file is written whole or not at all;
// the folder of `pvdPath` is made when it is not there.
VtkExportSummary ExportVtk(const std::string& folder, const Model& model, const Settings& settings,
                           const std::string& pvdPath, bool binary = false);

}  // namespace kelvo
