#include "core/sections/FiberMesh.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <string_view>
#include <utility>

#include "core/Error.h"
#include "core/sections/SectionShape.h"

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
    // Material 0: a section without bars.
    const long long barsX = rebarMat > 0 ? Count(s.BarNumNX) : 0;
    const long long barsY = rebarMat > 0 ? Count(s.BarNumNY) : 0;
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

// Shapes built of plates: each flange in DivideFX fibers across its width,
// then each web in DivideFY fibers up its height, one fiber through the
// thickness; the fibers lie about the centroid, so an unsymmetric shape
// bends about its own axes.
void Plates(const FrameSection& s, std::vector<Fiber>& fibers)
{
    const long long nf = Count(s.DivideFX), nw = Count(s.DivideFY);
    const std::vector<Plate> plates = SectionPlates(s);
    long long capacity = 0;
    for (const Plate& p : plates) capacity += p.Flange ? nf : nw;
    MeshBuilder mesh(s, fibers, capacity, {"DivideFX", "DivideFY"});
    for (const bool flange : {true, false})
        for (const Plate& p : plates) {
            if (p.Flange != flange) continue;
            const Real y0 = p.Y0, y1 = p.Y1, z0 = p.Z0, z1 = p.Z1;
            const long long n = flange ? nf : nw;
            const Real area = Real(p.Width) * p.Height / n;
            for (long long j = 0; j < n; ++j) {
                const Real at = (j + Real(0.5)) / n;
                if (flange)
                    mesh.Place(y0 + at * (y1 - y0), (z0 + z1) / 2, area, s.MatNum);
                else
                    mesh.Place((y0 + y1) / 2, z0 + at * (z1 - z0), area, s.MatNum);
            }
        }
}

// Fibers of the ring from radius r1 to r2, n around it at the angles the
// section picture draws. Each sits at the radius that keeps the ring's
// moment of inertia, sqrt((r1^2 + r2^2) / 2).
void Ring(MeshBuilder& mesh, const FrameSection& s, long long n, Real r1, Real r2)
{
    const Real pi = std::numbers::pi_v<Real>;
    const Real r = std::sqrt((r1 * r1 + r2 * r2) / 2);
    const Real area = pi * (r2 * r2 - r1 * r1) / n;
    for (long long j = 0; j < n; ++j) {
        const Real theta = (Real(360) / n) * j * pi / 180;
        mesh.Place(r * std::cos(theta), r * std::sin(theta), area, s.MatNum);
    }
}

void Pipe(const FrameSection& s, std::vector<Fiber>& fibers)
{
    const long long n = Count(s.DivideFX);
    MeshBuilder mesh(s, fibers, n, {"DivideFX"});
    const Real ro = Real(s.Depth) / 2;
    Ring(mesh, s, n, std::max(ro - Real(s.Width), Real(0)), ro);
}

// DivideFY rings of equal width, each of DivideFX fibers.
void Circle(const FrameSection& s, std::vector<Fiber>& fibers)
{
    const long long n = Count(s.DivideFX), rings = Count(s.DivideFY);
    MeshBuilder mesh(s, fibers, n * rings, {"DivideFX", "DivideFY"});
    const Real ro = Real(s.Depth) / 2;
    for (long long k = 0; k < rings; ++k) Ring(mesh, s, n, ro * k / rings, ro * (k + 1) / rings);
}

}  // namespace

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
        case ShapeI:
        case ShapeBox:
        case ShapeChannel:
        case ShapeTee:
        case ShapeAngle: Plates(section, fibers); break;
        case ShapePipe: Pipe(section, fibers); break;
        case ShapeCircle: Circle(section, fibers); break;
        default: break;
    }
    return fibers;
}

}  // namespace kelvo
