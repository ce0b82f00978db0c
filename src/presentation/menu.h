// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The teacher's menu, one table per platform: the desktop's context menu, the Windows
// window's context menu and the page's toolbar are all built from these rows, in their
// order. A row is a command (its caption from the catalogue, its key hint from the key
// table), a separator, the speed choice (one entry a speed) or the language choice (a
// submenu of the catalogues, each by its own name). A new entry is one row here.
//
// Key hints are derived from the key table (actions.h), written as each platform writes
// them: "Ctrl+C", "F11", "P". Which actions ignore a held key's repeats is here too.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "presentation/actions.h"
#include "presentation/teacher_controls.h"

namespace tarnivel {

enum class MenuItem {
    Command,     // runs `command`
    Separator,
    Speeds,      // the speed choice: one checkable entry a speed (SpeedCaption), or a choice box
    Languages,   // the language choice: one checkable entry a catalogue, by its own name
};

struct MenuEntry {
    MenuItem item = MenuItem::Separator;
    Command command;                        // for MenuItem::Command
    TeacherText caption = TeacherText::Pause;
    TeacherText whilePaused = TeacherText::Pause;   // the caption while the animation is paused
    bool checkable = false;                 // a switch, shown checked while it is on
    friend bool operator==(const MenuEntry&, const MenuEntry&) = default;
};

std::span<const MenuEntry> TeacherMenu(Platform platform);

// The entry's caption in the language on show, for the pace on show ("Pozastavit", or
// "Pokračovat" while paused where the menu says so).
std::string_view MenuCaption(const MenuEntry& entry, Pace pace);

// The key that runs `command` anywhere in the window, as the platform writes it:
// "P", ".", "-", "+", "F11", "Ctrl+C" (the first such key of the platform's table);
// empty when no key does.
std::string KeyHint(Platform platform, Command command);

// The entry as a line of text with its key hint, for front ends that write both in one
// text: "Pozastavit\tP" on Windows (the menu's own column for keys), "Pozastavit (P)" on
// the web; the caption alone on the desktop, whose menu shows the key itself.
std::string MenuLine(Platform platform, const MenuEntry& entry, Pace pace);

// Whether a held key's repeats are ignored for `action`: holding P pauses once, holding
// Ctrl+S asks for one file.
bool IgnoresRepeat(Action action);

// Why `command` cannot run in the state on show, in the language on show ("at rest there
// is no animation to save"); empty when it can. The front end shows the entry disabled
// with this reason.
std::string_view UnavailableReason(const TForm1& form, Command command);

}  // namespace tarnivel
