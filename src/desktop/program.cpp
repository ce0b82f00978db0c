#include "desktop/program.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>

#include <exception>

#ifdef _WIN32
#include <windows.h>
#endif

namespace tarnivel {
namespace {

// Shows the window in the state its start asked for: a shortcut or a launcher on Windows
// can ask for a maximized or minimized start; elsewhere no launcher passes such a
// request, and the window starts in its normal state at its stored place.
void ShowAsRequested(QWidget& window) {
#ifdef _WIN32
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    GetStartupInfoW(&startup);
    if (startup.dwFlags & STARTF_USESHOWWINDOW) {
        switch (startup.wShowWindow) {
            case SW_SHOWMAXIMIZED: window.showMaximized(); return;
            case SW_SHOWMINIMIZED:
            case SW_SHOWMINNOACTIVE:
            case SW_MINIMIZE: window.showMinimized(); return;
            default: break;
        }
    }
#endif
    window.show();
}

}  // namespace

void PrepareApplication() {
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
}

int RunProgram(const WindowFactory& makeWindow) {
    // Only the application name, not the display name, is set: Qt would append a display
    // name of its own to every window caption.
    const QString programName = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    if (!programName.isEmpty()) QCoreApplication::setApplicationName(programName);

    std::unique_ptr<QWidget> window;
    QString failure;
    try {
        window = makeWindow();
    } catch (const std::exception& error) {
        failure = QString::fromUtf8(error.what());
    } catch (...) {
        failure = QStringLiteral("Unknown error");
    }
    if (!window) {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Application Error"), failure, QMessageBox::Ok);
        box.exec();
        return 1;
    }
    ShowAsRequested(*window);
    return QApplication::exec();
}

}  // namespace tarnivel
