// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The baseline of start-up: the least a Qt Widgets program can show, one window holding
// one label, at the size of the program's client area, ending after its first frame.
#include <QApplication>
#include <QLabel>

#include "first_frame.h"

int main(int argc, char* argv[]) {
    const bool stays = startup::Stays(argc, argv);
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QLabel label(QStringLiteral("Tarnivel"));
    label.resize(865, 441);
    startup::QuitAfterFirstFrame(label, stays);
    label.show();
    return QApplication::exec();
}
