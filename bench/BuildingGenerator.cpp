/*
 * Builds the text of a synthetic building in two formats from one shared numbering. Grid turns
 * (level, i, j) into 1-based joint numbers and walks the frames and shells in a fixed order.
 * GenerateBuilding and GenerateTableBuilding both run the same walks, so a given joint, frame or
 * shell has the same number in both files. Writer appends strings and integers to one string held
 * by reference, and every line ends in CRLF.
 */
#include "BuildingGenerator.h"

#include "core/text/Numbers.h"

namespace kelvo {
namespace {

struct Writer {
    std::string& out;
    Writer& operator<<(const char* s)
    {
        out += s;
        return *this;
    }
    // Ints such as storeys convert to long long, so every number goes through AppendInt.
    Writer& operator<<(long long v)
    {
        AppendInt(out, v);
        return *this;
    }
};

// The building's one numbering of its joints, frames and floor shells, which
// both formats write: joints level by level, row by row along X; frames the
// columns, then the beams of each floor along X and along Y; one shell a bay.
struct Grid {
    // Nx and Ny count joints along each axis, one more than the bays. With 18 x 18 bays they are
    // 19 and 19, so PerLevel is 361.
    long long Storeys, Nx, Ny, PerLevel;

    Grid(int storeys, int baysX, int baysY)
        : Storeys(storeys), Nx(baysX + 1), Ny(baysY + 1), PerLevel(Nx * Ny)
    {
    }
    long long Joint(long long level, long long i, long long j) const
    {
        // With Nx = 19, Joint(0, 0, 0) is 1, Joint(0, 18, 18) is 361, and Joint(1, 0, 0) is 362:
        // each level starts PerLevel numbers after the last.
        return level * PerLevel + j * Nx + i + 1;
    }
    // All Storeys * PerLevel columns come first, so the first beam is the next frame. For 10
    // storeys of 18 x 18 bays that is 3,611.
    long long FirstBeam() const { return Storeys * PerLevel + 1; }
    // Each storey adds PerLevel columns, Ny * (Nx - 1) beams along X and Nx * (Ny - 1) beams along
    // Y. For 10 storeys of 18 x 18 bays that is 10 * (361 + 342 + 342) = 10,450.
    long long LastFrame() const { return Storeys * (PerLevel + Ny * (Nx - 1) + Nx * (Ny - 1)); }

    // f(joint, x, y, z) in mm, bays of 6 x 5 m, storeys of 3.5 m.
    template <class F>
    void EachJoint(F&& f) const
    {
        // Levels run from 0 (the ground) to Storeys, so there are Storeys + 1 levels of joints.
        for (long long l = 0; l <= Storeys; ++l)
            for (long long j = 0; j < Ny; ++j)
                for (long long i = 0; i < Nx; ++i) f(Joint(l, i, j), i * 6000, j * 5000, l * 3500);
    }
    // f(frame, jointI, jointJ); the columns are the frames before FirstBeam().
    template <class F>
    void EachFrame(F&& f) const
    {
        long long frame = 0;
        // A column joins joint k of level l to the joint at the same grid position one level up,
        // which is exactly PerLevel numbers higher.
        for (long long l = 0; l < Storeys; ++l)
            for (long long k = 1; k <= PerLevel; ++k)
                f(++frame, l * PerLevel + k, (l + 1) * PerLevel + k);
        // Beams start at level 1, so the ground joints carry only columns.
        for (long long l = 1; l <= Storeys; ++l) {
            for (long long j = 0; j < Ny; ++j)
                for (long long i = 0; i + 1 < Nx; ++i)
                    f(++frame, Joint(l, i, j), Joint(l, i + 1, j));
            for (long long i = 0; i < Nx; ++i)
                for (long long j = 0; j + 1 < Ny; ++j)
                    f(++frame, Joint(l, i, j), Joint(l, i, j + 1));
        }
    }
    // f(shell, corners (i, j), (i + 1, j), (i, j + 1), (i + 1, j + 1)).
    template <class F>
    void EachShell(F&& f) const
    {
        long long shell = 0;
        // Shells start at level 1 as well: each floor above the ground gets one shell per bay,
        // which gives 10 * 18 * 18 = 3,240 for the benchmark building.
        for (long long l = 1; l <= Storeys; ++l)
            for (long long j = 0; j + 1 < Ny; ++j)
                for (long long i = 0; i + 1 < Nx; ++i)
                    f(++shell, Joint(l, i, j), Joint(l, i + 1, j), Joint(l, i, j + 1),
                      Joint(l, i + 1, j + 1));
    }
};

}  // namespace

std::string GenerateBuilding(int storeys, int baysX, int baysY)
{
    const Grid grid(storeys, baysX, baysY);
    const long long perLevel = grid.PerLevel;

    std::string text;
    // The capacity guesses about 330 bytes per joint, so that appending rarely has to reallocate.
    text.reserve(static_cast<std::size_t>(perLevel * (storeys + 1) * 330));
    Writer w{text};
    w << "Synthetic building " << storeys << " x " << baysX << " x " << baysY << "\r\n\r\n";
    w << "SYSTEM\r\n  DOF=UX,UY,UZ,RX,RY,RZ  LENGTH=MM  FORCE=N  PAGE=SECTIONS\r\n\r\n";

    w << "JOINT\r\n";
    grid.EachJoint([&](long long k, long long x, long long y, long long z) {
        w << "  " << k << "  X=" << x << "  Y=" << y << "  Z=" << z << "\r\n";
    });

    w << "\r\nRESTRAINT\r\n";
    // Joints 1 to perLevel are the ground level, and all six of their freedoms are fixed.
    for (long long k = 1; k <= perLevel; ++k) w << "  ADD=" << k << "  DOF=U1,U2,U3,R1,R2,R3\r\n";

    w << "\r\nCONSTRAINT\r\n";
    for (long long l = 1; l <= storeys; ++l) {
        w << "  NAME=" << l << "  TYPE=DIAPHRAGM  AXIS=Z\r\n";
        // Diaphragm l takes every joint of level l, numbered l * perLevel + 1 to (l + 1) *
        // perLevel.
        for (long long k = 1; k <= perLevel; ++k) w << "    ADD=" << l * perLevel + k << "\r\n";
    }

    w << "\r\nMASS\r\n";
    // Every joint above the ground level gets a mass, and the fixed base joints get none.
    for (long long k = perLevel + 1; k <= perLevel * (storeys + 1); ++k)
        w << "  ADD=" << k << "  U1=12.5  U2=12.5  U3=0\r\n";

    w << "\r\nMATERIAL\r\n"
      << "  NAME=CONC  IDES=C  M=2.4E-09  W=2.4E-05\r\n"
      << "    T=0  E=25000  U=0.2  A=0.00001  FC=30\r\n";

    w << "\r\nFRAME SECTION\r\n"
      << "  NAME=NC60X60  MAT=CONC  SH=R  T=600,600\r\n"
      << "  NAME=DB30X60  MAT=CONC  SH=R  T=600,300\r\n";

    w << "\r\nSHELL SECTION\r\n  NAME=SLAB  MAT=CONC  TYPE=\"Shell\"  TH=200\r\n";

    w << "\r\nFRAME\r\n";
    grid.EachFrame([&](long long f, long long i, long long j) {
        // Frames numbered below FirstBeam() are columns with 2 segments; the rest are beams with 4
        // segments.
        w << "  " << f << "  J=" << i << "," << j
          << (f < grid.FirstBeam() ? "  SEC=NC60X60  NSEG=2" : "  SEC=DB30X60  NSEG=4")
          << "  ANG=0\r\n";
    });

    w << "\r\nSHELL\r\n";
    grid.EachShell([&](long long k, long long a, long long b, long long c, long long d) {
        w << "  " << k << "  J=" << a << "," << b << "," << c << "," << d << "  SEC=SLAB\r\n";
    });

    w << "\r\nLOAD\r\n  NAME=DEAD  SW=1\r\n    TYPE=DISTRIBUTED  SPAN\r\n";
    // The DEAD case loads only the beams, running from FirstBeam() to LastFrame().
    for (long long f = grid.FirstBeam(); f <= grid.LastFrame(); ++f)
        w << "      ADD=" << f << "  RD=0,1  UZ=-25,-25\r\n";
    w << "  NAME=LIVE  SW=0\r\n    TYPE=FORCE\r\n";
    // The LIVE case puts a force on the roof joints only, the top level of joints.
    for (long long k = storeys * perLevel + 1; k <= (storeys + 1) * perLevel; ++k)
        w << "      ADD=" << k << "  UZ=-5000\r\n";
    w << "\r\nEND\r\n";
    return text;
}

std::string GenerateTableBuilding(int storeys, int baysX, int baysY)
{
    const Grid grid(storeys, baysX, baysY);
    const long long perLevel = grid.PerLevel;
    std::string text;
    // Table rows are longer than the other format's lines, hence the larger guess of about 700
    // bytes per joint.
    text.reserve(static_cast<std::size_t>(perLevel * (storeys + 1) * 700));
    Writer w{text};
    const auto table = [&](const char* name) { w << "TABLE:  \"" << name << "\"\r\n"; };
    // Each table ends with a line that holds a single space.
    const char* end = " \r\n";
    w << "File building.$2k was saved on m/d/yy at h:mm:ss\r\n \r\n";
    table("PROGRAM CONTROL");
    w << "   ProgramName=Generated   Version=1   CurrUnits=\"N, mm, C\"\r\n" << end;

    table("JOINT COORDINATES");
    grid.EachJoint([&](long long k, long long x, long long y, long long z) {
        w << "   Joint=" << k << "   CoordSys=GLOBAL   CoordType=Cartesian   XorR=" << x
          << "   Y=" << y << "   Z=" << z << "   SpecialJt=No\r\n";
    });
    w << end;

    table("JOINT RESTRAINT ASSIGNMENTS");
    for (long long k = 1; k <= perLevel; ++k)
        w << "   Joint=" << k << "   U1=Yes   U2=Yes   U3=Yes   R1=Yes   R2=Yes   R3=Yes\r\n";
    w << end;

    table("CONSTRAINT DEFINITIONS - DIAPHRAGM");
    for (long long l = 1; l <= storeys; ++l)
        w << "   Name=D" << l << "   CoordSys=GLOBAL   Axis=Z   MultiLevel=No\r\n";
    w << end;
    table("JOINT CONSTRAINT ASSIGNMENTS");
    for (long long l = 1; l <= storeys; ++l)
        for (long long k = 1; k <= perLevel; ++k)
            w << "   Joint=" << l * perLevel + k << "   Constraint=D" << l
              << "   Type=Diaphragm\r\n";
    w << end;

    table("JOINT ADDED MASS ASSIGNMENTS");
    for (long long k = perLevel + 1; k <= perLevel * (storeys + 1); ++k)
        w << "   Joint=" << k
          << "   CoordSys=GLOBAL   Mass1=12.5   Mass2=12.5   Mass3=0   MMI1=0   MMI2=0   "
             "MMI3=0\r\n";
    w << end;

    table("MATERIAL PROPERTIES 01 - GENERAL");
    w << "   Material=CONC   Type=Concrete   SymType=Isotropic   TempDepend=No\r\n" << end;
    table("MATERIAL PROPERTIES 02 - BASIC MECHANICAL PROPERTIES");
    w << "   Material=CONC   UnitWeight=2.4E-05   UnitMass=2.4E-09   E1=25000   U12=0.2   "
         "A1=0.00001\r\n"
      << end;
    table("MATERIAL PROPERTIES 03B - CONCRETE DATA");
    w << "   Material=CONC   Fc=30\r\n" << end;

    table("FRAME SECTION PROPERTIES 01 - GENERAL");
    w << "   SectionName=NC60X60   Material=CONC   Shape=Rectangular   t3=600   t2=600\r\n"
      << "   SectionName=DB30X60   Material=CONC   Shape=Rectangular   t3=600   t2=300\r\n"
      << end;
    table("AREA SECTION PROPERTIES");
    w << "   Section=SLAB   Material=CONC   AreaType=Shell   Type=Shell-Thin   Thickness=200   "
         "BendThick=200\r\n"
      << end;

    // The connectivity and the section assignments in one walk.
    std::string sections;
    // The section rows are collected in a second string during the same walk, then appended after
    // the connectivity table, so the frames are walked only once.
    Writer s{sections};
    table("CONNECTIVITY - FRAME");
    grid.EachFrame([&](long long f, long long i, long long j) {
        w << "   Frame=" << f << "   JointI=" << i << "   JointJ=" << j << "   IsCurved=No\r\n";
        s << "   Frame=" << f
          << "   AutoSelect=N.A.   AnalSect=" << (f < grid.FirstBeam() ? "NC60X60" : "DB30X60")
          << "\r\n";
    });
    w << end;
    table("FRAME SECTION ASSIGNMENTS");
    // Appending to text directly gives the same result as going through w, since w writes into
    // text.
    text += sections;
    w << end;

    // The cleared buffer keeps its capacity and is reused for the area sections.
    sections.clear();
    table("CONNECTIVITY - AREA");
    // Round the bay: the table lists the corners in order.
    grid.EachShell([&](long long k, long long a, long long b, long long c, long long d) {
        // The corners go out in the order a, b, d, c. With Nx = 19, the first bay of level 1 has a
        // = 362, b = 363, c = 381 and d = 382, and it is written as 362, 363, 382, 381.
        w << "   Area=" << k << "   NumJoints=4   Joint1=" << a << "   Joint2=" << b
          << "   Joint3=" << d << "   Joint4=" << c << "\r\n";
        s << "   Area=" << k << "   Section=SLAB   MatProp=Default\r\n";
    });
    w << end;
    table("AREA SECTION ASSIGNMENTS");
    text += sections;
    w << end;

    table("LOAD PATTERN DEFINITIONS");
    w << "   LoadPat=DEAD   DesignType=Dead   SelfWtMult=1\r\n"
      << "   LoadPat=LIVE   DesignType=Live   SelfWtMult=0\r\n"
      << end;
    table("FRAME LOADS - DISTRIBUTED");
    for (long long f = grid.FirstBeam(); f <= grid.LastFrame(); ++f)
        w << "   Frame=" << f
          << "   LoadPat=DEAD   CoordSys=GLOBAL   Type=Force   Dir=Gravity   DistType=RelDist   "
             "RelDistA=0   RelDistB=1   FOverLA=25   FOverLB=25\r\n";
    w << end;
    table("JOINT LOADS - FORCE");
    for (long long k = storeys * perLevel + 1; k <= (storeys + 1) * perLevel; ++k)
        w << "   Joint=" << k
          << "   LoadPat=LIVE   CoordSys=GLOBAL   F1=0   F2=0   F3=-5000   M1=0   M2=0   M3=0\r\n";
    w << end << "END TABLE DATA\r\n";
    return text;
}

}  // namespace kelvo
