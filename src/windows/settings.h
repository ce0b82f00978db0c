// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the Windows edition keeps for the user's next start, under
// HKEY_CURRENT_USER\Software\Tarnivel (the uninstaller removes it): the language
// ("Language") and each switch as the user last left it ("Labels", "Explanation", DWORD).
#pragma once

#include <string>
#include <string_view>

#include "presentation/switches.h"

namespace tarnivel {

// The language chosen last in the window's menu ("en"), or "" when none was.
std::string RememberedLanguage();
// Keeps `code` for the next start; a failure to write only loses the memory.
void RememberLanguage(std::string_view code);

// A switch as the user last left it in the window (off when never switched).
bool RememberedSwitch(Switch which);
void RememberSwitch(Switch which, bool on);

}  // namespace tarnivel
