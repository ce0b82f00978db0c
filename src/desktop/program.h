// The program's start and end around the window: what must be set before the
// application object exists, building the window, the message loop, and the box for
// an error while the window is being built.
#pragma once

#include <QWidget>

#include <functional>
#include <memory>

namespace tarnivel {

// Before the QApplication: Qt scales the whole window by a whole number on a
// high-density screen (125 % stays 1:1, 150 % and 200 % become 2:1), so the scene's
// pixels stay square and even and the layout of 96 pixels per inch is kept.
void PrepareApplication();

using WindowFactory = std::function<std::unique_ptr<QWidget>()>;

// With the QApplication in place: names the application after the program file (its
// task-bar title, and the title of its error boxes), builds the window and runs the
// message loop until the window is closed, which ends the program with 0. An error while
// building shows a box titled "Application Error" and gives 1.
int RunProgram(const WindowFactory& makeWindow);

}  // namespace tarnivel
