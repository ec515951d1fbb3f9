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
    Writer& operator<<(long long v)
    {
        AppendInt(out, v);
        return *this;
    }
};

}  // namespace

std::string GenerateBuilding(int storeys, int baysX, int baysY)
{
    const long long nx = baysX + 1;
    const long long ny = baysY + 1;
    const long long perLevel = nx * ny;
    auto joint = [&](long long level, long long i, long long j) {
        return level * perLevel + j * nx + i + 1;
    };

    std::string text;
    text.reserve(static_cast<std::size_t>(perLevel * (storeys + 1) * 330));
    Writer w{text};
    w << "Synthetic building " << storeys << " x " << baysX << " x " << baysY << "\r\n\r\n";
    w << "SYSTEM\r\n  DOF=UX,UY,UZ,RX,RY,RZ  LENGTH=MM  FORCE=N  PAGE=SECTIONS\r\n\r\n";

    w << "JOINT\r\n";
    for (long long l = 0; l <= storeys; ++l)
        for (long long j = 0; j < ny; ++j)
            for (long long i = 0; i < nx; ++i)
                w << "  " << joint(l, i, j) << "  X=" << i * 6000 << "  Y=" << j * 5000
                  << "  Z=" << l * 3500 << "\r\n";

    w << "\r\nRESTRAINT\r\n";
    for (long long k = 1; k <= perLevel; ++k) w << "  ADD=" << k << "  DOF=U1,U2,U3,R1,R2,R3\r\n";

    w << "\r\nCONSTRAINT\r\n";
    for (long long l = 1; l <= storeys; ++l) {
        w << "  NAME=" << l << "  TYPE=DIAPHRAGM  AXIS=Z\r\n";
        for (long long k = 1; k <= perLevel; ++k) w << "    ADD=" << l * perLevel + k << "\r\n";
    }

    w << "\r\nMASS\r\n";
    for (long long k = perLevel + 1; k <= perLevel * (storeys + 1); ++k)
        w << "  ADD=" << k << "  U1=12.5  U2=12.5  U3=0\r\n";

    w << "\r\nMATERIAL\r\n"
      << "  NAME=CONC  IDES=C  M=2.4E-09  W=2.4E-05\r\n"
      << "    T=0  E=25000  U=0.2  A=0.00001  FC=30\r\n";

    w << "\r\nFRAME SECTION\r\n"
      << "  NAME=NC60X60  MAT=CONC  SH=R  T=600,600\r\n"
      << "  NAME=DB30X60  MAT=CONC  SH=R  T=600,300\r\n";

    w << "\r\nSHELL SECTION\r\n  NAME=SLAB  MAT=CONC  TYPE=\"Shell\"  TH=200\r\n";

    long long frame = 0;
    w << "\r\nFRAME\r\n";
    for (long long l = 0; l < storeys; ++l)
        for (long long k = 1; k <= perLevel; ++k)
            w << "  " << ++frame << "  J=" << l * perLevel + k << "," << (l + 1) * perLevel + k
              << "  SEC=NC60X60  NSEG=2  ANG=0\r\n";
    const long long firstBeam = frame + 1;
    for (long long l = 1; l <= storeys; ++l) {
        for (long long j = 0; j < ny; ++j)
            for (long long i = 0; i + 1 < nx; ++i)
                w << "  " << ++frame << "  J=" << joint(l, i, j) << "," << joint(l, i + 1, j)
                  << "  SEC=DB30X60  NSEG=4  ANG=0\r\n";
        for (long long i = 0; i < nx; ++i)
            for (long long j = 0; j + 1 < ny; ++j)
                w << "  " << ++frame << "  J=" << joint(l, i, j) << "," << joint(l, i, j + 1)
                  << "  SEC=DB30X60  NSEG=4  ANG=0\r\n";
    }

    long long shell = 0;
    w << "\r\nSHELL\r\n";
    for (long long l = 1; l <= storeys; ++l)
        for (long long j = 0; j + 1 < ny; ++j)
            for (long long i = 0; i + 1 < nx; ++i)
                w << "  " << ++shell << "  J=" << joint(l, i, j) << "," << joint(l, i + 1, j) << ","
                  << joint(l, i, j + 1) << "," << joint(l, i + 1, j + 1) << "  SEC=SLAB\r\n";

    w << "\r\nLOAD\r\n  NAME=DEAD  SW=1\r\n    TYPE=DISTRIBUTED  SPAN\r\n";
    for (long long f = firstBeam; f <= frame; ++f)
        w << "      ADD=" << f << "  RD=0,1  UZ=-25,-25\r\n";
    w << "  NAME=LIVE  SW=0\r\n    TYPE=FORCE\r\n";
    for (long long k = storeys * perLevel + 1; k <= (storeys + 1) * perLevel; ++k)
        w << "      ADD=" << k << "  UZ=-5000\r\n";
    w << "\r\nEND\r\n";
    return text;
}

std::string GenerateTableBuilding(int storeys, int baysX, int baysY)
{
    const long long nx = baysX + 1;
    const long long ny = baysY + 1;
    const long long perLevel = nx * ny;
    auto joint = [&](long long level, long long i, long long j) {
        return level * perLevel + j * nx + i + 1;
    };
    std::string text;
    text.reserve(static_cast<std::size_t>(perLevel * (storeys + 1) * 700));
    Writer w{text};
    const auto table = [&](const char* name) { w << "TABLE:  \"" << name << "\"\r\n"; };
    const char* end = " \r\n";
    w << "File building.$2k was saved on m/d/yy at h:mm:ss\r\n \r\n";
    table("PROGRAM CONTROL");
    w << "   ProgramName=Generated   Version=1   CurrUnits=\"N, mm, C\"\r\n" << end;

    table("JOINT COORDINATES");
    for (long long l = 0; l <= storeys; ++l)
        for (long long j = 0; j < ny; ++j)
            for (long long i = 0; i < nx; ++i)
                w << "   Joint=" << joint(l, i, j)
                  << "   CoordSys=GLOBAL   CoordType=Cartesian   XorR=" << i * 6000
                  << "   Y=" << j * 5000 << "   Z=" << l * 3500 << "   SpecialJt=No\r\n";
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

    // The frames as the version-6 building numbers them: columns, then the
    // beams of each floor along X and along Y.
    std::string sections;
    Writer s{sections};
    long long frame = 0;
    table("CONNECTIVITY - FRAME");
    for (long long l = 0; l < storeys; ++l)
        for (long long k = 1; k <= perLevel; ++k) {
            w << "   Frame=" << ++frame << "   JointI=" << l * perLevel + k
              << "   JointJ=" << (l + 1) * perLevel + k << "   IsCurved=No\r\n";
            s << "   Frame=" << frame << "   AutoSelect=N.A.   AnalSect=NC60X60\r\n";
        }
    const long long firstBeam = frame + 1;
    for (long long l = 1; l <= storeys; ++l) {
        for (long long j = 0; j < ny; ++j)
            for (long long i = 0; i + 1 < nx; ++i) {
                w << "   Frame=" << ++frame << "   JointI=" << joint(l, i, j)
                  << "   JointJ=" << joint(l, i + 1, j) << "   IsCurved=No\r\n";
                s << "   Frame=" << frame << "   AutoSelect=N.A.   AnalSect=DB30X60\r\n";
            }
        for (long long i = 0; i < nx; ++i)
            for (long long j = 0; j + 1 < ny; ++j) {
                w << "   Frame=" << ++frame << "   JointI=" << joint(l, i, j)
                  << "   JointJ=" << joint(l, i, j + 1) << "   IsCurved=No\r\n";
                s << "   Frame=" << frame << "   AutoSelect=N.A.   AnalSect=DB30X60\r\n";
            }
    }
    w << end;
    table("FRAME SECTION ASSIGNMENTS");
    text += sections;
    w << end;

    sections.clear();
    long long area = 0;
    table("CONNECTIVITY - AREA");
    for (long long l = 1; l <= storeys; ++l)
        for (long long j = 0; j + 1 < ny; ++j)
            for (long long i = 0; i + 1 < nx; ++i) {
                w << "   Area=" << ++area << "   NumJoints=4   Joint1=" << joint(l, i, j)
                  << "   Joint2=" << joint(l, i + 1, j) << "   Joint3=" << joint(l, i + 1, j + 1)
                  << "   Joint4=" << joint(l, i, j + 1) << "\r\n";
                s << "   Area=" << area << "   Section=SLAB   MatProp=Default\r\n";
            }
    w << end;
    table("AREA SECTION ASSIGNMENTS");
    text += sections;
    w << end;

    table("LOAD PATTERN DEFINITIONS");
    w << "   LoadPat=DEAD   DesignType=Dead   SelfWtMult=1\r\n"
      << "   LoadPat=LIVE   DesignType=Live   SelfWtMult=0\r\n"
      << end;
    table("FRAME LOADS - DISTRIBUTED");
    for (long long f = firstBeam; f <= frame; ++f)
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
