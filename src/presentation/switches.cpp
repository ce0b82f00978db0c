// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/switches.h"

namespace tarnivel {
// Gives out the switch table and finds its rows by switch or by action.
std::span<const SwitchRow> SwitchRows() { return kSwitchRows; }

// The enum value is the index, unchecked, so kSwitchRows must keep the order of Switch.
const SwitchRow& RowOf(Switch which) { return kSwitchRows[static_cast<std::size_t>(which)]; }

const SwitchRow* SwitchToggledBy(Action action) {
    for (const SwitchRow& row : kSwitchRows) {
        if (row.toggle == action) return &row;
    }
    return nullptr;
}

}  // namespace tarnivel
