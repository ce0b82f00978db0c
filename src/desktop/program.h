// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's start and end around the window: its command line, what must be set
// before the application object exists, building the window, the message loop, and the
// box for an error while the window is being built.
#pragma once

#include <QApplication>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "presentation/actions.h"
#include "presentation/switches.h"

namespace tarnivel {

// What the command line asks for. `exitStatus` is set when the program ends without a
// window: after --help or --version (0, text in `output`) or a bad option (2, one line
// in `error`).
struct StartRequest {
    int scale = 1;       // kMinScale to kMaxScale; with `fitScale`, the largest that fits the screen
    bool fitScale = false;
    QString language;    // --lang: a code with a catalogue; empty when not asked
    Switches switches;   // --labels, --explain: on whatever was remembered
    std::vector<Command> lesson;   // --effect, --level, --speed, --paused as commands
    std::optional<int> exitStatus;
    QString output;
    QString error;
};

// Reads `arguments` (the program's name first): the options of presentation/options.h.
// Needs no application object and no display.
StartRequest ParseCommandLine(const QStringList& arguments);

// Before the QApplication: Qt scales the whole window by a whole number on a
// high-density screen (125 % stays 1:1, 150 % and 200 % become 2:1), so the scene's
// pixels stay square and even and the layout of 96 pixels per inch is kept.
void PrepareApplication();

// Builds the QApplication for the window; where no display can be opened it writes one
// line saying so and how to go on, and ends the process with 1 instead of Qt's abort.
// `argv0` is the program; Qt's own options are not taken from the command line.
std::unique_ptr<QApplication> OpenDisplay(char* argv0);

// The language the window starts in: --lang, else the one last chosen in the window (in
// the user's settings), else the system's language when there are texts in it, else
// Czech (presentation/language_choice.h). Needs the application object.
std::string WindowLanguage(const StartRequest& request);
// Keeps a language chosen in the window in the user's settings, for the next start.
void RememberLanguage(const std::string& code);

// A switch (the labels, the explanation) at start: on when asked on the command line,
// else as last left in the window; and kept for the next start when switched.
bool StartsOn(const StartRequest& request, const SwitchRow& row);
void RememberSwitch(const SwitchRow& row, bool on);

using WindowFactory = std::function<std::unique_ptr<QWidget>()>;

// With the QApplication in place: names the application after the program file (its
// task-bar title, and the title of its error boxes), builds the window and runs the
// message loop until the window is closed, which ends the program with 0 (also when the
// window system destroys the window outright). An error while building shows a box
// titled "Application Error" and gives 1.
int RunProgram(const WindowFactory& makeWindow);

}  // namespace tarnivel
