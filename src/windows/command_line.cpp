// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/command_line.h"

#include <span>

#include "presentation/about.h"
#include "presentation/options.h"

namespace tarnivel {

// Turns the program's arguments into a StartRequest: the shared option reader does the parsing,
// and its result is copied over. Help wins over version, and version over a mistake; with none of
// them exitStatus stays -1 and the program goes on.
StartRequest ParseCommandLine(const std::vector<std::string>& arguments) {
    StartRequest request;
    const std::string program = ProgramName(arguments.empty() ? std::string() : arguments.front(), Platform::Windows);
    // The program's path is skipped; an empty list has none, and subspan(1) would then reach past
    // its end.
    const StartOptions options =
        ReadStartOptions(std::span(arguments).subspan(arguments.empty() ? 0 : 1), Platform::Windows);
    request.scale = options.scale;
    request.fit = options.fit;
    request.language = options.language;
    request.switches = options.switches;
    request.lesson = LessonCommands(options);
    if (options.help) {
        request.exitStatus = 0;
        request.output = HelpText(program);
    } else if (options.version) {
        request.exitStatus = 0;
        request.output = VersionText(program);
    } else if (!options.mistake.empty()) {
        request.exitStatus = 2;
        request.error = MistakeText(program, options.mistake);
    }
    return request;
}

}  // namespace tarnivel
