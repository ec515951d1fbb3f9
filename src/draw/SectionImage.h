#pragma once

#include <QImage>
#include <cstdint>

#include "core/model/Model.h"

namespace kelvo {

// The 200 x 200 section picture (DrawSectionPicture) as an image.
QImage RenderSectionPicture(const FrameSection& section, std::int32_t rebarMatNum);

}  // namespace kelvo
