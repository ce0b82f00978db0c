// The program's start-up as main.cpp does it, ending once the window's scene has shown
// its first frame. Compared with bare_window_probe by bench/run_all.sh.
#include <QApplication>

#include "desktop/main_window.h"
#include "desktop/program.h"
#include "desktop/scene_view.h"
#include "first_frame.h"

int main(int argc, char* argv[]) {
    const bool stays = startup::Stays(argc, argv);
    tarnivel::PrepareApplication();
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    return tarnivel::RunProgram([stays] {
        auto window = std::make_unique<tarnivel::MainWindow>();
        startup::QuitAfterFirstFrame(window->SceneWidget(), stays);
        return window;
    });
}
