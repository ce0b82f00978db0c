// tarnivel-script: runs a script (the file named as the one argument, or standard
// input) against the program's model and prints state blocks; see script_runner.h.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string_view>

#include "driver/picture_writer.h"
#include "script/script_runner.h"
#include "tarnivel_version.h"

namespace {

constexpr std::string_view kUsage = "usage: tarnivel-script [--help] [--version] [SCRIPT | -]\n";

constexpr std::string_view kHelp =
    "Runs a script against Tarnivel as a user would, on a virtual clock, without a display.\n"
    "The script is the file SCRIPT, or standard input when none is given or SCRIPT is -.\n"
    "\n"
    "Commands, one a line (blank lines and lines starting with # are skipped):\n"
    "  click Panel2 | click Panel3   click an effect button\n"
    "  slide ScrollBar1|ScrollBar2 N move a shown slider to N (0, 1 or 2)\n"
    "  tick [N]                      N ticks of the running timer (default 1)\n"
    "  wait MS                       let MS milliseconds of virtual time pass\n"
    "  state                         print the state block\n"
    "  png FILE                      write the window's client area as a PNG\n"
    "  gif FILE [TICKS]              write an animated GIF: the current state and TICKS\n"
    "                                ticks after it, or without TICKS one seamless period\n"
    "                                of the loop\n"
    "  scale N                       later pictures N times larger (1 to 4)\n"
    "  lang CODE                     later captions in state and pictures in that\n"
    "                                language: cs (the default), de, en or sk\n"
    "\n"
    "A bad line stops the script with \"line N: ...\" on standard error and status 2.\n"
    "\n"
    "Options:\n"
    "  -h, --help     show this help\n"
    "  --version      show the version\n";

}  // namespace

int main(int argc, char* argv[]) {
    std::ios::sync_with_stdio(false);
    const char* script = nullptr;
    bool optionsEnd = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (!optionsEnd && (argument == "--help" || argument == "-h")) {
            std::cout << kUsage << '\n' << kHelp;
            return 0;
        }
        if (!optionsEnd && argument == "--version") {
            std::cout << "tarnivel-script " << TARNIVEL_VERSION << '\n';
            return 0;
        }
        if (!optionsEnd && argument == "--") {
            optionsEnd = true;
            continue;
        }
        if (!optionsEnd && argument.size() > 1 && argument.front() == '-') {
            std::cerr << "tarnivel-script: unknown option " << argument << '\n' << kUsage;
            return 2;
        }
        if (script != nullptr) {
            std::cerr << "tarnivel-script: one script at most\n" << kUsage;
            return 2;
        }
        script = argv[i];
    }

    tarnivel::ScriptRunner runner(std::cout, std::cerr, tarnivel::MakePictureWriter());
    if (script == nullptr || std::string_view(script) == "-") return runner.Run(std::cin);

    std::error_code error;
    if (std::filesystem::is_directory(script, error)) {
        std::cerr << "tarnivel-script: " << script << " is a directory, not a script\n";
        return 2;
    }
    std::ifstream file(script, std::ios::binary);
    if (!file) {
        std::cerr << "tarnivel-script: cannot open " << script << '\n';
        return 2;
    }
    const int status = runner.Run(file);
    if (status == tarnivel::ScriptRunner::kOk && file.bad()) {
        std::cerr << "tarnivel-script: cannot read " << script << '\n';
        return 2;
    }
    return status;
}
