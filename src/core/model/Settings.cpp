#include "core/model/Settings.h"

#include <variant>

#include "core/Error.h"
#include "core/text/Numbers.h"

namespace kelvo {
namespace {

enum class Kind { Flag, Int, Real };

struct OptionEntry {
    const char* Name;
    Kind Type;
    std::variant<std::int32_t Settings::*, double Settings::*, std::int32_t ViewState::*,
                 double ViewState::*>
        Member;
};

#define KELVO_FLAG(name)                   \
    OptionEntry                            \
    {                                      \
#name, Kind::Flag, &Settings::name \
    }
#define KELVO_INT(name)                   \
    OptionEntry                           \
    {                                     \
#name, Kind::Int, &Settings::name \
    }
#define KELVO_REAL(name)                   \
    OptionEntry                            \
    {                                      \
#name, Kind::Real, &Settings::name \
    }
#define KELVO_VIEW_INT(name)               \
    OptionEntry                            \
    {                                      \
#name, Kind::Int, &ViewState::name \
    }
#define KELVO_VIEW_REAL(name)               \
    OptionEntry                             \
    {                                       \
#name, Kind::Real, &ViewState::name \
    }

const OptionEntry kOptions[] = {
    KELVO_FLAG(ShowNode),       KELVO_FLAG(ShowNodeLabel),  KELVO_FLAG(ShowFrame),
    KELVO_FLAG(ShowFrameLabel), KELVO_FLAG(ShowFrameAxis),  KELVO_FLAG(ShowSupport),
    KELVO_FLAG(ShowDiaphragm),  KELVO_FLAG(ShowHinge),      KELVO_FLAG(ShowShell),
    KELVO_FLAG(ShowShellLabel), KELVO_FLAG(ShowRelease),    KELVO_FLAG(ShowSolid),
    KELVO_FLAG(ShowSolidLabel), KELVO_FLAG(RecNodeDisp),    KELVO_FLAG(RecFrameForce),
    KELVO_FLAG(RecSecDeform),   KELVO_FLAG(RecSecStress),   KELVO_FLAG(RecModalShape),
    KELVO_INT(AnalysisType),    KELVO_INT(LcLoadCase),      KELVO_INT(LcSteps),
    KELVO_REAL(LcFactor),       KELVO_INT(DcLoadCase),      KELVO_INT(DcNode),
    KELVO_REAL(DcDisp),         KELVO_INT(DcDof),           KELVO_INT(DcSteps),
    KELVO_INT(NumIntgrPts),     KELVO_INT(RebarMatNum),     KELVO_FLAG(GenAggregator),
    KELVO_INT(ModalNum),        KELVO_FLAG(GenPlateFiber),  KELVO_FLAG(GenMass),
    KELVO_INT(ShowLoadCase),    KELVO_INT(ShowLoadType),    KELVO_REAL(DefScale),
    KELVO_INT(ResultStep),      KELVO_REAL(ColMax),         KELVO_REAL(ColMin),
    KELVO_VIEW_REAL(ViewScale), KELVO_VIEW_REAL(PlanAngle), KELVO_VIEW_REAL(TiltAngle),
    KELVO_VIEW_REAL(PanX),      KELVO_VIEW_REAL(PanY),      KELVO_VIEW_INT(SelectedFrame),
};

#undef KELVO_FLAG
#undef KELVO_INT
#undef KELVO_REAL
#undef KELVO_VIEW_INT
#undef KELVO_VIEW_REAL

std::string NameList()
{
    std::string list;
    for (const auto& entry : kOptions) {
        if (!list.empty()) list += ", ";
        list += entry.Name;
    }
    return list;
}

}  // namespace

std::vector<std::string> OptionNames()
{
    std::vector<std::string> names;
    for (const auto& entry : kOptions) names.emplace_back(entry.Name);
    return names;
}

void SetOption(Settings& settings, ViewState& view, std::string_view name, std::string_view value)
{
    for (const auto& entry : kOptions) {
        if (name != entry.Name) continue;
        try {
            std::visit(
                [&](auto member) {
                    using M = decltype(member);
                    auto& target = [&]() -> auto&
                    {
                        if constexpr (std::is_same_v<M, std::int32_t Settings::*> ||
                                      std::is_same_v<M, double Settings::*>)
                            return settings.*member;
                        else
                            return view.*member;
                    }
                    ();
                    if constexpr (std::is_same_v<std::remove_reference_t<decltype(target)>, double>)
                        target = ParseDouble(value);
                    else if (entry.Type == Kind::Flag)
                        target = ParseInt(value) != 0 ? On : Off;
                    else
                        target = ParseInt(value);
                },
                entry.Member);
        } catch (const UsageError&) {
            throw;
        } catch (const Error& e) {
            throw UsageError(std::string(name) + ": " + e.what());
        }
        return;
    }
    throw UsageError("unknown setting '" + std::string(name) + "'; settings are: " + NameList());
}

}  // namespace kelvo
