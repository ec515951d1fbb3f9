#include "core/tcl/SolverChoice.h"

#include <algorithm>

#include "core/Error.h"
#include "core/model/At.h"
#include "core/sections/FiberMesh.h"
#include "core/sections/MaterialLaw.h"
#include "core/tcl/ScriptBlocks.h"

namespace kelvo {
namespace {

// The command a setting's code stands for: its name in the settings table.
std::string_view ChoiceName(std::string_view setting, std::int32_t code)
{
    return FindSetting(setting)->Names[static_cast<std::size_t>(code)];
}

bool ElasticLaw(const Model& model, std::int32_t material)
{
    return material < 1 || material > model.MaterialCount() ||
           LawOf(At(model.Materials, material)).Kind == LawKind::Elastic;
}

}  // namespace

bool IsLinearModel(const Model& model, const Settings& settings)
{
    for (std::int32_t f = 1; f <= model.FrameCount(); ++f) {
        const FrameSection& sec = At(model.FrameSections, At(model.Frames, f).SecNum);
        switch (sec.ElemType) {
            case ElemZeroLengthSpring: continue;  // springs are elastic
            case ElemCorotTruss: return false;
            case ElemTruss: break;
            default:
                if (sec.GeoTransf != TransfLinear && sec.GeoTransf != 0) return false;
                break;
        }
        if (sec.ElemType == ElemElasticBeamColumn) continue;
        if (UsesFiberSection(sec.ElemType) || sec.ElemType == ElemTruss) {
            if (!ElasticLaw(model, sec.MatNum)) return false;
            if (!ElasticLaw(model, BarMaterialOf(model, sec, settings.RebarMatNum))) return false;
        }
    }
    // Shells and solids get elastic sections and nD materials only.
    return true;
}

SolverCommands ChooseSolverCommands(const Model& model, const Settings& settings)
{
    SolverCommands commands;
    const std::int32_t joints = model.JointCount();
    const bool linear = IsLinearModel(model, settings);
    const bool parallel = settings.Processes > 0;
    if (parallel) {
        // OpenSeesSP rebuilds the system on every process from these alone:
        // any other numberer hangs the run, any other system aborts it at 2
        // processes.
        if (settings.Numberer == 3)
            throw Error(
                "Numberer=AMD: OpenSeesSP numbers the equations with Plain or RCM only; "
                "set Numberer=0 or run on one process (Processes=0)");
        if (settings.SystemSolver != 0)
            throw Error(
                "SystemSolver=" + std::string(ChoiceName("SystemSolver", settings.SystemSolver)) +
                ": OpenSeesSP on several processes solves with Mumps only; set "
                "SystemSolver=0 or run on one process (Processes=0)");
    }
    // RCM measured best beside Plain and AMD on every building tried; a band
    // solver is as quick as a sparse one on a small model only.
    commands.Numberer = settings.Numberer > 0 ? ChoiceName("Numberer", settings.Numberer) : "RCM";
    commands.System = parallel ? "Mumps"
                      : settings.SystemSolver > 0
                          ? ChoiceName("SystemSolver", settings.SystemSolver)
                      : joints <= kBandedJointLimit ? "BandGeneral"
                                                    : "UmfPack";
    commands.Algorithm = settings.Algorithm == 1 ? "Newton"
                         : settings.Algorithm == 2 || (settings.Algorithm == 0 && linear)
                             ? "Linear -factorOnce"
                             : "Newton";
    if (settings.Numberer == 0 || settings.SystemSolver == 0 || settings.Algorithm == 0)
        commands.Reason = "auto: " + std::to_string(joints) + (joints == 1 ? " joint" : " joints") +
                          (linear ? ", every element elastic" : ", nonlinear elements");
    else
        commands.Reason = "as set";
    if (parallel)
        commands.Reason += "; OpenSeesSP on " + std::to_string(settings.Processes) +
                           (settings.Processes == 1 ? " process" : " processes");
    return commands;
}

std::string_view ChooseEigenCommand(const Model& model, const Settings& settings, std::int32_t dofs,
                                    std::int32_t modes)
{
    if (settings.EigenSolver == 1) return "eigen -genBandArpack";
    const long long equations = static_cast<long long>(model.JointCount()) * NodeDofs(model);
    // Arnoldi (ARPACK) returns at most one mode fewer than the model has
    // dynamic degrees of freedom: on a building with 12 it returned nothing
    // for 12 modes, on one with 21 it returned 12 in 11 s where the dense
    // solver took over 180 s. Below 300 joints the dense solver is as quick.
    const bool needsDense = static_cast<long long>(modes) >= static_cast<long long>(dofs) - 1;
    if (settings.Processes > 0) {
        // OpenSeesSP cannot hand the dense solver to a second process: the
        // run waits for ever.
        if (settings.EigenSolver == 2)
            throw Error(
                "EigenSolver=dense: the dense eigen solver hangs OpenSeesSP on several "
                "processes; set EigenSolver=0 or run on one process (Processes=0)");
        if (needsDense)
            throw Error("the " + std::to_string(modes) + " modes asked for come close to the " +
                        std::to_string(dofs) +
                        " dynamic degrees of freedom of the masses, which only the dense eigen "
                        "solver can answer, and it hangs OpenSeesSP on several processes: ask "
                        "for at most " +
                        std::to_string(std::max(dofs - 2, 1)) +
                        " modes (ModalNum), or run on one process (Processes=0)");
        return "eigen -genBandArpack";
    }
    const bool dense = settings.EigenSolver == 2 || model.JointCount() <= 300 || needsDense;
    if (!dense) return "eigen -genBandArpack";
    if (equations > kDenseEigenEquationLimit && settings.EigenSolver != 2)
        throw Error("the " + std::to_string(modes) + " modes asked for come close to the " +
                    std::to_string(dofs) +
                    " dynamic degrees of freedom of the masses, which only the dense eigen "
                    "solver can answer, and " +
                    std::to_string(equations) + " equations are too many for it (" +
                    std::to_string(equations * equations * 16 / 1000000000) +
                    " GB): ask for at most " + std::to_string(std::max(dofs - 2, 1)) +
                    " modes (ModalNum), or set EigenSolver=2 to try it anyway");
    return "eigen -fullGenLapack";
}

}  // namespace kelvo
