// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The command line of tarnivel.exe: the same options as the desktop window's.
//   --scale N|fit   N times larger (1 to 4), or as large as fits the screen
//   --lang CODE     the texts in that language (cs, de, en, sk)
//   -h, --help      the options and keys
//   -v, --version   the version
#pragma once

#include <string>
#include <vector>

namespace tarnivel {

struct StartRequest {
    int exitStatus = -1;   // 0 or 2 when the program ends at once (help, version, mistake)
    std::string output;    // for standard output
    std::string error;     // for the error stream
    int scale = 1;
    bool fit = false;
    std::string language;  // --lang: a code with a catalogue; empty when not asked
};

// `arguments` as the program got them, the program's own path first, in UTF-8.
StartRequest ParseCommandLine(const std::vector<std::string>& arguments);

}  // namespace tarnivel
