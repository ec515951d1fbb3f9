#include "core/model/Model.h"

namespace kelvo {

void Model::ResetCounts()
{
    JointCount = 0;
    FrameCount = 0;
    ShellElemCount = 0;
    SolidCount = 0;
    MaterialCount = 0;
    FrameSectionCount = 0;
    ShellSectionCount = 0;
}

}  // namespace kelvo
