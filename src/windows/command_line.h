// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The command line of tarnivel.exe: the desktop window's options
// (presentation/options.h), and "/?" for the help.
#pragma once

#include <string>
#include <vector>

#include "presentation/actions.h"
#include "presentation/switches.h"

namespace tarnivel {

struct StartRequest {
    int exitStatus = -1;   // 0 or 2 when the program ends at once (help, version, mistake)
    std::string output;    // for standard output
    std::string error;     // for the error stream
    int scale = 1;
    bool fit = false;
    std::string language;  // --lang: a code with a catalogue; empty when not asked
    Switches switches;   // --labels, --explain: on whatever was remembered
    std::vector<Command> lesson;   // --effect, --level, --speed, --paused as commands
};

// `arguments` as the program got them, the program's own path first, in UTF-8.
StartRequest ParseCommandLine(const std::vector<std::string>& arguments);

}  // namespace tarnivel
