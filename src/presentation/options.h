// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's command line, the same for the desktop window and the Windows program:
// the options, their help text, and the scale range every front end and the driver
// keep to.
//   --scale N|fit   N times larger (kMinScale to kMaxScale), or as large as fits
//   --lang CODE     the texts in that language (cs, de, en, sk)
//   -h, --help      the options and keys
//   -v, --version   the version (its text is the front end's)
// On Windows "/?" asks for the help too.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "presentation/actions.h"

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
    bool labels = false;    // --labels: the labels on the diagram, whatever was remembered
    bool explain = false;   // --explain: the explanation under the form, likewise
    bool help = false;
    bool version = false;
    std::string mistake;    // what is wrong, one line without the program's name

    bool Ends() const { return help || version || !mistake.empty(); }
};

// Reads the arguments after the program's name.
StartOptions ReadStartOptions(std::span<const std::string> arguments, Platform platform);

// The program's name as a user typed it: the file's name, without its folder and, on
// Windows, its extension ("tarnivel").
std::string ProgramName(std::string_view path, Platform platform);

// The text of --help, for `program`.
std::string HelpText(std::string_view program);

// A mistake as the error stream gets it: the program, the mistake, where to get help;
// two lines.
std::string MistakeText(std::string_view program, std::string_view mistake);

}  // namespace tarnivel
