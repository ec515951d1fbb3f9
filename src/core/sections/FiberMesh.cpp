#include "core/sections/FiberMesh.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <string_view>
#include <utility>

#include "core/Error.h"

namespace kelvo {
namespace {

using Real = long double;

// Collects the fibers of one section in the order they are placed.
class MeshBuilder {
public:
    // The counts are checked first, so that no range allows more than
    // MaxFibersPerSection.
    MeshBuilder(const FrameSection& section, std::vector<Fiber>& fibers, long long capacity,
                std::initializer_list<std::string_view> counts)
        : fibers_(fibers)
    {
        for (const std::string_view field : counts) CheckSectionField(section, field);
        fibers_.reserve(static_cast<std::size_t>(capacity));
    }

    void Place(Real y, Real z, Real area, std::int32_t mat, FiberPart part = FiberPart::Body)
    {
        fibers_.push_back(
            {static_cast<double>(y), static_cast<double>(z), static_cast<double>(area), mat, part});
    }

private:
    std::vector<Fiber>& fibers_;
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

void Rectangle(const FrameSection& s, std::int32_t rebarMat, std::vector<Fiber>& fibers)
{
    const bool beam = s.SecType == SecBeam, column = s.SecType == SecColumn;
    // Bars are laid out only for a beam or a column; a rectangle of neither
    // kind gets no fibers at all.
    if (!beam && !column) return;
    const Real w = s.Width, h = s.Depth, c = s.Cover;
    const long long nx = Count(s.DivideFX), ny = Count(s.DivideFY);
    const long long barsX = Count(s.BarNumNX), barsY = Count(s.BarNumNY);
    const long long bars = beam ? barsX + barsY : 2 * (barsX + barsY);
    MeshBuilder mesh(s, fibers, nx * ny + bars, {"DivideFX", "DivideFY", "BarNumNX", "BarNumNY"});

    for (long long j = 0; j < ny; ++j)
        for (long long k = 0; k < nx; ++k)
            mesh.Place(k * (w / nx) - (w / 2 - (w / nx) / 2), j * (h / ny) - (h / 2 - (h / ny) / 2),
                       (w / nx) * (h / ny), s.MatNum);

    const Real barY = w / 2 - c, barZ = h / 2 - c;
    using enum FiberPart;
    if (beam) {
        for (long long j = 0; j < barsX; ++j)
            mesh.Place(RowPosition(j, barsX, barY), barZ, s.XBarTop / Real(barsX), rebarMat,
                       TopBar);
        for (long long j = 0; j < barsY; ++j)
            mesh.Place(RowPosition(j, barsY, barY), -barZ, s.YBarBot / Real(barsY), rebarMat,
                       BottomBar);
    } else {
        for (const auto& [z, part] : {std::pair{-barZ, BottomBar}, {barZ, TopBar}})
            for (long long j = 0; j < barsX; ++j)
                mesh.Place(RowPosition(j, barsX, barY), z, s.XBarTop / Real(barsX), rebarMat, part);
        for (const Real y : {-barY, barY})
            for (long long j = 1; j <= barsY; ++j)
                mesh.Place(y, j * (h - 2 * c) / (barsY + 1) - barZ, s.YBarBot / Real(barsY),
                           rebarMat, SideBar);
    }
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

void IShape(const FrameSection& s, std::vector<Fiber>& fibers)
{
    const long long nf = Count(s.DivideFX), nw = Count(s.DivideFY);
    MeshBuilder mesh(s, fibers, 2 * nf + nw, {"DivideFX", "DivideFY"});
    Flanges(mesh, s, nf);
    Web(mesh, s, nw, 0, s.WebThickness);
}

// Flanges across the full width, then the left and the right web over the
// clear height between them, as the section picture partitions a box.
void Box(const FrameSection& s, std::vector<Fiber>& fibers)
{
    const long long nf = Count(s.DivideFX), nw = Count(s.DivideFY);
    MeshBuilder mesh(s, fibers, 2 * nf + 2 * nw, {"DivideFX", "DivideFY"});
    Flanges(mesh, s, nf);
    const Real webY = Real(s.Width) / 2 - Real(s.WebThickness) / 2;
    Web(mesh, s, nw, -webY, s.WebThickness);
    Web(mesh, s, nw, webY, s.WebThickness);
}

void Pipe(const FrameSection& s, std::vector<Fiber>& fibers)
{
    const long long n = Count(s.DivideFX);
    const Real d = s.Depth, t = s.Width;
    const Real r = d / 2 - t / 2;
    const Real area = std::numbers::pi_v<Real> / 4 * (d * d - (d - 2 * t) * (d - 2 * t));
    MeshBuilder mesh(s, fibers, n, {"DivideFX"});
    for (long long j = 0; j < n; ++j) {
        const Real theta = (Real(360) / n) * j * std::numbers::pi_v<Real> / 180;
        mesh.Place(r * std::cos(theta), r * std::sin(theta), area / n, s.MatNum);
    }
}

}  // namespace

bool UsesFiberSection(std::int32_t elemType)
{
    return elemType == ElemNonlinearBeamColumn || elemType == ElemDispBeamColumn ||
           elemType == ElemBeamWithHinge || elemType == ElemTruss || elemType == ElemCorotTruss;
}

std::vector<Fiber> DiscretizeFiberSection(const FrameSection& section, std::int32_t rebarMatNum)
{
    if (!UsesFiberSection(section.ElemType)) return {};
    return MeshFiberSection(section, rebarMatNum);
}

std::vector<Fiber> MeshFiberSection(const FrameSection& section, std::int32_t rebarMatNum)
{
    std::vector<Fiber> fibers;
    switch (section.Shape) {
        case ShapeRect: Rectangle(section, rebarMatNum, fibers); break;
        case ShapeI: IShape(section, fibers); break;
        case ShapeBox: Box(section, fibers); break;
        case ShapePipe: Pipe(section, fibers); break;
        default: break;
    }
    return fibers;
}

}  // namespace kelvo
