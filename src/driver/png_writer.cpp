#include "driver/png_writer.h"

#include <QApplication>
#include <QImageWriter>

#include <memory>

#include "desktop/main_window.h"

namespace tarnivel {
namespace {

// The driver's error stream carries its own messages only; Qt's notes about the
// environment (a missing runtime folder and the like) are not errors of the script.
void KeepSeriousMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) qt_message_output(type, context, message);
}

struct Offscreen {
    int argc = 1;
    char name[16] = "tarnivel-script";
    char* argv[2] = {name, nullptr};
    std::unique_ptr<QApplication> app;
    std::unique_ptr<MainWindow> window;

    explicit Offscreen(TForm1& model) {
        // Headless, unscaled: the picture does not depend on the screen it runs on.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qunsetenv("QT_SCALE_FACTOR");
        qunsetenv("QT_SCREEN_SCALE_FACTORS");
        qInstallMessageHandler(KeepSeriousMessages);
        app = std::make_unique<QApplication>(argc, argv);
        window = std::make_unique<MainWindow>(model);
    }
};

}  // namespace

FrameWriter MakePngWriter() {
    auto offscreen = std::make_shared<std::unique_ptr<Offscreen>>();
    // The runner always hands over its one model, so one window serves every picture.
    return [offscreen](TForm1& form, const std::string& path) -> std::string {
        auto& view = *offscreen;
        if (!view) view = std::make_unique<Offscreen>(form);
        const QImage image = view->window->ClientImage().convertToFormat(QImage::Format_RGB888);
        QImageWriter writer(QString::fromStdString(path), "png");
        if (!writer.write(image)) return "cannot write " + path + ": " + writer.errorString().toStdString();
        return {};
    };
}

}  // namespace tarnivel
