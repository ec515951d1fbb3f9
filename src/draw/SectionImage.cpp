/*
 * Draws the section picture onto a white square RGB image through a PainterCanvas, and flushes the
 * canvas before the image is returned.
 */
#include "draw/SectionImage.h"

#include <QPainter>

#include "core/view/SectionPicture.h"
#include "draw/PainterCanvas.h"

namespace kelvo {

QImage RenderSectionPicture(const FrameSection& section, std::int32_t rebarMatNum)
{
    QImage image(kSectionPictureSize, kSectionPictureSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PainterCanvas canvas(painter);
    DrawSectionPicture(canvas, section, rebarMatNum);
    canvas.Flush();
    return image;
}

}  // namespace kelvo
