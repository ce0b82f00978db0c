// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The switches of what is shown over and beside the form: the labels on the diagram and
// the explanation's strip under it. Each is one row, and every reader takes it from
// there: the session (its action), the key table, the menus (its caption), the command
// line (its option), the page's link (its parameter), the settings (its key) and the
// driver (its word).
#pragma once

#include <array>
#include <iterator>
#include <span>
#include <string_view>

#include "presentation/actions.h"
#include "presentation/teacher_controls.h"

namespace tarnivel {

enum class Switch { Labels, Explanation };
inline constexpr int kSwitchCount = 2;

struct SwitchRow {
    Switch which;
    Action toggle;                  // the command that turns it on and off
    Key key;                        // the key of that command, on every platform
    TeacherText caption;            // in the menus and the toolbar
    std::string_view option;        // the window's command line: "--labels"
    std::string_view link;          // the page's link parameter: "labels"
    std::string_view setting;       // the remembered setting's key: "labels"
    std::string_view driverWord;    // the driver's command: "labels on|off"
    std::string_view optionHelp;    // the option's line in --help
};

inline constexpr SwitchRow kSwitchRows[] = {
    {Switch::Labels, Action::ToggleLabels, Key::L, TeacherText::Labels, "--labels", "labels", "labels", "labels",
     "Show the labels on the diagram (L switches them)."},
    {Switch::Explanation, Action::ToggleExplanation, Key::V, TeacherText::Explanation, "--explain", "explain",
     "explanation", "explain", "Show the explanation of each state under the form (V switches it)."},
};
static_assert(std::size(kSwitchRows) == kSwitchCount);

std::span<const SwitchRow> SwitchRows();
const SwitchRow& RowOf(Switch which);
// The row whose command `action` is; nullptr for an action that toggles no switch.
const SwitchRow* SwitchToggledBy(Action action);

// Which switches are on.
class Switches {
public:
    bool On(Switch which) const { return on_[Index(which)]; }
    void Set(Switch which, bool on) { on_[Index(which)] = on; }
    bool operator==(const Switches&) const = default;

private:
    static std::size_t Index(Switch which) { return static_cast<std::size_t>(which); }
    std::array<bool, kSwitchCount> on_{};
};

}  // namespace tarnivel
