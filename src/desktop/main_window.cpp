// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/main_window.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <QtGlobal>
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include <QAccessibleAnnouncementEvent>
#endif

#include <algorithm>
#include <optional>
#include <utility>

#include "qt_form/panel_view.h"
#include "desktop/program.h"
#include "desktop/reduced_view.h"
#include "desktop/saving.h"
#include "desktop/window_keys.h"
#include "qt_form/scene_view.h"
#include "qt_form/scroll_bar_view.h"
#include "presentation/fit.h"
#include "presentation/about.h"
#include "presentation/menu.h"
#include "presentation/options.h"
#include "presentation/pace_mark.h"

namespace tarnivel {
namespace {

// The frame a window manager commonly puts around a window (title bar and borders),
// assumed until the real one is known.
const QMargins kAssumedFrame(8, 32, 8, 8);

QString FromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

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

}  // namespace

MainWindow::MainWindow(std::unique_ptr<QtTimerService> timers)
    : timers_(timers ? std::move(timers) : std::make_unique<QtTimerService>()),
      session_(std::make_unique<FormSession>(*timers_, static_cast<SessionPlatform&>(*this))) {
    static const bool accessibleFactoryInstalled = [] {
        QAccessible::installFactory(WindowAccessibleFactory);
        return true;
    }();
    Q_UNUSED(accessibleFactoryInstalled);
    timers_->OnDue = [this](Timer& timer) { session_->Tick(timer); };

    const FormLayout& stored = StoredForm();
    setWindowTitle(QString::fromUtf8(stored.caption.data(), static_cast<qsizetype>(stored.caption.size())));
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(false);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    view_ = std::make_unique<FormView>(session_->Form());
    view_->OnCommand([this](Command command) { Perform(command); });
    viewport()->setPalette(view_->Widget().palette());
    viewport()->setAutoFillBackground(true);
    setWidget(&view_->Widget());
    saver_ = new Saver(
        this, session_->Form(), [this] { return ClientImage(); }, [this] { return Scale(); },
        [this] { return Overlays{session_->On(Switch::Labels), session_->On(Switch::Explanation)}; },
        [this](const QString& message) { ShowErrorBox(message); });
    menu_ = std::make_unique<WindowMenu>(*this, *session_);
    keys_ = new WindowKeys(*this, [this](Command command) { Perform(command); }, [this] { OpenMenuByKey(); });

    // At start the slider on show has the keyboard focus.
    if (ScrollBarView* slider = view_->ShownSlider()) slider->setFocus(Qt::OtherFocusReason);

    move(stored.left, stored.top);
    resize(stored.clientWidth, stored.clientHeight);
}

MainWindow::~MainWindow() {
    // The widgets refer to the model; they go first.
    view_.reset();
}

void MainWindow::ShowChanges() {
    view_->Mirror();
    if (Reduced()) reduced_->update();
}

void MainWindow::SetTitle(std::string_view title) { setWindowTitle(FromUtf8(title)); }

void MainWindow::ShowPace(Pace pace) {
    menu_->ShowPace(pace);
    PlaceMark();
    view_->SetPace(pace);
}

void MainWindow::Announce(std::string_view words) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(&view_->Widget(), FromUtf8(words));
    QAccessible::updateAccessibility(&event);
#else
    static_cast<void>(words);
#endif
}

void MainWindow::SetFullScreen(bool on) {
    setWindowState(on ? windowState() | Qt::WindowFullScreen : windowState() & ~Qt::WindowFullScreen);
}

void MainWindow::CopyPicture() { QGuiApplication::clipboard()->setImage(ClientImage()); }
void MainWindow::SavePicture() { saver_->SavePicture(); }
void MainWindow::SaveAnimation() { saver_->SaveAnimation(); }
void MainWindow::Remember(const SwitchRow& row, bool on) { RememberSwitch(row, on); }
void MainWindow::RememberLanguage(std::string_view code) { tarnivel::RememberLanguage(std::string(code)); }

// In full screen, where the title cannot be seen, the state stands in a box in the top
// left corner: of the white around the form where it fits there, else of the form.
void MainWindow::PlaceMark() {
    const QString words = FromUtf8(session_->MarkWords());
    if (!isFullScreen() || words.isEmpty()) {
        if (paceMark_ != nullptr) paceMark_->hide();
        return;
    }
    const QScreen* shown = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
    const PaceMarkLook look = MarkLookFor(shown != nullptr ? shown->geometry().height() : height());
    if (paceMark_ == nullptr) {
        paceMark_ = new QLabel(viewport());
        paceMark_->setObjectName(QStringLiteral("PaceMark"));
        paceMark_->setAutoFillBackground(true);
        paceMark_->setAlignment(Qt::AlignCenter);
    }
    QPalette palette = paceMark_->palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgb(look.ink));
    palette.setColor(QPalette::Window, QColor::fromRgb(look.box));
    paceMark_->setPalette(palette);
    QFont font = paceMark_->font();
    font.setPixelSize(look.letters);
    paceMark_->setFont(font);
    paceMark_->setText(words);
    const QSize box(paceMark_->fontMetrics().horizontalAdvance(words) + 2 * look.padding, MarkHeight(look));
    const SceneView& scene = view_->Widget();
    const QRect form = Reduced() ? reduced_->FormArea() : QRect(scene.mapTo(viewport(), QPoint()), scene.size());
    const Rect place = tarnivel::PlaceMark({box.width(), box.height()}, {form.x(), form.y(), form.width(), form.height()},
                                           {viewport()->width(), viewport()->height()});
    paceMark_->setGeometry(place.left, place.top, place.width, place.height);
    paceMark_->show();
    paceMark_->raise();
}

void MainWindow::contextMenuEvent(QContextMenuEvent* event) {
    menu_->Menu().popup(event->globalPos());
    event->accept();
}

// From the keyboard the menu opens at the control that has the focus, else at the top
// left corner of the form.
void MainWindow::OpenMenuByKey() {
    QWidget* focused = QApplication::focusWidget();
    if (focused == nullptr || focused->window() != this) focused = viewport();
    menu_->Menu().popup(focused->mapToGlobal(QPoint(focused->width() / 2, focused->height() / 2)));
}

void MainWindow::Dispatch(const std::function<void()>& event) { session_->Dispatch(event); }

void MainWindow::SetLanguage(const Catalogue& language) { session_->SetLanguage(language, false); }

void MainWindow::ShowLanguage() {
    view_->Mirror();
    if (Reduced()) reduced_->update();
    menu_->Forget();
}

// The box opens once the Qt event that carried the handler call is done with, so that no
// slider or button is left half way through a press under it.
void MainWindow::ShowError(std::string_view message) {
    QTimer::singleShot(0, this, [this, text = FromUtf8(message)] { ShowErrorBox(text); });
}

void MainWindow::ShowErrorBox(const QString& message) {
    view_->CancelPresses();
    QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(), message,
                    QMessageBox::Ok, this);
    box.exec();  // timers go on ticking meanwhile
    Mirror();
}

// Window-modal but opened without a loop of its own (open(), not exec()), so that the
// caller returns and nothing runs nested under the box. A second request brings the
// open box forward.
void MainWindow::ShowAbout() {
    if (about_ != nullptr) {
        about_->raise();
        about_->activateWindow();
        return;
    }
    about_ = new QMessageBox(QMessageBox::Information, FromUtf8(AboutCaption()), FromUtf8(AboutText(Edition::Desktop)),
                             QMessageBox::Ok, this);
    about_->setObjectName(QStringLiteral("AboutBox"));
    about_->setTextFormat(Qt::PlainText);
    about_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    about_->setAttribute(Qt::WA_DeleteOnClose);
    about_->open();
}

// The window itself holds the focus when no control does; it does not scroll on keys.
void MainWindow::keyPressEvent(QKeyEvent* event) { QWidget::keyPressEvent(event); }

int MainWindow::LargestScale(QSize room, QMargins frame) {
    const PixelSize around{frame.left() + frame.right(), frame.top() + frame.bottom()};
    return std::max(1, FitScale({room.width(), room.height()}, around));
}

// The frame the window system reports, once it has framed the window; none before. While
// openbox frames the window, Qt passes on margins measured against a frame window not yet
// sized (right and bottom below zero, as far as minus the client's size): those are no
// frame either.
std::optional<QMargins> MainWindow::ReportedFrame() const {
    if (windowHandle() == nullptr) return std::nullopt;
    const QMargins frame = windowHandle()->frameMargins();
    if (frame.isNull() || frame.left() < 0 || frame.top() < 0 || frame.right() < 0 || frame.bottom() < 0) {
        return std::nullopt;
    }
    return frame;
}

// The frame around the client area; assumed until the window system has framed the
// window. Qt's whole-number scale divides the screen and the frame alike, so counting in
// Qt's pixels counts device pixels.
QMargins MainWindow::Frame() const { return ReportedFrame().value_or(kAssumedFrame); }

// The plan for `room` with `frame` around it; where not even scale 1 fits, scale 1 (the
// window then shows scroll bars).
FitPlan MainWindow::RoomPlan(QSize room, QMargins frame) {
    return tarnivel::RoomPlan({room.width(), room.height()}, {frame.left() + frame.right(), frame.top() + frame.bottom()});
}

void MainWindow::SetOverlays(bool labels, bool explanation) {
    session_->SetSwitch(Switch::Labels, labels, false);
    session_->SetSwitch(Switch::Explanation, explanation, false);
}

// The labels and the explanation's strip; the form grows by the strip, and the window
// by the form at its scale (or the fit takes it, maximized or full screen).
void MainWindow::ShowSwitches(const Switches& on) {
    const bool labels = on.On(Switch::Labels);
    const bool explanation = on.On(Switch::Explanation);
    const bool grows = explanation != view_->Explained();
    // The strip is already counted in FormSize(); its width tells a reduced plan still.
    const bool reduced = chosen_.size.width != chosen_.scale * FormSize().width;
    view_->SetOverlays(labels, explanation);
    menu_->ShowSwitches(on);
    if (!grows) return;
    QScreen* screen = this->screen() != nullptr ? this->screen() : QGuiApplication::primaryScreen();
    if (reduced && screen != nullptr) {
        chosen_ = RoomPlan(screen->availableGeometry().size(), Frame());
    } else {
        chosen_ = FitPlan{chosen_.scale, {FormSize().width * chosen_.scale, FormSize().height * chosen_.scale}};
    }
    if (isMaximized() || isFullScreen()) {
        FollowWindowState();
        return;
    }
    ShowPlan(chosen_);
    resize(chosen_.size.width, chosen_.size.height);
    wanted_ = size();
    if (fittedToScreen_) FitScreen();
}

void MainWindow::SetStartScale(int scale) {
    const QScreen* screen = this->screen() != nullptr ? this->screen() : QGuiApplication::primaryScreen();
    const QSize room = screen != nullptr ? screen->availableGeometry().size() : QSize();
    const QMargins frame = Frame();
    chosen_ = StartPlan(scale, scale == kFitScale, {room.width(), room.height()},
                        {frame.left() + frame.right(), frame.top() + frame.bottom()});
    ShowPlan(chosen_);
    resize(chosen_.size.width, chosen_.size.height);
}

bool MainWindow::Reduced() const { return reduced_ != nullptr && !reduced_->isHidden(); }

// The form at the plan's whole scale; reduced, the form's own widgets are covered by
// their reduced picture, and the scroll bars are off (the larger form beneath never shows).
void MainWindow::ShowPlan(const FitPlan& plan) {
    view_->SetScale(plan.scale);
    const bool reduced = plan.Reduced();
    if (reduced && reduced_ == nullptr) {
        reduced_ = new ReducedView(view_->Widget(), viewport());
        connect(qApp, &QApplication::focusChanged, reduced_, [this] { reduced_->update(); });
    }
    const Qt::ScrollBarPolicy bars = reduced ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
    setHorizontalScrollBarPolicy(bars);
    setVerticalScrollBarPolicy(bars);
    if (reduced_ == nullptr) return;
    reduced_->setVisible(reduced);
    if (!reduced) return;
    reduced_->setGeometry(viewport()->rect());
    reduced_->SetFormSize(QSize(plan.size.width, plan.size.height));
    reduced_->raise();
}

// Maximized or full screen the form takes the room it has; otherwise the chosen scale.
void MainWindow::FollowWindowState() {
    const bool fullScreen = isFullScreen();
    keys_->FollowFullScreen(fullScreen);
    const Qt::Alignment alignment = fullScreen ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop;
    if (this->alignment() != alignment) setAlignment(alignment);
    ShowPlan(fullScreen || isMaximized() ? RoomPlan(size()) : chosen_);
    PlaceMark();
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

// A window manager frames the window once it is shown, around its first expose (or
// moves it by its frame): each frame it reports is fitted to.
void MainWindow::moveEvent(QMoveEvent* event) {
    QScrollArea::moveEvent(event);
    FitToKnownFrame();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == windowHandle() && event->type() == QEvent::Expose) FitToKnownFrame();
    return QScrollArea::eventFilter(watched, event);
}

// openbox frames a window in steps, and the margins Qt reports pass through some of them
// ((0, 0, 1, 13) before (1, 10, 1, 3)): the fit follows each new frame, not the first.
// Maximized or full screen the frame is the window manager's business.
void MainWindow::FitToKnownFrame() {
    if (!fittedToScreen_ || isMaximized() || isFullScreen()) return;
    const std::optional<QMargins> frame = ReportedFrame();
    if (!frame || frame == fittedFrame_) return;
    fittedFrame_ = frame;
    FitScreen();
}

// The window, frame included, within the screen's free area: smaller if it must be (the
// scroll bars then appear), and moved in from the stored place only as far as needed.
// Once the frame is known, where the frame is comes from the client's place and the
// frame's margins: Qt's own frame position (pos()) may still be the client's then, and
// a move by it left the title bar above the screen. The window is placed by its client
// area (setGeometry), which does not depend on that either.
void MainWindow::FitScreen() {
    if (isMaximized() || isFullScreen() || screen() == nullptr) return;
    const QRect room = screen()->availableGeometry();
    const QMargins frame = Frame();
    const QSize client = wanted_.boundedTo(room.size().shrunkBy(frame));
    const QPoint corner = fittedFrame_ ? geometry().topLeft() - QPoint(frame.left(), frame.top()) : pos();
    QRect outer(corner, client.grownBy(frame));
    if (room.contains(outer)) {
        if (client != size()) resize(client);
        return;
    }
    outer.moveTo(std::clamp(outer.left(), room.left(), room.left() + room.width() - outer.width()),
                 std::clamp(outer.top(), room.top(), room.top() + room.height() - outer.height()));
    setGeometry(QRect(outer.topLeft() + QPoint(frame.left(), frame.top()), client));
}

}  // namespace tarnivel
