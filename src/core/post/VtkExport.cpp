/*
 * Writes a run's results as a VTK XML series: one unstructured-grid .vtu file per recorded step
 * and a .pvd collection that lists them with their time column. The grid, with the joints as
 * points and the frames, shells and solids as line, triangle or quad, and hexahedron cells, is
 * built once as text and pasted into every step file. Each step advances the joint stream and,
 * alongside it, the section and element force streams when the run recorded them, then appends
 * point and cell arrays in ASCII or as base64 binary.
 */
#include "core/post/VtkExport.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "core/Error.h"
#include "core/model/JointPlaces.h"
#include "core/post/MemberForces.h"
#include "core/post/ResultFiles.h"
#include "core/post/StepStream.h"
#include "core/text/AtomicWrite.h"
#include "core/text/Numbers.h"

namespace kelvo {
namespace {

// The cell type codes VTK defines for these shapes.
enum VtkCellType : int { VtkLine = 3, VtkTriangle = 5, VtkQuad = 9, VtkHexahedron = 12 };

// Kind and Number go out as the ElementKind and ElementNumber cell arrays, tying each cell back to
// its model member.
struct Cell {
    int Type = VtkLine;
    int Kind = 1;  // 1 frame, 2 shell, 3 solid
    std::int32_t Number = 0;
    std::vector<std::int32_t> Joints;
};

// Cells come as all frames, then all shells, then all solids; the cell data arrays follow this
// order, so the per-cell lambdas in ExportVtk read Kind and Number from it. Joint numbers stay
// 1-based here.
std::vector<Cell> ModelCells(const Model& model)
{
    std::vector<Cell> cells;
    for (std::int32_t f = 1; f <= model.FrameCount(); ++f) {
        const Frame& frame = model.Frames[std::size_t(f)];
        cells.push_back({VtkLine, 1, f, {frame.NodeI, frame.NodeJ}});
    }
    for (std::int32_t s = 1; s <= model.ShellCount(); ++s) {
        const Shell& shell = model.Shells[std::size_t(s)];
        if (IsTriangle(shell))
            cells.push_back({VtkTriangle, 2, s, {shell.Node[1], shell.Node[2], shell.Node[3]}});
        else
            cells.push_back(
                {VtkQuad, 2, s, {shell.Node[1], shell.Node[2], shell.Node[3], shell.Node[4]}});
    }
    for (std::int32_t s = 1; s <= model.SolidCount(); ++s) {
        const Solid& solid = model.Solids[std::size_t(s)];
        // Entry 0 of the solid's node array is skipped, as entry 0 of the shell's is.
        cells.push_back({VtkHexahedron, 3, s, {solid.Node.begin() + 1, solid.Node.end()}});
    }
    return cells;
}

void AppendValue(std::string& out, double v)
{
    out += FormatGeneral(v);
}
// Integers print through long long, so a UInt8 cell type prints as a number, not as a character.
template <class Integer>
void AppendValue(std::string& out, Integer v)
{
    out += std::to_string(static_cast<long long>(v));
}

// Standard base64: each three bytes become four digits; a leftover of one byte gives two digits
// and '==', of two bytes three digits and '='. Seven bytes thus give 8 + 4 = 12 characters.
void AppendBase64(std::string& out, const std::vector<unsigned char>& bytes)
{
    static constexpr char kDigits[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const unsigned v = unsigned(bytes[i]) << 16 | unsigned(bytes[i + 1]) << 8 | bytes[i + 2];
        for (int k = 3; k >= 0; --k) out += kDigits[(v >> (6 * k)) & 63];
    }
    const std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        const unsigned v = unsigned(bytes[i]) << 16 | (rest > 1 ? unsigned(bytes[i + 1]) << 8 : 0U);
        out += kDigits[(v >> 18) & 63];
        out += kDigits[(v >> 12) & 63];
        out += rest > 1 ? kDigits[(v >> 6) & 63] : '=';
        out += '=';
    }
}

// The value's bytes at `at`, least significant first, as the files declare.
template <class T>
void PutLittleEndian(std::vector<unsigned char>& bytes, std::size_t at, T value)
{
    std::memcpy(bytes.data() + at, &value, sizeof(T));
    // A big-endian host reverses the copied bytes so the data matches the byte_order the files
    // declare.
    if constexpr (std::endian::native == std::endian::big)
        std::reverse(bytes.begin() + std::ptrdiff_t(at),
                     bytes.begin() + std::ptrdiff_t(at + sizeof(T)));
}

// One DataArray: in ASCII a tuple a line; in binary base64 of the byte
// count (UInt32) followed by the values.
template <class T>
void AppendDataArray(std::string& out, bool binary, const char* type, const char* name,
                     int components, const std::vector<T>& values,
                     const std::vector<std::string_view>& componentNames = {})
{
    out += "        <DataArray type=\"";
    out += type;
    out += "\" Name=\"";
    out += name;
    out += "\" NumberOfComponents=\"" + std::to_string(components) + "\"";
    for (std::size_t c = 0; c < componentNames.size(); ++c)
        out += " ComponentName" + std::to_string(c) + "=\"" + std::string(componentNames[c]) + "\"";
    out += std::string(" format=\"") + (binary ? "binary" : "ascii") + "\">\n          ";
    if (binary) {
        // The header holds the byte count of the values alone: 10 Float64 values give a header of
        // 80 and 84 bytes in all, which is 112 base64 characters.
        std::vector<unsigned char> bytes(sizeof(std::uint32_t) + values.size() * sizeof(T));
        PutLittleEndian(bytes, 0, static_cast<std::uint32_t>(values.size() * sizeof(T)));
        for (std::size_t i = 0; i < values.size(); ++i)
            PutLittleEndian(bytes, sizeof(std::uint32_t) + i * sizeof(T), values[i]);
        AppendBase64(out, bytes);
    } else {
        for (std::size_t i = 0; i < values.size(); ++i) {
            AppendValue(out, values[i]);
            // A line break after each full tuple: with 3 components, after the 3rd, 6th and so on;
            // components must be at least 1.
            out += (i + 1) % std::size_t(components) == 0 ? "\n          " : " ";
        }
    }
    out += "\n        </DataArray>\n";
}

// A Float64 array of `count` tuples from `tuple(i)` (a std::array: its size
// is the number of components).
template <class Tuple>
void AppendArray(std::string& out, bool binary, const char* name, std::size_t count,
                 const Tuple& tuple, const std::vector<std::string_view>& componentNames = {})
{
    // The component count comes at compile time from the array type the lambda returns; tuples are
    // flattened one after another.
    constexpr int components = int(std::tuple_size_v<std::invoke_result_t<Tuple, std::size_t>>);
    std::vector<double> values;
    values.reserve(std::size_t(components) * count);
    for (std::size_t i = 0; i < count; ++i)
        for (const double v : tuple(i)) values.push_back(v);
    AppendDataArray(out, binary, "Float64", name, components, values, componentNames);
}

// A file name inside an attribute of the collection.
std::string XmlAttribute(const std::string& text)
{
    // Escapes the characters that would end or break a double-quoted attribute; an apostrophe can
    // stay as it is.
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

std::string StepFileName(const std::string& stem, std::int64_t step, int width)
{
    std::string n = std::to_string(step);
    // Zero-padded so the names sort in step order: stem run, step 7 and width 3 give run_007.vtu.
    if (int(n.size()) < width) n.insert(0, std::size_t(width - int(n.size())), '0');
    return stem + "_" + n + ".vtu";
}

}  // namespace

VtkExportSummary ExportVtk(const std::string& folder, const Model& model, const Settings& settings,
                           const std::string& pvdPath, bool binary)
{
    const std::filesystem::path pvd(pvdPath);
    const std::filesystem::path dir = pvd.parent_path();
    // create_directories reports no error for a folder that already exists.
    if (!dir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        if (ec) throw Error("cannot make the folder " + dir.string() + ": " + ec.message());
    }
    const std::string stem = pvd.stem().string();
    const std::int64_t steps = CountRecordedSteps(folder);
    // At least three digits, more when the step count needs them: 12000 steps give a width of 5.
    const int width = std::max<int>(3, int(std::to_string(steps).size()));

    const JointPlaces places(model);
    const std::int32_t n = model.JointCount();
    const std::vector<Cell> cells = ModelCells(model);

    // The grid, the same at every step.
    std::string grid;
    grid += "      <Points>\n";
    // Point i is joint i + 1, at its place from JointPlaces.
    AppendArray(grid, binary, "Points", std::size_t(n), [&](std::size_t i) {
        const Joint& at = places.Place(model, std::int32_t(i) + 1);
        return std::array<double, 3>{at.X, at.Y, at.Z};
    });
    grid += "      </Points>\n      <Cells>\n";
    std::vector<std::int64_t> connectivity, offsets;
    std::vector<std::uint8_t> types;
    std::vector<std::int32_t> kinds, numbers;
    for (const Cell& c : cells) {
        // Connectivity is 0-based to match the point order; offsets hold each cell's end, so a
        // frame then a quad give 2 and 6.
        for (const std::int32_t j : c.Joints) connectivity.push_back(j - 1);
        offsets.push_back(std::int64_t(connectivity.size()));
        types.push_back(std::uint8_t(c.Type));
        kinds.push_back(c.Kind);
        numbers.push_back(c.Number);
    }
    AppendDataArray(grid, binary, "Int64", "connectivity", 1, connectivity);
    AppendDataArray(grid, binary, "Int64", "offsets", 1, offsets);
    AppendDataArray(grid, binary, "UInt8", "types", 1, types);
    grid += "      </Cells>\n";
    // The cell ids do not change between steps and are built once beside the grid.
    std::string cellIds;
    AppendDataArray(cellIds, binary, "Int32", "ElementKind", 1, kinds);
    AppendDataArray(cellIds, binary, "Int32", "ElementNumber", 1, numbers);

    VtkExportSummary summary;
    summary.Points = n;
    summary.Cells = static_cast<std::int32_t>(cells.size());
    std::string collection =
        "<?xml version=\"1.0\"?>\n"
        "<VTKFile type=\"Collection\" version=\"0.1\" byte_order=\"LittleEndian\">\n"
        "  <Collection>\n";
    JointStepStream stream(folder, model);
    Results results;
    // Section streams are opened only when the settings record section deformation and the model
    // has frames; the force stream only when FrameForcesRecorded finds its files.
    const bool withSections = settings.RecSecDeform && model.FrameCount() > 0;
    std::optional<SectionStepStream> sectionStream;
    if (withSections) sectionStream.emplace(folder, model, settings);
    std::array<std::vector<SectionDeformationPair>, 3> sections;
    std::optional<FrameForceStepStream> forceStream;
    if (FrameForcesRecorded(folder, model)) forceStream.emplace(folder, model, settings);
    FrameForceResults forces;
    std::vector<std::string_view> forceNames;
    for (int c = 1; c <= kForceComponentCount; ++c)
        forceNames.push_back(NameOf(static_cast<ForceComponent>(c)));
    // The joint stream sets the steps; the section and force streams must yield a line for each,
    // else the export stops with an error.
    while (stream.Next(results)) {
        const std::int64_t step = stream.Step();
        // A section stream without files always returns false, so in that case false means zeros
        // rather than a short file.
        if (withSections && !sectionStream->Next(sections)) {
            if (sectionStream->HasFiles())
                throw Error("the section files end before " + JointResultFile(0));
            // Elastic members only: no section file, every value zero.
            for (auto& c : sections) c.assign(std::size_t(model.FrameCount()) + 1, {});
        }
        if (forceStream && !forceStream->Next(forces))
            throw Error("the element force files end before " + JointResultFile(0));
        // Dense per-joint arrays, indexed by joint number, zero for a joint without a reaction or
        // when none were loaded.
        std::array<std::vector<double>, 6> reaction;
        for (auto& r : reaction) r.assign(std::size_t(n) + 1, 0.0);
        for (const JointReaction& r : results.Reactions)
            for (std::size_t d = 0; d < 6; ++d) reaction[d][std::size_t(r.Joint)] = r.Values[d];

        std::string text =
            "<?xml version=\"1.0\"?>\n"
            "<VTKFile type=\"UnstructuredGrid\" version=\"0.1\" byte_order=\"LittleEndian\">\n"
            "  <UnstructuredGrid>\n"
            "    <Piece NumberOfPoints=\"" +
            std::to_string(n) + "\" NumberOfCells=\"" + std::to_string(cells.size()) + "\">\n";
        text += grid;
        text += "      <PointData Vectors=\"Displacement\">\n";
        AppendArray(text, binary, "Displacement", std::size_t(n), [&](std::size_t i) {
            const Displacement d = results.JointDisplacement(std::int32_t(i) + 1);
            return std::array<double, 3>{d.X, d.Y, d.Z};
        });
        // Rotation and reaction arrays appear only when their files were found as the stream
        // opened, so every step file holds the same arrays.
        if (stream.HasRotations())
            AppendArray(text, binary, "Rotation", std::size_t(n), [&](std::size_t i) {
                const Displacement d = results.JointRotation(std::int32_t(i) + 1);
                return std::array<double, 3>{d.X, d.Y, d.Z};
            });
        if (stream.HasReactions()) {
            AppendArray(text, binary, "ReactionForce", std::size_t(n), [&](std::size_t i) {
                return std::array<double, 3>{reaction[0][i + 1], reaction[1][i + 1],
                                             reaction[2][i + 1]};
            });
            // Joints of bricks take no moments.
            if (NodeDofs(model) == 6)
                AppendArray(text, binary, "ReactionMoment", std::size_t(n), [&](std::size_t i) {
                    return std::array<double, 3>{reaction[3][i + 1], reaction[4][i + 1],
                                                 reaction[5][i + 1]};
                });
        }
        text += "      </PointData>\n      <CellData>\n";
        text += cellIds;
        // Shells and solids share these cell arrays and get zeros; a frame's three values are
        // axial strain and the two curvatures at that end.
        if (withSections)
            for (const bool first : {true, false})
                AppendArray(text, binary, first ? "SectionDeformationI" : "SectionDeformationJ",
                            cells.size(), [&](std::size_t i) {
                                std::array<double, 3> v{};
                                if (cells[i].Kind != 1) return v;
                                for (std::size_t c = 0; c < 3; ++c) {
                                    const SectionDeformationPair p =
                                        sections[c][std::size_t(cells[i].Number)];
                                    v[c] = first ? p.I : p.J;
                                }
                                return v;
                            });
        if (forceStream)
            for (const bool first : {true, false})
                AppendArray(
                    text, binary, first ? "ForceI" : "ForceJ", cells.size(),
                    [&](std::size_t i) {
                        std::array<double, kForceComponentCount> v{};
                        const std::int32_t f = cells[i].Number;
                        // Cells that are not frames, and frames that recorded no forces, get
                        // zeros.
                        if (cells[i].Kind != 1 || !At(forces.Recorded, f)) return v;
                        // The diagram's values at the ends: I, and J
                        // before a load that stands on it.
                        return ForcesAt(MemberForcesOf(forces, f), first ? 0.0 : 1.0, first);
                    },
                    forceNames);
        text += "      </CellData>\n    </Piece>\n  </UnstructuredGrid>\n</VTKFile>\n";
        // Each step file is written as soon as it is built; if a later step throws, the files
        // already written stay and no collection is written.
        const std::string name = StepFileName(stem, step, width);
        const std::string path = (dir / name).string();
        WriteFileAtomically(path, text);
        summary.Files.push_back(path);
        // The timestep is the time column of the joint files, the load factor in a static
        // analysis.
        collection += "    <DataSet timestep=\"" + FormatGeneral(stream.Time()) +
                      "\" group=\"\" part=\"0\" file=\"" + XmlAttribute(name) + "\"/>\n";
    }
    collection += "  </Collection>\n</VTKFile>\n";
    WriteFileAtomically(pvdPath, collection);
    summary.Files.push_back(pvdPath);
    // Steps is the last step read, 0 when the joint files hold no lines or the model has no
    // joints; the collection is then written with no data sets.
    summary.Steps = stream.Step();
    return summary;
}

}  // namespace kelvo
