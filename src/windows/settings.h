// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the Windows edition keeps for the user's next start, under
// HKEY_CURRENT_USER\Software\Tarnivel (the uninstaller removes it).
#pragma once

#include <string>
#include <string_view>

namespace tarnivel {

// The language chosen last in the window's menu ("en"), or "" when none was.
std::string RememberedLanguage();
// Keeps `code` for the next start; a failure to write only loses the memory.
void RememberLanguage(std::string_view code);

// The labels and the explanation as the user last left them in the window (off when
// never switched); kept when switched.
struct Overlaid {
    bool labels = false;
    bool explanation = false;
};
Overlaid RememberedOverlays();
void RememberOverlays(Overlaid overlays);

}  // namespace tarnivel
