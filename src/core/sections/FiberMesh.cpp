#include "core/sections/FiberMesh.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "core/Error.h"

namespace kelvo {
namespace {

using Real = long double;

// Fills the table of one section; fibers are numbered from 1 in the order
// they are placed.
class MeshBuilder {
public:
    MeshBuilder(FrameSection& section, long long capacity) : s_(section)
    {
        if (capacity > std::numeric_limits<std::int32_t>::max())
            throw Error("section " + s_.Name + ": " + std::to_string(capacity) +
                        " fibers are more than a section can hold");
        // Every entry up to `capacity` is placed afresh or, for a rectangle of
        // neither section kind, kept as it was.
        s_.Fibers.resize(static_cast<std::size_t>(capacity) + 1);
    }

    void Place(Real y, Real z, Real area, std::int32_t mat)
    {
        Fiber& f = s_.Fibers[++placed_];
        f.Y = static_cast<double>(y);
        f.Z = static_cast<double>(z);
        f.FiberArea = static_cast<double>(area);
        f.FiberMat = mat;
    }

    std::int32_t Placed() const { return static_cast<std::int32_t>(placed_); }

private:
    FrameSection& s_;
    std::size_t placed_ = 0;
};

// A count of zero or less places nothing.
long long Count(std::int32_t n)
{
    return std::max<std::int32_t>(n, 0);
}

// Position j of n bars spread evenly from -half to +half; a single bar sits
// on the centre line.
Real RowPosition(long long j, long long n, Real half)
{
    if (n == 1) return 0;
    return j * (2 * half) / (n - 1) - half;
}

void Rectangle(FrameSection& s, std::int32_t rebarMat)
{
    const Real w = s.Width, h = s.Depth, c = s.Cover;
    const long long nx = Count(s.DivideFX), ny = Count(s.DivideFY);
    const long long barsX = Count(s.BarNumNX), barsY = Count(s.BarNumNY);
    const long long core = nx * ny;
    const bool beam = s.SecType == SecBeam, column = s.SecType == SecColumn;
    const long long bars = beam ? barsX + barsY : column ? 2 * (barsX + barsY) : 0;
    // A section of neither kind gets its core but keeps its count, and with it
    // the fibers that count covers.
    MeshBuilder mesh(s, beam || column ? core + bars : std::max<long long>(core, s.FiberCount));

    for (long long j = 0; j < ny; ++j)
        for (long long k = 0; k < nx; ++k)
            mesh.Place(k * (w / nx) - (w / 2 - (w / nx) / 2), j * (h / ny) - (h / 2 - (h / ny) / 2),
                       (w / nx) * (h / ny), s.MatNum);

    const Real barY = w / 2 - c, barZ = h / 2 - c;
    if (beam) {
        for (long long j = 0; j < barsX; ++j)
            mesh.Place(RowPosition(j, barsX, barY), barZ, s.XBarTop / Real(barsX), rebarMat);
        for (long long j = 0; j < barsY; ++j)
            mesh.Place(RowPosition(j, barsY, barY), -barZ, s.YBarBot / Real(barsY), rebarMat);
    } else if (column) {
        for (const Real z : {-barZ, barZ})
            for (long long j = 0; j < barsX; ++j)
                mesh.Place(RowPosition(j, barsX, barY), z, s.XBarTop / Real(barsX), rebarMat);
        for (const Real y : {-barY, barY})
            for (long long j = 1; j <= barsY; ++j)
                mesh.Place(y, j * (h - 2 * c) / (barsY + 1) - barZ, s.YBarBot / Real(barsY),
                           rebarMat);
    } else {
        return;
    }
    s.FiberCount = mesh.Placed();
}

void Flanges(MeshBuilder& mesh, const FrameSection& s, long long nf)
{
    const Real b = s.Width, d = s.Depth, tf = s.FlangeThickness;
    for (const Real z : {-(d / 2 - tf / 2), d / 2 - tf / 2})
        for (long long j = 0; j < nf; ++j)
            mesh.Place((b / nf) / 2 - b / 2 + j * (b / nf), z, b * tf / nf, s.MatNum);
}

void Web(MeshBuilder& mesh, const FrameSection& s, long long nw, Real y, Real thickness)
{
    const Real d = s.Depth, tf = s.FlangeThickness;
    const Real h = d - 2 * tf;
    for (long long j = 0; j < nw; ++j)
        mesh.Place(y, tf - d / 2 + (h / nw) / 2 + j * (h / nw), h * thickness / nw, s.MatNum);
}

void IShape(FrameSection& s)
{
    const long long nf = Count(s.DivideFX), nw = Count(s.DivideFY);
    MeshBuilder mesh(s, 2 * nf + nw);
    Flanges(mesh, s, nf);
    Web(mesh, s, nw, 0, s.WebThickness);
    s.FiberCount = mesh.Placed();
}

// Flanges across the full width, then the left and the right web over the
// clear height between them, as the section picture partitions a box.
void Box(FrameSection& s)
{
    const long long nf = Count(s.DivideFX), nw = Count(s.DivideFY);
    MeshBuilder mesh(s, 2 * nf + 2 * nw);
    Flanges(mesh, s, nf);
    const Real webY = Real(s.Width) / 2 - Real(s.WebThickness) / 2;
    Web(mesh, s, nw, -webY, s.WebThickness);
    Web(mesh, s, nw, webY, s.WebThickness);
    s.FiberCount = mesh.Placed();
}

void Pipe(FrameSection& s)
{
    const long long n = Count(s.DivideFX);
    const Real d = s.Depth, t = s.Width;
    const Real r = d / 2 - t / 2;
    const Real area = std::numbers::pi_v<Real> / 4 * (d * d - (d - 2 * t) * (d - 2 * t));
    MeshBuilder mesh(s, n);
    for (long long j = 0; j < n; ++j) {
        const Real theta = (Real(360) / n) * j * std::numbers::pi_v<Real> / 180;
        mesh.Place(r * std::cos(theta), r * std::sin(theta), area / n, s.MatNum);
    }
    s.FiberCount = mesh.Placed();
}

}  // namespace

bool UsesFiberSection(std::int32_t elemType)
{
    return elemType == ElemNonlinearBeamColumn || elemType == ElemDispBeamColumn ||
           elemType == ElemBeamWithHinge || elemType == ElemTruss || elemType == ElemCorotTruss;
}

void DiscretizeFiberSection(FrameSection& section, std::int32_t rebarMatNum)
{
    if (!UsesFiberSection(section.ElemType)) return;
    switch (section.Shape) {
        case ShapeRect: Rectangle(section, rebarMatNum); break;
        case ShapeI: IShape(section); break;
        case ShapeBox: Box(section); break;
        case ShapePipe: Pipe(section); break;
        default: break;
    }
}

void DiscretizeFiberSections(Model& model, std::int32_t rebarMatNum)
{
    for (std::int32_t i = 1; i <= model.FrameSectionCount; ++i)
        DiscretizeFiberSection(model.FrameSections[static_cast<std::size_t>(i)], rebarMatNum);
}

}  // namespace kelvo
