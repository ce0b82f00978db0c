// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/program.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QSettings>
#include <QTimer>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#endif

#include "presentation/about.h"
#include "presentation/catalogue.h"
#include "presentation/language_choice.h"
#include "presentation/options.h"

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

// The start of an X11 event or error as it comes over the wire: the kind, then for a
// DestroyNotify the window that reports and the window destroyed, for an error the
// resource it concerns.
struct XWireHead {
    std::uint8_t responseType;
    std::uint8_t detail;
    std::uint16_t sequence;
    std::uint32_t first;
    std::uint32_t second;
};
constexpr std::uint8_t kXError = 0;
constexpr std::uint8_t kXDestroyNotify = 17;

// A window destroyed by someone else (`xdotool windowclose`, a window manager killing
// it) sends no close request: the X server only reports that the window is gone, Qt's
// X11 platform lets that pass, and the widget would stay "shown" with no window on
// screen, so the last-window-closed quit never came. Here the report closes the widget;
// the errors Qt then gets for the window that no longer exists are its own business.
class GoneWindowWatcher : public QAbstractNativeEventFilter {
public:
    explicit GoneWindowWatcher(QWidget& window) : window_(&window) {}

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t" || !window_) return false;
        const auto* head = static_cast<const XWireHead*>(message);
        const std::uint8_t kind = head->responseType & 0x7f;
        if (kind == kXDestroyNotify && gone_ == 0) {
            const WId id = window_->internalWinId();
            if (id == 0 || head->second != id) return false;
            gone_ = head->second;
            QTimer::singleShot(0, window_.data(), [window = window_] {
                if (window) window->close();
            });
            return false;
        }
        return kind == kXError && gone_ != 0 && head->first == gone_;
    }

private:
    QPointer<QWidget> window_;
    std::uint32_t gone_ = 0;
};

}  // namespace

StartRequest ParseCommandLine(const QStringList& arguments) {
    StartRequest request;
    std::vector<std::string> words;
    for (qsizetype i = 1; i < arguments.size(); ++i) words.push_back(arguments[i].toStdString());
    const StartOptions options = ReadStartOptions(words, Platform::Desktop);
    const std::string program =
        ProgramName(arguments.isEmpty() ? std::string() : arguments.first().toStdString(), Platform::Desktop);
    request.scale = options.scale;
    request.fitScale = options.fit;
    request.language = QString::fromStdString(options.language);
    request.switches = options.switches;
    request.lesson = LessonCommands(options);
    if (options.help) {
        request.exitStatus = 0;
        request.output = QString::fromStdString(HelpText(program));
    } else if (options.version) {
        request.exitStatus = 0;
        request.output = QString::fromStdString(VersionText(program));
    } else if (!options.mistake.empty()) {
        request.exitStatus = 2;
        request.error = QString::fromStdString(MistakeText(program, options.mistake));
    }
    return request;
}

void PrepareApplication() {
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    // On X11 a repaint through shared memory costs a completion event and a wakeup of the
    // program after each flush; the few small rectangles a tick repaints go as well over
    // the connection itself. A user's own setting is kept.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
}

namespace {

QtMessageHandler previousHandler = nullptr;
const char* programName = "tarnivel";

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};
QList<HeldMessage> heldMessages;

// While the platform is opened Qt's messages are held back: if no display can be opened,
// Qt's own words (ending in an abort and advice to reinstall) give way to one line that
// says what is wrong; otherwise they are passed on as they came.
void HoldingHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
        heldMessages.append({type, QByteArray(context.category), message});
        return;
    }
    std::fprintf(stderr,
                 "%s: no display to open the window on (is DISPLAY set?); run it under a virtual "
                 "display with 'xvfb-run -a %s', or use tarnivel-script for pictures without a "
                 "window\n",
                 programName, programName);
    std::fflush(stderr);
    std::_Exit(1);
}

}  // namespace

std::unique_ptr<QApplication> OpenDisplay(char* argv0) {
    static int argc = 1;
    static char* argv[2] = {argv0, nullptr};
    programName = argv0 ? argv0 : programName;
    if (const char* slash = std::strrchr(programName, '/')) programName = slash + 1;
    previousHandler = qInstallMessageHandler(HoldingHandler);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage& held : std::exchange(heldMessages, {})) {
        const QMessageLogContext context(nullptr, 0, nullptr, held.category.isEmpty() ? nullptr : held.category.constData());
        if (previousHandler) {
            previousHandler(held.type, context, held.text);
        } else {
            qt_message_output(held.type, context, held.text);
        }
    }
    return app;
}

namespace {

const QString kLanguageSetting = QStringLiteral("language");

QSettings UserSettings() { return QSettings(QStringLiteral("tarnivel"), QStringLiteral("tarnivel")); }

}  // namespace

std::string WindowLanguage(const StartRequest& request) {
    const std::string remembered = UserSettings().value(kLanguageSetting).toString().toStdString();
    const std::vector<std::string> preferences = PosixPreferences([](const char* name) { return std::getenv(name); });
    return std::string(StartLanguage(request.language.toStdString(), remembered, preferences));
}

void RememberLanguage(const std::string& code) {
    UserSettings().setValue(kLanguageSetting, QString::fromStdString(code));
}

namespace {

QString SettingOf(const SwitchRow& row) {
    return QString::fromUtf8(row.setting.data(), static_cast<qsizetype>(row.setting.size()));
}

}  // namespace

bool StartsOn(const StartRequest& request, const SwitchRow& row) {
    return request.switches.On(row.which) || UserSettings().value(SettingOf(row), false).toBool();
}

void RememberSwitch(const SwitchRow& row, bool on) { UserSettings().setValue(SettingOf(row), on); }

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
    GoneWindowWatcher watcher(*window);
    QCoreApplication::instance()->installNativeEventFilter(&watcher);
    ShowAsRequested(*window);
    const int status = QApplication::exec();
    QCoreApplication::instance()->removeNativeEventFilter(&watcher);
    return status;
}

}  // namespace tarnivel
