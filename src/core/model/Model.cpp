#include "core/model/Model.h"

namespace kelvo {

void Model::ResetCounts()
{
    NodeCount = 0;
    FrameCount = 0;
    ShellElemCount = 0;
    SolidCount = 0;
    MatCount = 0;
    SectionCount = 0;
    AreaSecCount = 0;
}

}  // namespace kelvo
