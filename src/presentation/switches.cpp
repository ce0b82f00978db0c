// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/switches.h"

namespace tarnivel {
namespace {

constexpr SwitchRow kRows[] = {
    {Switch::Labels, Action::ToggleLabels, Key::L, TeacherText::Labels, "--labels", "labels", "labels", "labels"},
    {Switch::Explanation, Action::ToggleExplanation, Key::V, TeacherText::Explanation, "--explain", "explain",
     "explanation", "explain"},
};

}  // namespace

std::span<const SwitchRow> SwitchRows() { return kRows; }

const SwitchRow& RowOf(Switch which) { return kRows[static_cast<std::size_t>(which)]; }

const SwitchRow* SwitchToggledBy(Action action) {
    for (const SwitchRow& row : kRows) {
        if (row.toggle == action) return &row;
    }
    return nullptr;
}

}  // namespace tarnivel
