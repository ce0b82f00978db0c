#include "app/view/program.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>

#include <exception>

namespace tarnivel {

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
    window->show();
    return QApplication::exec();
}

}  // namespace tarnivel
