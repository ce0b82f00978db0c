// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Tarnivel: a teaching animation of a semiconductor PN junction in one window.
#include <QApplication>

#include <cstdio>

#include "desktop/main_window.h"
#include "desktop/program.h"
#include "presentation/texts.h"

int main(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    // Read before any display is opened, so --help and --version work without one.
    const tarnivel::StartRequest request = tarnivel::ParseCommandLine(arguments);
    if (request.exitStatus) {
        std::fputs(request.output.toLocal8Bit().constData(), stdout);
        std::fputs(request.error.toLocal8Bit().constData(), stderr);
        return *request.exitStatus;
    }
    tarnivel::PrepareApplication();
    const auto app = tarnivel::OpenDisplay(argv[0]);
    return tarnivel::RunProgram([&request] {
        tarnivel::ShowLanguage(*tarnivel::FindCatalogue(tarnivel::WindowLanguage(request)));
        auto window = std::make_unique<tarnivel::MainWindow>();
        for (const tarnivel::SwitchRow& row : tarnivel::SwitchRows()) {
            window->Session().SetSwitch(row.which, tarnivel::StartsOn(request, row), false);
        }
        window->SetStartScale(request.fitScale ? tarnivel::MainWindow::kFitScale : request.scale);
        // The lesson a shortcut asked for, as if the user had chosen it.
        for (const tarnivel::Command& command : request.lesson) window->Perform(command);
        return window;
    });
}
