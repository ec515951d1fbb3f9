#include "core/check/ModelCheck.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Error.h"
#include "core/model/JointPlaces.h"
#include "core/sections/FiberMesh.h"
#include "core/sections/SectionProperties.h"
#include "core/tcl/ScriptBlocks.h"
#include "core/text/Numbers.h"
#include "core/text/SafeText.h"

namespace kelvo {
namespace {

constexpr const char* kDofNames[6] = {"UX", "UY", "UZ", "RX", "RY", "RZ"};
constexpr const char* kAxisNames[3] = {"X", "Y", "Z"};
constexpr std::size_t kListed = 3;  // items named before "... and N more"
constexpr std::uint8_t kTranslations = 0x07;
constexpr std::uint8_t kRotations = 0x38;
constexpr std::uint8_t kInPlane = 0x23;     // UX UY RZ: what a rigid diaphragm ties
constexpr std::uint8_t kOutOfPlane = 0x1C;  // UZ RX RY: what holds a diaphragm's master

// Adds `item` to a list, after `separator` unless it is the first.
void Append(std::string& list, std::string_view separator, std::string_view item)
{
    if (!list.empty()) list += separator;
    list += item;
}

// "5, 6, 7, ... and 9 more": the first few of a list and how many follow.
std::string ListOf(const std::vector<std::string>& items)
{
    std::string text;
    const std::size_t shown = std::min(items.size(), kListed);
    for (std::size_t k = 0; k < shown; ++k) Append(text, ", ", items[k]);
    if (items.size() > shown) text += ", ... and " + std::to_string(items.size() - shown) + " more";
    return text;
}

std::string Counted(std::size_t n, const std::string& one, const std::string& many)
{
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

// "RX RY RZ": the degrees of freedom of a mask.
std::string DofText(std::uint8_t dofs)
{
    std::string text;
    for (int d = 0; d < 6; ++d)
        if (dofs >> d & 1U) Append(text, " ", kDofNames[d]);
    return text;
}

// Nodes joined into groups (union-find with path halving).
class Groups {
public:
    explicit Groups(std::size_t n) : parent_(n)
    {
        for (std::size_t i = 0; i < n; ++i) parent_[i] = static_cast<std::int32_t>(i);
    }
    std::int32_t Root(std::int32_t i)
    {
        while (At(parent_, i) != i) {
            std::int32_t& up = At(parent_, i);
            up = At(parent_, up);
            i = up;
        }
        return i;
    }
    void Join(std::int32_t a, std::int32_t b)
    {
        a = Root(a);
        b = Root(b);
        if (a != b) At(parent_, std::max(a, b)) = std::min(a, b);
    }

private:
    std::vector<std::int32_t> parent_;
};

// Two nodes whose degrees of freedom of `Dofs` move together or act on each
// other only: a zero-length spring's rotations, an equalDOF tie's
// translations, a rigid diaphragm's in-plane motion.
struct Coupling {
    std::int32_t A = 0, B = 0;
    std::uint8_t Dofs = 0;
    // Ties two places apart without the lever arm between them (an equal
    // constraint of the table format): no rigid turn keeps it.
    bool Apart = false;
};

// The script's nodes and what holds each of their degrees of freedom: the
// joints 1 .. JointCount, then a node for each diaphragm whose master is a
// node of its own (JointCount + d). Bit d of a mask is U1 .. R3.
struct NodePicture {
    int Ndf = 6;
    std::int32_t Joints = 0;
    std::vector<std::uint8_t> Stiff;                   // an element gives it stiffness there
    std::vector<std::uint8_t> Fixed;                   // the script's fix line holds it
    std::vector<std::uint8_t> Coupled;                 // a coupling ties it there
    std::vector<std::uint8_t> Touched;                 // an element (springs too) uses it
    std::vector<std::uint8_t> Firm;                    // an element holds all its translations
    std::vector<std::array<std::int32_t, 2>> Trusses;  // hold their ends along them only
    std::vector<Coupling> Couplings;
    std::vector<std::array<std::int32_t, 2>> Members;  // every element's pairs of nodes
    std::vector<std::array<double, 3>> Place;

    std::size_t Count() const { return Stiff.size(); }
};

bool ValidJoint(const Model& model, std::int32_t j)
{
    return j >= 1 && j <= model.JointCount();
}

NodePicture PictureNodes(const Model& model)
{
    NodePicture p;
    p.Ndf = NodeDofs(model);
    p.Joints = model.JointCount();
    const std::uint8_t all = p.Ndf == 6 ? 0x3F : kTranslations;
    const auto inactive = static_cast<std::uint8_t>(~model.ActiveDofs & all);
    const std::size_t n = static_cast<std::size_t>(model.JointCount()) +
                          static_cast<std::size_t>(model.DiaphragmCount()) + 1;
    p.Stiff.assign(n, 0);
    p.Fixed.assign(n, inactive);
    p.Coupled.assign(n, 0);
    p.Touched.assign(n, 0);
    p.Firm.assign(n, 0);
    p.Place.assign(n, {0, 0, 0});
    At(p.Fixed, 0) = 0;
    const JointPlaces places(model);
    for (std::int32_t i = 1; i <= model.JointCount(); ++i) {
        const Joint& at = places.Place(model, i);
        At(p.Place, i) = {at.X, at.Y, at.Z};
        const auto& r = At(model.Joints, i).Restraint;
        for (int d = 0; d < p.Ndf; ++d)
            if (r[static_cast<std::size_t>(d) + 1] != 0)
                At(p.Fixed, i) |= static_cast<std::uint8_t>(1U << d);
    }
    // A spring to the ground holds its joint as a support does, only
    // elastically.
    for (std::int32_t g = 1; g <= model.GroundSpringCount(); ++g) {
        const GroundSpring& spring = At(model.GroundSprings, g);
        if (!ValidJoint(model, spring.Joint)) continue;
        for (int d = 0; d < p.Ndf; ++d)
            if (spring.K[static_cast<std::size_t>(d)] > 0)
                At(p.Fixed, spring.Joint) |= static_cast<std::uint8_t>(1U << d);
    }
    // An element joins its nodes; `dofs` are where it gives them stiffness.
    auto element = [&](const std::int32_t* nodes, std::size_t count, std::uint8_t dofs,
                       bool firm = true) {
        for (std::size_t k = 0; k < count; ++k) {
            At(p.Stiff, nodes[k]) |= static_cast<std::uint8_t>(dofs & all);
            At(p.Touched, nodes[k]) = 1;
            if (firm && (dofs & kTranslations) == kTranslations) At(p.Firm, nodes[k]) = 1;
            if (k > 0) p.Members.push_back({nodes[0], nodes[k]});
        }
    };
    auto couple = [&](std::int32_t a, std::int32_t b, std::uint8_t dofs, bool apart = false) {
        dofs &= all;
        p.Couplings.push_back({a, b, dofs, apart});
        At(p.Coupled, a) |= dofs;
        At(p.Coupled, b) |= dofs;
    };
    for (std::int32_t f = 1; f <= model.FrameCount(); ++f) {
        const Frame& frame = At(model.Frames, f);
        if (frame.SecNum < 1 || frame.SecNum > model.FrameSectionCount()) continue;
        if (!ValidJoint(model, frame.NodeI) || !ValidJoint(model, frame.NodeJ)) continue;
        const std::int32_t ends[2] = {frame.NodeI, frame.NodeJ};
        switch (At(model.FrameSections, frame.SecNum).ElemType) {
            case ElemElasticBeamColumn:
            case ElemNonlinearBeamColumn:
            case ElemDispBeamColumn:
            case ElemBeamWithHinge: element(ends, 2, 0x3F); break;
            case ElemTruss:
            case ElemCorotTruss:
                element(ends, 2, kTranslations, false);
                p.Trusses.push_back({ends[0], ends[1]});
                break;
            case ElemZeroLengthSpring:
                // Rotational springs only (-dir 4 5 6): they act between the
                // two ends and hold neither against anything else.
                element(ends, 2, 0);
                couple(ends[0], ends[1], kRotations);
                break;
            default: break;
        }
    }
    for (const auto& [retained, constrained] : EqualDofTies(model))
        if (ValidJoint(model, retained) && ValidJoint(model, constrained))
            couple(retained, constrained, kTranslations);
    for (std::int32_t k = 1; k <= model.ShellCount(); ++k) {
        const Shell& shell = At(model.Shells, k);
        if (shell.SecNum < 1 || shell.SecNum > model.ShellSectionCount() ||
            !IsShellElementSection(At(model.ShellSections, shell.SecNum)))
            continue;
        if (!std::all_of(shell.Node.begin() + 1, shell.Node.end(),
                         [&](std::int32_t j) { return ValidJoint(model, j); }))
            continue;
        element(shell.Node.data() + 1, 4, 0x3F);  // the MITC4 shell has a drilling stiffness
    }
    for (std::int32_t b = 1; b <= model.SolidCount(); ++b) {
        const Solid& solid = At(model.Solids, b);
        if (solid.MatNum < 1 || solid.MatNum > model.MaterialCount()) continue;
        if (!std::all_of(solid.Node.begin() + 1, solid.Node.end(),
                         [&](std::int32_t j) { return ValidJoint(model, j); }))
            continue;
        element(solid.Node.data() + 1, 8, kTranslations);
    }
    // The joint ties as the script writes them: a rigid link to a joint its
    // fix line leaves free, else the tied directions it does not fix.
    for (std::int32_t t = 1; t <= model.TieCount(); ++t) {
        const JointTie& tie = At(model.Ties, t);
        if (!ValidJoint(model, tie.Master)) continue;
        for (const std::int32_t j : tie.Joints) {
            if (!ValidJoint(model, j) || j == tie.Master) continue;
            const std::uint8_t fixed = At(p.Fixed, j);
            if (tie.Rigid != 0 && p.Ndf == 6 && fixed == 0) {
                couple(tie.Master, j, 0x3F);
                continue;
            }
            std::uint8_t dofs = 0;
            for (int d = 0; d < p.Ndf; ++d)
                if (tie.Dofs[static_cast<std::size_t>(d) + 1] != 0)
                    dofs |= static_cast<std::uint8_t>(1U << d);
            dofs &= static_cast<std::uint8_t>(~fixed);
            if (dofs != 0) couple(tie.Master, j, dofs, At(p.Place, tie.Master) != At(p.Place, j));
        }
    }
    const std::vector<DiaphragmMaster> masters = DiaphragmMasters(model, places);
    for (std::int32_t d = 1; d <= model.DiaphragmCount(); ++d) {
        const DiaphragmMaster& master = At(masters, d);
        if (master.Node == 0) continue;
        const Diaphragm& diaph = At(model.Diaphragms, d);
        const std::int32_t node = master.OwnNode ? model.JointCount() + d : diaph.Master;
        At(p.Fixed, node) |= kOutOfPlane;
        At(p.Place, node) = {master.X, master.Y, master.Z};
        for (std::int32_t k = 1; k <= diaph.SlaveCount; ++k) {
            const std::int32_t slave = At(diaph.Slaves, k);
            if (slave != diaph.Master && ValidJoint(model, slave)) couple(node, slave, kInPlane);
        }
        if (master.OwnNode) couple(node, diaph.Master, kInPlane);
    }
    return p;
}

// Per node, the degrees of freedom that nothing holds: neither an element,
// nor a support, nor a coupling to a node that something holds.
std::vector<std::uint8_t> UnheldDofs(const NodePicture& p)
{
    std::vector<std::uint8_t> unheld(p.Count(), 0);
    for (int d = 0; d < p.Ndf; ++d) {
        const auto bit = static_cast<std::uint8_t>(1U << d);
        const bool coupled = std::any_of(p.Couplings.begin(), p.Couplings.end(),
                                         [&](const Coupling& c) { return (c.Dofs & bit) != 0; });
        auto holds = [&](std::size_t i) { return ((At(p.Stiff, i) | At(p.Fixed, i)) & bit) != 0; };
        if (!coupled) {
            for (std::size_t i = 1; i < p.Count(); ++i)
                if (!holds(i)) At(unheld, i) |= bit;
            continue;
        }
        Groups groups(p.Count());
        for (const Coupling& c : p.Couplings)
            if (c.Dofs & bit) groups.Join(c.A, c.B);
        std::vector<std::uint8_t> held(p.Count(), 0);
        for (std::size_t i = 1; i < p.Count(); ++i)
            if (holds(i)) At(held, groups.Root(static_cast<std::int32_t>(i))) = 1;
        for (std::size_t i = 1; i < p.Count(); ++i)
            if (!At(held, groups.Root(static_cast<std::int32_t>(i)))) At(unheld, i) |= bit;
    }
    return unheld;
}

// Eigenvalues and vectors of a symmetric 6 x 6 matrix (cyclic Jacobi): the
// columns of `vectors` go with the values.
using Matrix6 = std::array<std::array<double, 6>, 6>;
std::array<double, 6> SymmetricEigen(Matrix6 a, Matrix6& vectors)
{
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j) vectors[i][j] = i == j ? 1.0 : 0.0;
    for (int sweep = 0; sweep < 100; ++sweep) {
        double off = 0;
        for (int i = 0; i < 6; ++i)
            for (int j = i + 1; j < 6; ++j) off += a[i][j] * a[i][j];
        if (off < 1e-300) break;
        for (int p = 0; p < 6; ++p)
            for (int q = p + 1; q < 6; ++q) {
                if (a[p][q] == 0.0) continue;
                const double theta = (a[q][q] - a[p][p]) / (2 * a[p][q]);
                const double t =
                    (theta >= 0 ? 1.0 : -1.0) / (std::abs(theta) + std::sqrt(theta * theta + 1.0));
                const double c = 1 / std::sqrt(t * t + 1), s = t * c;
                for (int k = 0; k < 6; ++k) {
                    const double akp = a[k][p], akq = a[k][q];
                    a[k][p] = c * akp - s * akq;
                    a[k][q] = s * akp + c * akq;
                }
                for (int k = 0; k < 6; ++k) {
                    const double apk = a[p][k], aqk = a[q][k];
                    a[p][k] = c * apk - s * aqk;
                    a[q][k] = s * apk + c * aqk;
                }
                for (int k = 0; k < 6; ++k) {
                    const double vkp = vectors[k][p], vkq = vectors[k][q];
                    vectors[k][p] = c * vkp - s * vkq;
                    vectors[k][q] = s * vkp + c * vkq;
                }
            }
    }
    std::array<double, 6> values{};
    for (int i = 0; i < 6; ++i) values[i] = a[i][i];
    return values;
}

// A piece of the model that elements and couplings join, and the motions of
// it as a rigid body: what its nodes' degrees of freedom do (Motion) and
// what its fixes hold (Held), as sums of row * row' in the part's own scale.
struct Piece {
    std::vector<std::int32_t> Joints;  // the first few, ascending
    std::size_t JointCount = 0;
    std::vector<std::int32_t> Supports;  // the first few joints whose fixes reach it
    std::size_t SupportCount = 0;
    bool HasElement = false;
    bool TiedApart = false;
    std::array<double, 3> Low{}, High{};
    bool Boxed = false;
    Matrix6 Motion{}, Held{};
};

// "joint 4", "joints 3, 4", "joints 1, 2, 3, ... and 5 more".
std::string JointList(const std::vector<std::int32_t>& first, std::size_t count)
{
    std::vector<std::string> items;
    for (const std::int32_t j : first) items.push_back(std::to_string(j));
    std::string text = (count == 1 ? "joint " : "joints ") + ListOf(items);
    if (count > first.size()) text += ", ... and " + std::to_string(count - first.size()) + " more";
    return text;
}

// The eigenvectors of a symmetric matrix whose eigenvalues are at most (or,
// with `above`, over) `tiny` times the largest.
std::vector<std::array<double, 6>> EigenVectors(const Matrix6& a, double tiny, bool above)
{
    Matrix6 vectors{};
    const std::array<double, 6> values = SymmetricEigen(a, vectors);
    const double largest = std::max(0.0, *std::max_element(values.begin(), values.end()));
    std::vector<std::array<double, 6>> picked;
    for (int k = 0; k < 6; ++k) {
        if ((values[k] > tiny * largest) != above) continue;
        std::array<double, 6> v{};
        for (int i = 0; i < 6; ++i) v[i] = vectors[i][k];
        picked.push_back(v);
    }
    return picked;
}

// A joint that only trusses hold (no beam, shell or solid, no tie) is held
// along their directions and its supports' axes alone: one truss leaves it
// free across, trusses in a plane leave it free out of it. Adds the axes of
// the free directions to `unheld`.
void CheckTrussJoints(const NodePicture& p, std::vector<std::uint8_t>& unheld)
{
    if (p.Trusses.empty()) return;
    std::vector<Matrix6> along(p.Count());
    std::vector<std::uint8_t> reached(p.Count(), 0);
    for (const auto& [a, b] : p.Trusses) {
        std::array<double, 3> u{};
        double length = 0;
        for (int k = 0; k < 3; ++k) {
            u[k] = At(p.Place, b)[k] - At(p.Place, a)[k];
            length += u[k] * u[k];
        }
        if (length == 0) continue;  // of zero length: an error of its own
        for (const std::int32_t end : {a, b}) {
            At(reached, end) = 1;
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 3; ++j) At(along, end)[i][j] += u[i] * u[j] / length;
        }
    }
    for (std::size_t i = 1; i < p.Count(); ++i) {
        if (!At(reached, i) || At(p.Firm, i) || (At(p.Coupled, i) & kTranslations) != 0) continue;
        Matrix6 held = At(along, i);
        for (int k = 0; k < 3; ++k) {
            if (At(p.Fixed, i) >> k & 1U) held[k][k] += 1;
            held[3 + k][3 + k] = 1;  // keeps the rotations' block out of the null space
        }
        std::uint8_t free = 0;
        for (const auto& v : EigenVectors(held, 1e-9, false))
            for (int k = 0; k < 3; ++k)
                if (std::abs(v[k]) > 1e-6) free |= static_cast<std::uint8_t>(1U << k);
        At(unheld, i) |= free;
    }
}

double Quadratic(const Matrix6& a, const std::array<double, 6>& v)
{
    double sum = 0;
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j) sum += v[i] * a[i][j] * v[j];
    return sum;
}

// The rigid-body motions that the supports of each piece leave free: a piece
// that moves as a whole without straining any element makes the system
// singular, whatever its elements are. A motion counts only where it moves
// a degree of freedom that an element or a coupling reaches (a truss along
// X turning about its own axis moves nothing).
void CheckSupports(const NodePicture& p, std::vector<std::string>& errors)
{
    Groups groups(p.Count());
    for (const auto& [a, b] : p.Members) groups.Join(a, b);
    for (const Coupling& c : p.Couplings) groups.Join(c.A, c.B);
    std::vector<std::int32_t> pieceOf(p.Count(), -1);
    std::vector<Piece> pieces;
    auto reached = [&](std::size_t i) {
        return static_cast<std::uint8_t>(At(p.Stiff, i) | At(p.Coupled, i));
    };
    for (std::size_t i = 1; i < p.Count(); ++i) {
        if (reached(i) == 0 && At(p.Touched, i) == 0) continue;
        const std::int32_t root = groups.Root(static_cast<std::int32_t>(i));
        if (At(pieceOf, root) < 0) {
            At(pieceOf, root) = static_cast<std::int32_t>(pieces.size());
            pieces.emplace_back();
        }
        Piece& piece = At(pieces, At(pieceOf, root));
        const bool joint = i <= static_cast<std::size_t>(p.Joints);
        if (joint) {
            if (piece.Joints.size() < kListed) piece.Joints.push_back(static_cast<std::int32_t>(i));
            ++piece.JointCount;
        }
        piece.HasElement = piece.HasElement || At(p.Touched, i) != 0;
        if (joint && (At(p.Fixed, i) & reached(i)) != 0) {
            if (piece.Supports.size() < kListed)
                piece.Supports.push_back(static_cast<std::int32_t>(i));
            ++piece.SupportCount;
        }
        const auto& at = At(p.Place, i);
        for (int k = 0; k < 3; ++k) {
            piece.Low[k] = piece.Boxed ? std::min(piece.Low[k], at[k]) : at[k];
            piece.High[k] = piece.Boxed ? std::max(piece.High[k], at[k]) : at[k];
        }
        piece.Boxed = true;
    }
    for (const Coupling& c : p.Couplings)
        if (c.Apart) At(pieces, At(pieceOf, groups.Root(c.A))).TiedApart = true;
    // Rows about the middle of the piece, its largest half-extent 1, so that
    // neither its units nor its distance from the origin change the rank.
    // Unknowns: the translation, and the rotation times the half-extent.
    for (std::size_t i = 1; i < p.Count(); ++i) {
        const std::uint8_t dofs = reached(i);
        if (dofs == 0) continue;
        Piece& piece = At(pieces, At(pieceOf, groups.Root(static_cast<std::int32_t>(i))));
        double half = 0;
        for (int k = 0; k < 3; ++k) half = std::max(half, (piece.High[k] - piece.Low[k]) / 2);
        if (half == 0) half = 1;
        std::array<double, 3> r{};
        for (int k = 0; k < 3; ++k)
            r[k] = (At(p.Place, i)[k] - (piece.Low[k] + piece.High[k]) / 2) / half;
        for (int d = 0; d < 6; ++d) {
            if ((dofs >> d & 1U) == 0) continue;
            std::array<double, 6> row{};
            row[d] = 1;
            if (d < 3) {
                // u_d of t + phi x r
                const int a = (d + 1) % 3, b = (d + 2) % 3;
                row[3 + a] = r[b];
                row[3 + b] = -r[a];
            }
            const bool fixed = (At(p.Fixed, i) >> d & 1U) != 0;
            for (int a = 0; a < 6; ++a)
                for (int b = 0; b < 6; ++b) {
                    piece.Motion[a][b] += row[a] * row[b];
                    if (fixed) piece.Held[a][b] += row[a] * row[b];
                }
        }
    }
    const std::size_t withElements = static_cast<std::size_t>(
        std::count_if(pieces.begin(), pieces.end(), [](const Piece& q) { return q.HasElement; }));
    constexpr double kTiny = 1e-9;
    for (const Piece& piece : pieces) {
        if (!piece.HasElement) continue;
        const std::string what = withElements == 1 ? std::string("the model")
                                                   : "the part of the model made of " +
                                                         JointList(piece.Joints, piece.JointCount);
        if (piece.SupportCount == 0) {
            errors.push_back(withElements == 1
                                 ? "no support holds the model: no joint is restrained"
                                 : what + " has no support: nothing holds it in place");
            continue;
        }
        // Directions no support acts along at all.
        std::string missing, axes;
        std::uint8_t free = 0;
        for (int d = 0; d < 3; ++d)
            if (piece.Held[d][d] == 0.0 && piece.Motion[d][d] > 0.0) {
                free |= static_cast<std::uint8_t>(1U << d);
                Append(missing, " ", kDofNames[d]);
                Append(axes, " or ", kAxisNames[d]);
            }
        if (free != 0)
            errors.push_back("nothing holds " + what + " in " + missing +
                             ": no support acts along global " + axes);
        // A tie between two places may itself stop a turn; when in doubt,
        // no alarm.
        if (piece.TiedApart) continue;
        // The motions the fixes leave free (projected onto them) that move
        // what the elements reach; besides those translations, each turns
        // the piece about some axis.
        const std::vector<std::array<double, 6>> loose = EigenVectors(piece.Held, kTiny, false);
        Matrix6 projector{};
        for (const auto& v : loose)
            for (int a = 0; a < 6; ++a)
                for (int b = 0; b < 6; ++b) projector[a][b] += v[a] * v[b];
        Matrix6 moving{};
        for (int a = 0; a < 6; ++a)
            for (int b = 0; b < 6; ++b)
                for (int c = 0; c < 6; ++c)
                    for (int d = 0; d < 6; ++d)
                        moving[a][b] += projector[a][c] * piece.Motion[c][d] * projector[d][b];
        double scale = 0;
        for (int a = 0; a < 6; ++a) scale = std::max(scale, piece.Motion[a][a]);
        std::vector<std::array<double, 6>> basis;
        std::uint8_t turns = 0;
        for (std::array<double, 6> v : EigenVectors(moving, kTiny, true)) {
            if (Quadratic(piece.Motion, v) <= kTiny * scale) continue;
            for (int a = 0; a < 3; ++a)
                if (free >> a & 1U) v[a] = 0;
            for (const auto& b : basis) {
                double dot = 0;
                for (int a = 0; a < 6; ++a) dot += v[a] * b[a];
                for (int a = 0; a < 6; ++a) v[a] -= dot * b[a];
            }
            double norm = 0;
            for (int a = 0; a < 6; ++a) norm += v[a] * v[a];
            norm = std::sqrt(norm);
            if (norm < 1e-6) continue;
            for (int a = 0; a < 6; ++a) v[a] /= norm;
            if (Quadratic(piece.Motion, v) <= kTiny * scale) continue;
            basis.push_back(v);
            int axis = 3;
            for (int a = 4; a < 6; ++a)
                if (std::abs(v[a]) > std::abs(v[axis])) axis = a;
            turns |= static_cast<std::uint8_t>(1U << axis);
        }
        if (turns != 0) {
            std::vector<std::string> axes;
            for (int a = 3; a < 6; ++a)
                if (turns >> a & 1U) axes.emplace_back(kAxisNames[a - 3]);
            std::string about = axes.back();
            if (axes.size() > 1) {
                axes.pop_back();
                about =
                    axes.front() + (axes.size() > 1 ? ", " + axes.back() : "") + " and " + about;
            }
            errors.push_back("nothing holds " + what + " against turning about " + about + " (" +
                             DofText(turns) + "): its supports (" +
                             JointList(piece.Supports, piece.SupportCount) +
                             ") leave it free to turn");
        }
    }
}

// The joints whose degrees of freedom nothing holds, in the engineer's
// words: those no element uses, and those whose elements leave a direction
// free (a truss's joint has no rotational stiffness).
void CheckHeldDofs(const NodePicture& p, std::vector<std::string>& errors,
                   std::vector<std::string>& warnings, const Model& model)
{
    std::vector<std::uint8_t> unheld = UnheldDofs(p);
    CheckTrussJoints(p, unheld);
    std::vector<std::string> floating, rotations, translations, both, supportOnly;
    for (std::int32_t i = 1; i <= p.Joints; ++i) {
        const std::uint8_t free = At(unheld, i);
        const bool used = At(p.Touched, i) != 0 || At(p.Coupled, i) != 0;
        if (free == 0) {
            const auto& r = At(model.Joints, i).Restraint;
            if (!used && std::any_of(r.begin() + 1, r.end(), [](std::int8_t x) { return x != 0; }))
                supportOnly.push_back(std::to_string(i));
            continue;
        }
        const std::string item = std::to_string(i) + " (" + DofText(free) + ")";
        if (!used)
            floating.push_back(item);
        else if ((free & kTranslations) == 0)
            rotations.push_back(item);
        else if ((free & kRotations) == 0)
            translations.push_back(item);
        else
            both.push_back(item);
    }
    if (!floating.empty())
        errors.push_back(Counted(floating.size(), "joint belongs", "joints belong") +
                         " to no element and no support holds " +
                         (floating.size() == 1 ? "it" : "them") + ": " + ListOf(floating));
    if (!rotations.empty())
        errors.push_back(Counted(rotations.size(), "joint has", "joints have") +
                         " a rotation no element holds: " + ListOf(rotations));
    if (!translations.empty())
        errors.push_back(Counted(translations.size(), "joint has", "joints have") +
                         " a translation no element holds: " + ListOf(translations));
    if (!both.empty())
        errors.push_back(Counted(both.size(), "joint has", "joints have") +
                         " translations and rotations no element holds: " + ListOf(both));
    if (!supportOnly.empty())
        warnings.push_back(Counted(supportOnly.size(), "joint belongs", "joints belong") +
                           " to no element; only a support holds " +
                           (supportOnly.size() == 1 ? "it" : "them") + ": " + ListOf(supportOnly));
}

// Elements that refer to what the model lacks, and members without length
// or stiffness.
void CheckReferences(const Model& model, std::vector<std::string>& errors,
                     std::vector<std::string>& warnings)
{
    std::vector<std::string> noSection, badSection, frameJoints;
    std::vector<std::uint8_t> sectionUsed(static_cast<std::size_t>(model.FrameSectionCount()) + 1);
    for (std::int32_t f = 1; f <= model.FrameCount(); ++f) {
        const Frame& frame = At(model.Frames, f);
        if (frame.SecNum == 0)
            noSection.push_back(std::to_string(f));
        else if (frame.SecNum < 0 || frame.SecNum > model.FrameSectionCount())
            badSection.push_back(std::to_string(f) + " (section " + std::to_string(frame.SecNum) +
                                 ")");
        else
            At(sectionUsed, frame.SecNum) = 1;
        for (const std::int32_t j : {frame.NodeI, frame.NodeJ})
            if (!ValidJoint(model, j))
                frameJoints.push_back(std::to_string(f) + " (joint " + std::to_string(j) + ")");
    }
    if (!noSection.empty())
        errors.push_back(Counted(noSection.size(), "frame has", "frames have") +
                         " no section, so the script has no element for " +
                         (noSection.size() == 1 ? "it" : "them") + ": " + ListOf(noSection));
    if (!badSection.empty())
        errors.push_back(Counted(badSection.size(), "frame refers", "frames refer") +
                         " to a section the model does not have: " + ListOf(badSection));
    if (!frameJoints.empty())
        errors.push_back(Counted(frameJoints.size(), "frame end stands", "frame ends stand") +
                         " on a joint the model does not have: frame " + ListOf(frameJoints));

    std::vector<std::uint8_t> materialUsed(static_cast<std::size_t>(model.MaterialCount()) + 1);
    std::vector<std::string> noMaterial, noArea;
    const bool spatial = (model.ActiveDofs & 0x38) == 0x38;  // RX RY RZ all active
    for (std::int32_t s = 1; s <= model.FrameSectionCount(); ++s) {
        const FrameSection& sec = At(model.FrameSections, s);
        // A fiber section is written whether a frame uses it or not.
        if (!At(sectionUsed, s) && !UsesFiberSection(sec.ElemType)) continue;
        if (sec.MatNum < 1 || sec.MatNum > model.MaterialCount()) {
            noMaterial.push_back("section " + SafeText(sec.Name));
            continue;
        }
        if (!At(sectionUsed, s)) continue;
        At(materialUsed, sec.MatNum) = 1;
        if (sec.ElemType == ElemZeroLengthSpring || sec.ElemType < ElemElasticBeamColumn ||
            sec.ElemType > ElemZeroLengthSpring)
            continue;
        SectionProperties props;
        try {
            props = ComputeSectionProperties(sec, At(model.Materials, sec.MatNum).G);
        } catch (const Error& e) {
            errors.push_back(e.what());
            continue;
        }
        std::string lacks;
        if (!(props.Area > 0))
            lacks = "no area";
        else if (sec.ElemType <= ElemBeamWithHinge &&
                 (spatial ? !(props.I22 > 0 && props.I33 > 0) : !(props.I22 > 0 || props.I33 > 0)))
            // A plane model bends its members about one axis only, and
            // which one depends on each member's axes: there, only a
            // section with neither inertia holds nothing.
            lacks = spatial ? "no moment of inertia about one of its axes" : "no moment of inertia";
        if (!lacks.empty()) noArea.push_back(SafeText(sec.Name) + " (" + lacks + ")");
    }
    if (!noArea.empty())
        errors.push_back(Counted(noArea.size(), "frame section has", "frame sections have") +
                         " no stiffness, so " + (noArea.size() == 1 ? "its" : "their") +
                         " members hold nothing: " + ListOf(noArea));

    std::vector<std::string> shellNoSection, shellLeftOut, shellJoints, thin;
    std::vector<std::uint8_t> shellSectionUsed(static_cast<std::size_t>(model.ShellSectionCount()) +
                                               1);
    for (std::int32_t k = 1; k <= model.ShellCount(); ++k) {
        const Shell& shell = At(model.Shells, k);
        if (shell.SecNum == 0)
            shellLeftOut.push_back(std::to_string(k));
        else if (shell.SecNum < 0 || shell.SecNum > model.ShellSectionCount())
            shellNoSection.push_back(std::to_string(k) + " (section " +
                                     std::to_string(shell.SecNum) + ")");
        else
            At(shellSectionUsed, shell.SecNum) = 1;
        for (std::size_t n = 1; n <= 4; ++n)
            if (!ValidJoint(model, shell.Node[n]))
                shellJoints.push_back(std::to_string(k) + " (joint " +
                                      std::to_string(shell.Node[n]) + ")");
    }
    for (std::int32_t a = 1; a <= model.ShellSectionCount(); ++a) {
        const ShellSection& sec = At(model.ShellSections, a);
        if (!At(shellSectionUsed, a) || !IsShellElementSection(sec)) continue;
        if (sec.MatNum < 1 || sec.MatNum > model.MaterialCount())
            noMaterial.push_back("shell section " + SafeText(sec.Name));
        else
            At(materialUsed, sec.MatNum) = 1;
        if (!(sec.Thickness > 0)) thin.push_back(SafeText(sec.Name));
    }
    if (!shellNoSection.empty())
        errors.push_back(Counted(shellNoSection.size(), "shell refers", "shells refer") +
                         " to a section the model does not have: " + ListOf(shellNoSection));
    if (!shellJoints.empty())
        errors.push_back(Counted(shellJoints.size(), "shell corner stands", "shell corners stand") +
                         " on a joint the model does not have: shell " + ListOf(shellJoints));
    if (!thin.empty())
        errors.push_back(Counted(thin.size(), "shell section has", "shell sections have") +
                         " no thickness: " + ListOf(thin));
    // Shells of another section type (membrane, plate) are left out of the
    // script; what they would have held shows as joints that nothing holds.
    if (!shellLeftOut.empty())
        warnings.push_back(Counted(shellLeftOut.size(), "shell has", "shells have") +
                           " no section of type Shell, so the script leaves " +
                           (shellLeftOut.size() == 1 ? "it" : "them") +
                           " out: " + ListOf(shellLeftOut));

    std::vector<std::string> solidMaterial, solidJoints;
    for (std::int32_t b = 1; b <= model.SolidCount(); ++b) {
        const Solid& solid = At(model.Solids, b);
        if (solid.MatNum < 1 || solid.MatNum > model.MaterialCount())
            solidMaterial.push_back(std::to_string(b) + " (material " +
                                    std::to_string(solid.MatNum) + ")");
        else
            At(materialUsed, solid.MatNum) = 1;
        for (std::size_t n = 1; n <= 8; ++n)
            if (!ValidJoint(model, solid.Node[n]))
                solidJoints.push_back(std::to_string(b) + " (joint " +
                                      std::to_string(solid.Node[n]) + ")");
    }
    if (!noMaterial.empty())
        errors.push_back(Counted(noMaterial.size(), "section has", "sections have") +
                         " no material: " + ListOf(noMaterial));
    if (!solidMaterial.empty())
        errors.push_back(Counted(solidMaterial.size(), "solid refers", "solids refer") +
                         " to a material the model does not have: " + ListOf(solidMaterial));
    if (!solidJoints.empty())
        errors.push_back(Counted(solidJoints.size(), "solid corner stands", "solid corners stand") +
                         " on a joint the model does not have: solid " + ListOf(solidJoints));

    std::vector<std::string> soft;
    for (std::int32_t m = 1; m <= model.MaterialCount(); ++m) {
        const Material& mat = At(model.Materials, m);
        if (!At(materialUsed, m)) continue;
        if (!(mat.E > 0))
            soft.push_back(SafeText(mat.Name) + " (E = " + FormatShortest(mat.E) + ")");
        else if (!(mat.G > 0))
            soft.push_back(SafeText(mat.Name) + " (G = " + FormatShortest(mat.G) + ")");
    }
    if (!soft.empty())
        errors.push_back(Counted(soft.size(), "material has", "materials have") +
                         " no stiffness (its modulus must be above 0): " + ListOf(soft));
}

// Two elements on the same joints: a frame drawn twice, a shell or solid
// copied onto another. The solver takes them, but the member is twice as
// stiff as drawn.
// Of elements with equal keys, each after the first of its key as (element,
// the first); in the order of the elements. The keys go into one sorted
// array rather than a hash table: on a building of millions of elements the
// table's nodes cost more memory than the model's own records.
template <class Key>
std::vector<std::pair<std::int32_t, std::int32_t>> SameKeys(
    std::vector<std::pair<Key, std::int32_t>>& keyed)
{
    std::sort(keyed.begin(), keyed.end());
    std::vector<std::pair<std::int32_t, std::int32_t>> repeats;
    for (std::size_t k = 1, first = 0; k < keyed.size(); ++k) {
        if (keyed[k].first != keyed[first].first) {
            first = k;
            continue;
        }
        repeats.emplace_back(keyed[k].second, keyed[first].second);
    }
    std::sort(repeats.begin(), repeats.end());
    return repeats;
}

void CheckDuplicates(const Model& model, std::vector<std::string>& warnings)
{
    std::vector<std::string> items;
    const auto list = [&](const char* kind, const auto& repeats) {
        for (const auto& [element, first] : repeats)
            items.push_back(std::string(kind) + " " + std::to_string(element) + " (as " + kind +
                            " " + std::to_string(first) + ")");
    };
    std::vector<std::pair<std::uint64_t, std::int32_t>> frames;
    frames.reserve(static_cast<std::size_t>(std::max(model.FrameCount(), 0)));
    for (std::int32_t f = 1; f <= model.FrameCount(); ++f) {
        const Frame& frame = At(model.Frames, f);
        if (!ValidJoint(model, frame.NodeI) || !ValidJoint(model, frame.NodeJ)) continue;
        // A spring joins its ends at one place; a member beside it there is
        // of zero length, which is an error of its own.
        if (frame.SecNum >= 1 && frame.SecNum <= model.FrameSectionCount() &&
            At(model.FrameSections, frame.SecNum).ElemType == ElemZeroLengthSpring)
            continue;
        const auto lo = static_cast<std::uint32_t>(std::min(frame.NodeI, frame.NodeJ));
        const auto hi = static_cast<std::uint32_t>(std::max(frame.NodeI, frame.NodeJ));
        frames.emplace_back(std::uint64_t{lo} << 32 | hi, f);
    }
    list("frame", SameKeys(frames));
    frames = {};
    auto sameCorners = [&](const char* kind, std::int32_t count, auto corners) {
        using Key = decltype(corners(1));
        std::vector<std::pair<Key, std::int32_t>> keyed;
        keyed.reserve(static_cast<std::size_t>(std::max(count, 0)));
        for (std::int32_t k = 1; k <= count; ++k) {
            Key key = corners(k);
            std::sort(key.begin(), key.end());
            keyed.emplace_back(key, k);
        }
        list(kind, SameKeys(keyed));
    };
    sameCorners("shell", model.ShellCount(), [&](std::int32_t k) {
        const auto& n = At(model.Shells, k).Node;
        return std::array<std::int32_t, 4>{n[1], n[2], n[3], n[4]};
    });
    sameCorners("solid", model.SolidCount(), [&](std::int32_t k) {
        const auto& n = At(model.Solids, k).Node;
        return std::array<std::int32_t, 8>{n[1], n[2], n[3], n[4], n[5], n[6], n[7], n[8]};
    });
    if (!items.empty())
        warnings.push_back(
            Counted(items.size(), "element joins", "elements join") +
            " the same joints as another, which doubles its stiffness: " + ListOf(items));
}

// Joint loads in a direction the model leaves out go straight into the
// fix there: the model never feels them.
void CheckLoadDirections(const Model& model, std::vector<std::string>& warnings)
{
    const int ndf = NodeDofs(model);
    std::vector<std::string> items;
    for (std::int32_t k = 1; k <= model.LoadCount(); ++k) {
        const Load& load = At(model.Loads, k);
        if (load.LoadType != LoadForce) continue;
        const ForceValues& f = load.Force;
        const double values[6] = {f.UX, f.UY, f.UZ, f.RX, f.RY, f.RZ};
        std::uint8_t lost = 0;
        for (int d = 0; d < ndf; ++d)
            if (values[d] != 0.0 && !IsActiveDof(model, d + 1))
                lost |= static_cast<std::uint8_t>(1U << d);
        if (lost != 0)
            items.push_back("joint " + std::to_string(load.Target) + " in " +
                            std::string(model.CaseNameOf(load)) + " (" + DofText(lost) + ")");
    }
    if (!items.empty())
        warnings.push_back(Counted(items.size(), "joint load acts", "joint loads act") +
                           " in a direction the model leaves out (DOF= of its SYSTEM table), "
                           "where the fix takes it: " +
                           ListOf(items));
}

}  // namespace

ModelCheckResult CheckModel(const Model& model, const Settings& settings)
{
    ModelCheckResult result;
    // What the settings ask of the model (a load case, a joint to push) is
    // checked as the script generator checks it.
    try {
        CheckSettings(settings, model);
    } catch (const Error& e) {
        result.Errors.push_back(e.what());
    }
    CheckReferences(model, result.Errors, result.Warnings);
    for (const FramePlaceFault& fault : FramePlaceFaults(model, model.FrameSections))
        result.Errors.push_back(fault.Message);
    if (model.SolidCount() > 0 && NodeDofs(model) != 3) {
        // The joints' degrees of freedom are not known: bricks take 3, the
        // rest 6.
        result.Errors.push_back(
            "a model with solids beside frames or shells cannot be written: bricks take joints "
            "of 3 degrees of freedom, frames and shells joints of 6");
    } else {
        const NodePicture nodes = PictureNodes(model);
        CheckHeldDofs(nodes, result.Errors, result.Warnings, model);
        CheckSupports(nodes, result.Errors);
    }
    CheckLoadDirections(model, result.Warnings);
    CheckDuplicates(model, result.Warnings);
    return result;
}

std::vector<std::string> CheckReportLines(const ModelCheckResult& result)
{
    std::vector<std::string> lines;
    for (const std::string& e : result.Errors) lines.push_back("error: " + e);
    for (const std::string& w : result.Warnings) lines.push_back("warning: " + w);
    return lines;
}

std::string CheckRefusal(const ModelCheckResult& result)
{
    std::string text = "the model cannot be solved:";
    for (const std::string& e : result.Errors) text += "\n  " + e;
    return text;
}

}  // namespace kelvo
