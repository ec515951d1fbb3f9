/*
 * Pairs each check box caption with a pointer to the Settings member it switches, so one loop over
 * this table can build the boxes and read or set every flag.
 */
#pragma once

#include <array>
#include <cstdint>

#include "core/model/Settings.h"

namespace kelvo {

// The thirteen layer switches in the order of the "View Option" check boxes.
struct ViewFlag {
    const char* Caption;
    // A pointer to member: settings.*Flag reads or writes that switch in whichever Settings object
    // it is applied to.
    bool Settings::*Flag;
};

inline constexpr std::array<ViewFlag, 13> ViewFlags = {{
    {"Node", &Settings::ShowNode},
    {"Node Labels", &Settings::ShowNodeLabel},
    {"Frame", &Settings::ShowFrame},
    {"Frame Labels", &Settings::ShowFrameLabel},
    {"Frame Axis", &Settings::ShowFrameAxis},
    {"Node Support", &Settings::ShowSupport},
    {"Diaphragms", &Settings::ShowDiaphragm},
    {"Hinge Circle", &Settings::ShowHinge},
    {"Shell Element", &Settings::ShowShell},
    {"Shell Labels", &Settings::ShowShellLabel},
    {"Moment Release", &Settings::ShowRelease},
    {"Solid Element", &Settings::ShowSolid},
    {"Solid Label", &Settings::ShowSolidLabel},
}};

}  // namespace kelvo
