#include "desktop/main_window.h"

#include <QAccessibleWidget>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <utility>

#include "desktop/panel_view.h"
#include "desktop/scene_view.h"
#include "desktop/scroll_bar_view.h"
#include "presentation/fit.h"

namespace tarnivel {
namespace {

// The frame a window manager commonly puts around a window (title bar and borders),
// assumed until the real one is known.
const QMargins kAssumedFrame(8, 32, 8, 8);

QSize FormQSize(int scale) { return QSize(FormSize().width, FormSize().height) * scale; }

// To assistive technology the window is a frame with its caption as its name (a scroll
// area would read as a mere filler).
class WindowAccessible : public QAccessibleWidget {
public:
    explicit WindowAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Window) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return widget()->windowTitle();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* WindowAccessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(MainWindow::staticMetaObject.className()) && object->isWidgetType()) {
        return new WindowAccessible(static_cast<QWidget*>(object));
    }
    return nullptr;
}

// A key of the presentation's table as Qt writes it.
QKeySequence Sequence(const KeyBinding& binding) {
    int key = 0;
    switch (binding.key) {
        case Key::None: return {};
        case Key::Left: key = Qt::Key_Left; break;
        case Key::Right: key = Qt::Key_Right; break;
        case Key::Up: key = Qt::Key_Up; break;
        case Key::Down: key = Qt::Key_Down; break;
        case Key::PageUp: key = Qt::Key_PageUp; break;
        case Key::PageDown: key = Qt::Key_PageDown; break;
        case Key::Home: key = Qt::Key_Home; break;
        case Key::End: key = Qt::Key_End; break;
        case Key::Escape: key = Qt::Key_Escape; break;
        case Key::F11: key = Qt::Key_F11; break;
        case Key::C: key = Qt::Key_C; break;
        case Key::E: key = Qt::Key_E; break;
        case Key::F: key = Qt::Key_F; break;
        case Key::Q: key = Qt::Key_Q; break;
    }
    if (binding.modifiers != kAnyModifiers) {
        if (binding.modifiers & kShift) key |= Qt::SHIFT;
        if (binding.modifiers & kCtrl) key |= Qt::CTRL;
        if (binding.modifiers & kAlt) key |= Qt::ALT;
        if (binding.modifiers & kMeta) key |= Qt::META;
    }
    return QKeySequence(key);
}

}  // namespace

MainWindow::MainWindow(std::unique_ptr<QtTimerService> timers)
    : timers_(timers ? std::move(timers) : std::make_unique<QtTimerService>()),
      form_(std::make_unique<TForm1>(*timers_)),
      dispatcher_([this](const std::string& message) { ReportError(message); }) {
    static const bool accessibleFactoryInstalled = [] {
        QAccessible::installFactory(WindowAccessibleFactory);
        return true;
    }();
    Q_UNUSED(accessibleFactoryInstalled);
    timers_->OnDue = [this](Timer& timer) { Dispatch([&timer] { timer.Tick(); }); };
    form_->FormCreate();

    const FormLayout& stored = StoredForm();
    setWindowTitle(QString::fromUtf8(stored.caption.data(), static_cast<qsizetype>(stored.caption.size())));
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(false);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    view_ = std::make_unique<FormView>(*form_);
    view_->OnCommand([this](Command command) { Perform(command); });
    viewport()->setPalette(view_->Widget().palette());
    viewport()->setAutoFillBackground(true);
    setWidget(&view_->Widget());
    BuildKeys();

    // At start the slider on show has the keyboard focus.
    if (ScrollBarView* slider = view_->ShownSlider()) slider->setFocus(Qt::OtherFocusReason);

    move(stored.left, stored.top);
    resize(stored.clientWidth, stored.clientHeight);
}

MainWindow::~MainWindow() {
    // The widgets refer to the model; they go first.
    view_.reset();
}

void MainWindow::BuildKeys() {
    for (const KeyBinding& binding : KeyBindings(Platform::Desktop)) {
        if (binding.scope != KeyScope::Window) continue;
        auto* shortcut = new QShortcut(Sequence(binding), this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, command = binding.command] {
            // A key runs exactly what a click on the button runs, through the button.
            if (command.action == Action::ChooseEffect) {
                SwitchByKey(static_cast<Effect>(command.value));
            } else {
                Perform(command);
            }
        });
        if (binding.command.action == Action::LeaveFullScreen) {
            shortcut->setEnabled(false);
            leaveFullScreen_.push_back(shortcut);
        }
    }
}

void MainWindow::Perform(Command command) {
    switch (command.action) {
        case Action::None: return;
        case Action::ChooseEffect:
        case Action::SetLevel:
        case Action::StepLevel: break;
        case Action::ToggleFullScreen: setWindowState(windowState() ^ Qt::WindowFullScreen); return;
        case Action::LeaveFullScreen: setWindowState(windowState() & ~Qt::WindowFullScreen); return;
        case Action::CopyPicture: QGuiApplication::clipboard()->setImage(ClientImage()); return;
        case Action::Quit: close(); return;
    }
    if (const std::function<void()> event = ModelEvent(*form_, command)) Dispatch(event);
}

// The button's own click, so the key runs exactly what the mouse runs; when it did
// switch, the slider now shown takes the focus, so the arrows work at once.
void MainWindow::SwitchByKey(Effect effect) {
    PanelButton* button = view_->Button(effect);
    if (button == nullptr) return;
    ScrollBarView* before = view_->ShownSlider();
    button->click();
    ScrollBarView* after = view_->ShownSlider();
    if (after != nullptr && after != before) after->setFocus(Qt::ShortcutFocusReason);
}

void MainWindow::Dispatch(const std::function<void()>& event) {
    dispatcher_.Run(event);
    view_->Mirror();
}

void MainWindow::SetLanguage(const Catalogue& language) {
    ShowLanguage(language);
    view_->Mirror();
}

void MainWindow::ReportError(const std::string& message) {
    // The box opens once the Qt event that carried the handler call is done with, so
    // that no slider or button is left half way through a press under it.
    const std::string_view shown = ErrorText(message);
    QTimer::singleShot(0, this, [this, text = QString::fromUtf8(shown.data(), static_cast<qsizetype>(shown.size()))] {
        ShowError(text);
    });
}

void MainWindow::ShowError(const QString& message) {
    view_->CancelPresses();
    QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(), message,
                    QMessageBox::Ok, this);
    box.exec();  // timers go on ticking meanwhile
    Mirror();
}

// The window itself holds the focus when no control does; it does not scroll on keys.
void MainWindow::keyPressEvent(QKeyEvent* event) { QWidget::keyPressEvent(event); }

int MainWindow::LargestScale(QSize room, QMargins frame) {
    const PixelSize around{frame.left() + frame.right(), frame.top() + frame.bottom()};
    return std::max(1, FitScale({room.width(), room.height()}, around));
}

// The frame around the client area; assumed until the window system has framed the
// window. Qt's whole-number scale divides the screen and the frame alike, so counting in
// Qt's pixels counts device pixels.
QMargins MainWindow::Frame() const {
    const QMargins frame = windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
    return frame.isNull() ? kAssumedFrame : frame;
}

void MainWindow::SetStartScale(int scale) {
    if (scale == kFitScale) {
        QScreen* screen = this->screen() != nullptr ? this->screen() : QGuiApplication::primaryScreen();
        scale = screen != nullptr ? LargestScale(screen->availableGeometry().size(), Frame()) : 1;
    }
    chosenScale_ = std::clamp(scale, 1, 4);
    view_->SetScale(chosenScale_);
    resize(FormQSize(chosenScale_));
}

// Maximized or full screen the form takes the room it has; otherwise the chosen scale.
void MainWindow::FollowWindowState() {
    const bool fullScreen = isFullScreen();
    for (QShortcut* shortcut : leaveFullScreen_) shortcut->setEnabled(fullScreen);
    const Qt::Alignment alignment = fullScreen ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop;
    if (this->alignment() != alignment) setAlignment(alignment);
    view_->SetScale(fullScreen || isMaximized() ? LargestScale(size()) : chosenScale_);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    FollowWindowState();
}

void MainWindow::changeEvent(QEvent* event) {
    QScrollArea::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) FollowWindowState();
}

void MainWindow::showEvent(QShowEvent* event) {
    QScrollArea::showEvent(event);
    if (!fittedToScreen_) {
        fittedToScreen_ = true;
        wanted_ = size();
        FitScreen();
        if (windowHandle() != nullptr) windowHandle()->installEventFilter(this);
    }
}

// A window manager frames the window once it is shown, before it is first exposed (or
// moves it by its frame): from then on the real frame is known, and the window is fitted
// again with it.
void MainWindow::moveEvent(QMoveEvent* event) {
    QScrollArea::moveEvent(event);
    FitToKnownFrame();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == windowHandle() && event->type() == QEvent::Expose) FitToKnownFrame();
    return QScrollArea::eventFilter(watched, event);
}

void MainWindow::FitToKnownFrame() {
    if (!fittedToScreen_ || frameKnown_ || windowHandle() == nullptr) return;
    if (windowHandle()->frameMargins().isNull()) return;
    frameKnown_ = true;
    windowHandle()->removeEventFilter(this);
    FitScreen();
}

// The window, frame included, within the screen's free area: smaller if it must be (the
// scroll bars then appear), and moved in from the stored place only as far as needed.
void MainWindow::FitScreen() {
    if (isMaximized() || isFullScreen() || screen() == nullptr) return;
    const QRect room = screen()->availableGeometry();
    const QMargins frame = Frame();
    const QSize frameSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    const QSize client = wanted_.boundedTo(room.size() - frameSize);
    if (client != size()) resize(client);
    const QSize outer = client + frameSize;
    if (room.contains(QRect(pos(), outer))) return;
    move(std::clamp(x(), room.left(), room.left() + room.width() - outer.width()),
         std::clamp(y(), room.top(), room.top() + room.height() - outer.height()));
}

}  // namespace tarnivel
