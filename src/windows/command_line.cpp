// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/command_line.h"

#include "presentation/about.h"
#include "presentation/catalogue.h"

namespace tarnivel {
namespace {

std::string ProgramName(const std::vector<std::string>& arguments) {
    if (arguments.empty()) return "tarnivel";
    std::string name = arguments.front();
    name = name.substr(name.find_last_of("\\/") + 1);
    const auto dot = name.find_last_of('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

}  // namespace

StartRequest ParseCommandLine(const std::vector<std::string>& arguments) {
    StartRequest request;
    const std::string program = ProgramName(arguments);
    const auto fail = [&](const std::string& message) {
        request.exitStatus = 2;
        request.error = program + ": " + message + "\nTry '" + program + " --help'.\n";
        return request;
    };
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& word = arguments[i];
        if (word == "-h" || word == "--help" || word == "/?") {
            request.exitStatus = 0;
            request.output = "Usage: " + program +
                             " [options]\n"
                             "Tarnivel: a teaching animation of a semiconductor PN junction\n"
                             "(the photovoltaic effect and electroluminescence).\n"
                             "Keys: Alt+F and Alt+E choose the effect, the arrows move the slider,\n"
                             "P pauses and resumes, . (full stop) steps one tick, - and + slow down and\n"
                             "speed up (1/2, 1/4), F11 full screen, Ctrl+C copies the picture,\n"
                             "Ctrl+Q quits.\n"
                             "\n"
                             "Options:\n"
                             "  -h, --help       Show this help and exit.\n"
                             "  -v, --version    Show the version and exit.\n"
                             "  --scale <N|fit>  Draw the window N times its size (1 to 4), or as large as\n"
                             "                   fits the screen (fit).\n"
                             "  --lang <CODE>    Show the texts in this language (" + LanguageCodes() + "); by default\n"
                             "                   in the system's language where there are texts in it, else in\n"
                             "                   Czech.\n";
            return request;
        }
        if (word == "-v" || word == "--version") {
            request.exitStatus = 0;
            request.output = VersionText(program);
            return request;
        }
        if (word == "--lang" || word.rfind("--lang=", 0) == 0) {
            std::string code;
            if (word == "--lang") {
                if (i + 1 >= arguments.size()) return fail("Missing value after '--lang'.");
                code = arguments[++i];
            } else {
                code = word.substr(7);
            }
            if (FindCatalogue(code) == nullptr) {
                return fail("--lang: unknown language '" + code + "' (" + LanguageCodes() + ")");
            }
            request.language = code;
            continue;
        }
        std::string value;
        if (word == "--scale") {
            if (i + 1 >= arguments.size()) return fail("Missing value after '--scale'.");
            value = arguments[++i];
        } else if (word.rfind("--scale=", 0) == 0) {
            value = word.substr(8);
        } else if (!word.empty() && word[0] == '-') {
            return fail("Unknown option '" + word.substr(word.find_first_not_of('-')) + "'.");
        } else {
            return fail("unexpected argument '" + word + "'");
        }
        if (value == "fit") {
            request.fit = true;
        } else if (value.size() == 1 && value[0] >= '1' && value[0] <= '4') {
            request.scale = value[0] - '0';
            request.fit = false;
        } else {
            return fail("--scale takes 1, 2, 3, 4 or fit, not '" + value + "'");
        }
    }
    return request;
}

}  // namespace tarnivel
