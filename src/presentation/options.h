// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's command line, the same for the desktop window and the Windows program:
// the options, their help text, and the scale range every front end and the driver
// keep to.
//   --scale N|fit   N times larger (kMinScale to kMaxScale), or as large as fits
//   --lang CODE     the texts in that language (a code of po/LINGUAS)
//   --labels        the labels on the diagram
//   --explain       the explanation under the form
//   --effect pv|el  start on that effect (photovoltaic, electroluminescence)
//   --level N       start with the effect's slider at N (0 to 2)
//   --paused        start with the animation paused
//   --speed N       start at 1/N of the speed (1, 2, 4)
//   -h, --help      the options and keys
//   -v, --version   the version (its text is the front end's)
// On Windows "/?" asks for the help too.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "presentation/actions.h"
#include "presentation/switches.h"

namespace tarnivel {

// The whole scales a user may ask for (the window's --scale, the driver's scale).
inline constexpr int kMinScale = 1;
inline constexpr int kMaxScale = 4;

// A scale written as one number within the range ("2"); nothing for any other text.
std::optional<int> ParseScale(std::string_view text);

// What the command line asks for. At most one of `help`, `version` and `mistake` is
// set: the first met, reading from the left.
struct StartOptions {
    int scale = kMinScale;
    bool fit = false;
    std::string language;   // --lang: a code with a catalogue; empty when not asked
    Switches switches;      // --labels, --explain: on whatever was remembered
    bool help = false;
    bool version = false;
    std::string mistake;    // what is wrong, one line without the program's name
    // The lesson to open: what a user would choose after the start, nothing when not asked.
    std::optional<int> effect;      // 0 photovoltaic, 1 electroluminescence
    std::optional<int> level;       // the effect's slider
    bool paused = false;
    int slowdown = 1;               // 1, 2 or 4

    bool Ends() const { return help || version || !mistake.empty(); }
};

// Reads the arguments after the program's name.
StartOptions ReadStartOptions(std::span<const std::string> arguments, Platform platform);

// The lesson the options ask for as the commands a user would give after the start, in
// the order they are given: the effect, the slider, the speed, the pause. A front end
// performs them as if clicked or typed, so the model gets there through its own handlers.
std::vector<Command> LessonCommands(const StartOptions& options);

// The program's name as a user typed it: the file's name, without its folder and, on
// Windows, its extension ("tarnivel").
std::string ProgramName(std::string_view path, Platform platform);

// The text of --help, for `program`.
std::string HelpText(std::string_view program);

// A mistake as the error stream gets it: the program, the mistake, where to get help;
// two lines.
std::string MistakeText(std::string_view program, std::string_view mistake);

}  // namespace tarnivel
