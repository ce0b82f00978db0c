// Tarnivel: a teaching animation of a semiconductor PN junction in one window.
#include <QApplication>

#include "desktop/main_window.h"
#include "desktop/program.h"

int main(int, char* argv[]) {
    tarnivel::PrepareApplication();
    int qtArgc = 1;  // the program takes no command line, not even Qt's own options
    QApplication app(qtArgc, argv);
    return tarnivel::RunProgram([] { return std::make_unique<tarnivel::MainWindow>(); });
}
