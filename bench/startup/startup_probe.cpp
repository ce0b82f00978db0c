// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's start-up as main.cpp does it (the command line read, the display opened,
// the window built at its start scale), ending once the window's scene has shown its
// first frame. Compared with bare_window_probe by bench/run_all.sh.
#include <QApplication>

#include "desktop/main_window.h"
#include "desktop/program.h"
#include "qt_form/scene_view.h"
#include "first_frame.h"

int main(int argc, char* argv[]) {
    const bool stays = startup::Stays(argc, argv);
    const tarnivel::StartRequest request = tarnivel::ParseCommandLine({QString::fromLocal8Bit(argv[0])});
    tarnivel::PrepareApplication();
    const auto app = tarnivel::OpenDisplay(argv[0]);
    return tarnivel::RunProgram([stays, &request] {
        auto window = std::make_unique<tarnivel::MainWindow>();
        window->SetStartScale(request.scale);
        startup::QuitAfterFirstFrame(window->SceneWidget(), stays);
        return window;
    });
}
