// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// tarnivel-script: runs a script (the file named as the one argument, or standard
// input) against the program's model and prints state blocks; see script_runner.h.
// The pictures are the edition's (MakePictureWriter): drawn with Qt on Linux, with GDI
// in the Windows edition, which writes no GIF and no video (`gif` and `video` lines fail
// with a reason).
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

#include "model/form.h"
#include "presentation/about.h"
#include "presentation/catalogue.h"
#include "presentation/controls.h"
#include "presentation/options.h"
#include "presentation/texts.h"
#include "script/picture_output.h"
#include "script/script_runner.h"
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#endif

namespace {

constexpr std::string_view kUsage = "usage: tarnivel-script [--help] [--version] [SCRIPT | -]\n";

// The effect buttons' captions and the scale's range are the program's own, so that the
// help says what the window shows.
std::string Help() {
    tarnivel::ManualTimerService timers;
    tarnivel::TForm1 form(timers);
    const tarnivel::LanguageScope czech(tarnivel::SourceCatalogue());
    const auto caption = [&form](tarnivel::Effect effect) {
        return "\"" + std::string(tarnivel::Caption(tarnivel::EffectButton(form, effect))) + "\"";
    };
    return "Runs a script against Tarnivel as a user would, on a virtual clock, without a display.\n"
           "The script is the file SCRIPT, or standard input when none is given or SCRIPT is -.\n"
           "\n"
           "Commands, one a line (blank lines and lines starting with # are skipped):\n"
           "  click Panel2 | click Panel3   click an effect button: Panel2 is the photovoltaic\n"
           "                                effect (" +
           caption(tarnivel::Effect::Photovoltaic) +
           "), Panel3\n"
           "                                electroluminescence (" +
           caption(tarnivel::Effect::Electroluminescence) +
           ")\n"
           "  slide ScrollBar1|ScrollBar2 N move a shown slider to N (0, 1 or 2): ScrollBar1 is\n"
           "                                the illumination (photovoltaic effect), ScrollBar2\n"
           "                                the voltage (electroluminescence); moved off 0, it\n"
           "                                starts the animation's timer\n"
           "  tick [N]                      N ticks of the running timer, each one step of the\n"
           "                                animation (default 1)\n"
           "  wait MS                       let MS milliseconds of virtual time pass\n"
           "  state                         print the state block\n"
           "  png FILE                      write the window's client area as a PNG\n"
           "  gif FILE [TICKS]              write an animated GIF: the current state and TICKS\n"
           "                                ticks after it, or without TICKS one seamless period\n"
           "                                of the loop\n"
           "  video FILE [TICKS]            the same as a video for slides: FILE.mp4 is H.264\n"
           "                                (yuv420p, fast start), FILE.webm is VP9; one frame\n"
           "                                a tick (10 per second at 100 ms)\n"
           "  scale N                       later pictures N times larger (" +
           std::to_string(tarnivel::kMinScale) + " to " + std::to_string(tarnivel::kMaxScale) +
           ")\n"
           "  lang CODE                     later captions in state and pictures in that\n"
           "                                language: cs (the default), de, en or sk\n"
           "  labels on|off                 later pictures with the labels on the diagram\n"
           "                                (off at start)\n"
           "  explain on|off                later pictures with the explanation under the\n"
           "                                form (off at start)\n"
           "  explanation                   print 'explanation: TEXT' for the state on show\n"
           "  meter                         print the diode's operating point as\n"
           "                                'meter: U=1.900 V, I=20.00 mA, P=38.00 mW'\n"
           "\n"
           "The state block names each element of the window: Panel2 and Panel3 the effect\n"
           "buttons, ScrollBar1 and ScrollBar2 the sliders, Label1 and Label2 their captions,\n"
           "Panel1 and Panel4 to Panel6 the panels, ImageN the pictures of the scene, Timer2\n"
           "and Timer1 the animation's timers of the photovoltaic effect and of\n"
           "electroluminescence.\n"
           "\n"
           "A bad line stops the script with \"line N: ...\" on standard error and status 2.\n"
           "\n"
           "Options:\n"
           "  -h, --help     show this help\n"
           "  --version      show the version\n";
}

#ifdef _WIN32
// The streams carry bytes exactly as on Linux: "\n" stays "\n", and a Ctrl+Z or "\r" in a
// script is read as what it is, not as an end of file or a line end. A console shows the
// UTF-8 captions as they are.
void UseBinaryStreams() {
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    SetConsoleOutputCP(CP_UTF8);
}
#endif

// The system's reason for the last failed open, as ": No such file or directory".
std::string SystemReason() {
    if (errno == 0) return {};
    return ": " + std::generic_category().message(errno);
}

std::unique_ptr<tarnivel::ScriptRunner> MakeRunner() {
    return std::make_unique<tarnivel::ScriptRunner>(std::cout, std::cerr, tarnivel::MakePictureWriter());
}

}  // namespace

int main(int argc, char* argv[]) {
#ifdef _WIN32
    UseBinaryStreams();
#endif
    std::ios::sync_with_stdio(false);
    const char* script = nullptr;
    bool optionsEnd = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (!optionsEnd && (argument == "--help" || argument == "-h")) {
            std::cout << kUsage << '\n' << Help();
            return 0;
        }
        if (!optionsEnd && argument == "--version") {
            std::cout << tarnivel::VersionText("tarnivel-script");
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

    const auto runner = MakeRunner();
    if (script == nullptr || std::string_view(script) == "-") return runner->Run(std::cin);

    std::error_code error;
    if (std::filesystem::is_directory(script, error)) {
        std::cerr << "tarnivel-script: " << script << " is a directory, not a script\n";
        return 2;
    }
    errno = 0;
    std::ifstream file(script, std::ios::binary);
    if (!file) {
        std::cerr << "tarnivel-script: cannot open " << script << SystemReason() << '\n';
        return 2;
    }
    const int status = runner->Run(file);
    if (status == tarnivel::ScriptRunner::kOk && file.bad()) {
        std::cerr << "tarnivel-script: cannot read " << script << '\n';
        return 2;
    }
    return status;
}
