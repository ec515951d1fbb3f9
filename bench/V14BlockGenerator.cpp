/*
 * Builds the whole text in one string, table after table, with each table opened by table() and
 * ended by close(). The label lambda numbers the lattice joints with i fastest, then j, then k.
 * The connectivity, coordinate, load and restraint tables all use it, so every joint a solid, load
 * or restraint names has a coordinate row. The solid count left by the connectivity loop also
 * bounds the property assignments.
 */
#include "V14BlockGenerator.h"

#include "core/text/Numbers.h"

namespace kelvo {

std::string GenerateV14Block(int nx, int ny, int nz)
{
    // px, py and pz count joint planes, one more than the solids along each axis. long long keeps
    // the label and size arithmetic out of int range.
    const long long px = nx + 1, py = ny + 1, pz = nz + 1;
    const auto label = [&](long long i, long long j, long long k) {
        // For example, nx = ny = 2 gives px = py = 3, so joint (1, 2, 1) is 10 + (1·3 + 2)·3 + 1 =
        // 26.
        return 10 + (k * py + j) * px + i;
    };
    std::string out;
    // The per-row figures only size the first allocation; text beyond them still grows the string.
    out.reserve(static_cast<std::size_t>(px * py * pz * 110 + 1LL * nx * ny * nz * 140));
    const auto end = [&] { out += "\r\n"; };
    const auto table = [&](const char* name) {
        out += "TABLE:  \"";
        out += name;
        out += '"';
        end();
    };
    const auto close = [&] {
        out += ' ';
        end();
    };
    out += "File C:\\Models\\block.$2k was saved on m/d/yy at h:mm:ss";
    end();
    close();

    table("CONNECTIVITY - SOLID");
    long long solid = 0;
    for (long long k = 0; k < nz; ++k)
        for (long long j = 0; j < ny; ++j)
            for (long long i = 0; i < nx; ++i) {
                out += "   Solid=";
                AppendInt(out, ++solid);
                // The bottom face at k comes first, with i varying before j, then the top face at
                // k + 1 in the same order.
                const long long corners[] = {
                    label(i, j, k),         label(i + 1, j, k),         label(i, j + 1, k),
                    label(i + 1, j + 1, k), label(i, j, k + 1),         label(i + 1, j, k + 1),
                    label(i, j + 1, k + 1), label(i + 1, j + 1, k + 1),
                };
                for (int n = 0; n < 8; ++n) {
                    out += "   Joint";
                    AppendInt(out, n + 1);
                    out += '=';
                    AppendInt(out, corners[n]);
                }
                end();
            }
    close();

    table("JOINT COORDINATES");
    for (long long k = 0; k < pz; ++k)
        for (long long j = 0; j < py; ++j)
            for (long long i = 0; i < px; ++i) {
                out += "   Joint=";
                AppendInt(out, label(i, j, k));
                out += "   CoordSys=GLOBAL   CoordType=Cartesian   XorR=";
                AppendInt(out, 1000 * i);
                out += "   Y=";
                AppendInt(out, 1000 * j);
                out += "   Z=";
                AppendInt(out, 1000 * k);
                out += "   SpecialJt=No";
                end();
            }
    close();

    table("JOINT LOADS - FORCE");
    const auto load = [&](long long joint, const char* pattern, const char* values) {
        out += "   Joint=";
        AppendInt(out, joint);
        out += "   LoadPat=";
        out += pattern;
        out += "   CoordSys=GLOBAL   ";
        out += values;
        out += "   M1=0   M2=0   M3=0 _";
        end();
        out += "        GUID=1e0c3744-dc22-4d2c-a7f7-";
        // The GUID tail is a fixed offset plus the joint label.
        AppendInt(out, 100000000000 + joint);
        end();
    };
    for (long long j = 0; j < py; ++j)
        for (long long i = 0; i < px; ++i)
            load(label(i, j, nz), "\"DEAD LOAD\"", "F1=0   F2=0   F3=-10000");
    // WIND starts at k = 1, skipping the base plane that the restraint table fixes. Top joints at
    // i = 0 get both patterns.
    for (long long k = 1; k < pz; ++k)
        for (long long j = 0; j < py; ++j) load(label(0, j, k), "WIND", "F1=2500   F2=0   F3=0");
    close();

    table("JOINT RESTRAINT ASSIGNMENTS");
    for (long long j = 0; j < py; ++j)
        for (long long i = 0; i < px; ++i) {
            out += "   Joint=";
            AppendInt(out, label(i, j, 0));
            out += "   U1=Yes   U2=Yes   U3=Yes   R1=No   R2=No   R3=No";
            end();
        }
    close();

    table("MATERIAL PROPERTIES 02 - BASIC MECHANICAL PROPERTIES");
    out +=
        "   Material=CONC   UnitWeight=2.4E-05   UnitMass=2.4E-09   E1=30000   G12=12500   "
        "U12=0.2   A1=1E-05";
    end();
    close();

    table("PROGRAM CONTROL");
    out += "   ProgramName=SAP2000   Version=14.0.0   CurrUnits=\"N, mm, C\"";
    end();
    close();

    table("SOLID PROPERTY ASSIGNMENTS");
    // Runs from 1 to the count left by the connectivity loop, giving one row per solid.
    for (long long s = 1; s <= solid; ++s) {
        out += "   Solid=";
        AppendInt(out, s);
        out += "   SolidProp=SOLID1";
        end();
    }
    close();

    table("SOLID PROPERTY DEFINITIONS");
    out +=
        "   SolidProp=SOLID1   Material=CONC   MatAngleA=0   MatAngleB=0   MatAngleC=0   "
        "InComp=Yes   Color=Yellow   GUID=93892316-335b-4e26-88a9-5baa536b0d5b";
    end();
    close();
    out += "END TABLE DATA";
    end();
    return out;
}

}  // namespace kelvo
