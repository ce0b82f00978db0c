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
#include "qt_form/scene_view.h"
#include "qt_form/scroll_bar_view.h"
#include "presentation/fit.h"
#include "presentation/about.h"
#include "presentation/menu.h"
#include "presentation/options.h"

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
        case Key::S: key = Qt::Key_S; break;
        // By the character they type, not by a shortcut (TeacherKeys).
        case Key::P:
        case Key::Period:
        case Key::Minus:
        case Key::Plus:
        case Key::L:
        case Key::V: return {};
    }
    if (binding.modifiers != kAnyModifiers) {
        if (binding.modifiers & kShift) key |= Qt::SHIFT;
        if (binding.modifiers & kCtrl) key |= Qt::CTRL;
        if (binding.modifiers & kAlt) key |= Qt::ALT;
        if (binding.modifiers & kMeta) key |= Qt::META;
    }
    return QKeySequence(key);
}

// The key P where the layout has no Latin letters: X11 key code 33 (evdev KEY_P + 8) on
// X11 and Wayland, scan code 0x19 on Windows.
bool IsKeyP(const QKeyEvent& event) {
#ifdef Q_OS_WIN
    return event.nativeScanCode() == 0x19;
#else
    return event.nativeScanCode() == 33;
#endif
}

// The key of the presentation's table that a key event types, for the keys that go by
// their character; Key::None for others.
Key TypedKey(const QKeyEvent& event) {
    const QString text = event.text();
    if (text.size() != 1) return Key::None;
    const QChar typed = text.front();
    if (typed.isLetter() && typed.script() != QChar::Script_Latin && IsKeyP(event)) return Key::P;
    const Key key = KeyOfCharacter(typed.unicode());
    return GoesByCharacter(key) ? key : Key::None;
}

unsigned Modifiers(Qt::KeyboardModifiers held) {
    return (held & Qt::ShiftModifier ? kShift : 0u) | (held & Qt::ControlModifier ? kCtrl : 0u) |
           (held & Qt::AltModifier ? kAlt : 0u) | (held & Qt::MetaModifier ? kMeta : 0u);
}

}  // namespace

// A key pressed anywhere in the window (a slider or a button has the focus) that goes by
// the character it types (presentation/actions.h) is looked up before the control sees
// it: Qt's shortcuts would miss P on a layout without Latin letters. A held key repeats
// only where presentation/menu.h lets it (P pauses once). It watches the whole
// application, since a key goes to the focused control; it belongs to the window and
// goes with it.
class MainWindow::TeacherKeys : public QObject {
public:
    explicit TeacherKeys(MainWindow* window) : QObject(window), window_(window) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
        if (static_cast<QWidget*>(watched)->window() != window_) return false;
        const auto& key = static_cast<const QKeyEvent&>(*event);
        const Key typed = TypedKey(key);
        if (typed == Key::None) return false;
        const Command command = CommandForKey(Platform::Desktop, KeyScope::Window, typed, Modifiers(key.modifiers()));
        if (command.action == Action::None) return false;
        if (!(key.isAutoRepeat() && IgnoresRepeat(command.action))) window_->Perform(command);
        return true;
    }

private:
    MainWindow* window_;
};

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
    saver_ = new Saver(
        this, *form_, [this] { return ClientImage(); }, [this] { return Scale(); },
        [this] { return Overlays{view_->Labelled(), view_->Explained()}; },
        [this](const QString& message) { ShowError(message); });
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
        if (binding.scope != KeyScope::Window || GoesByCharacter(binding.key)) continue;
        auto* shortcut = new QShortcut(Sequence(binding), this);
        shortcut->setContext(Qt::WindowShortcut);
        shortcut->setAutoRepeat(!IgnoresRepeat(binding.command.action));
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
    qApp->installEventFilter(new TeacherKeys(this));
    for (const QKeySequence& menuKey : {QKeySequence(Qt::SHIFT | Qt::Key_F10), QKeySequence(Qt::Key_Menu)}) {
        auto* shortcut = new QShortcut(menuKey, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [this] { OpenMenuByKey(); });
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
        case Action::TogglePause:
        case Action::StepOnce:
        case Action::Slower:
        case Action::Faster: TeachAndShow(command.action); return;
        case Action::SavePicture: saver_->SavePicture(); return;
        case Action::SaveAnimation: saver_->SaveAnimation(); return;
        case Action::ToggleLabels:
            SetOverlays(!view_->Labelled(), view_->Explained());
            RememberOverlays(view_->Labelled(), view_->Explained());
            return;
        case Action::ToggleExplanation:
            SetOverlays(view_->Labelled(), !view_->Explained());
            RememberOverlays(view_->Labelled(), view_->Explained());
            return;
        case Action::ShareLink: return;   // the page's alone
        case Action::About: ShowAbout(); return;
    }
    if (const std::function<void()> event = ModelEvent(*form_, command)) Dispatch(event);
}

// A step's tick goes through the dispatcher as any tick does.
void MainWindow::TeachAndShow(Action action) {
    const Pace before = CurrentPace();
    Timer* stepped = Teach(action, *timers_);
    if (stepped != nullptr) Dispatch([stepped] { stepped->Tick(); });
    const Pace after = PaceAfter(action, before, *timers_);
    if (stepped != nullptr || after != before) ShowPace(before, stepped != nullptr, after.limit);
}

void MainWindow::ShowPace(Pace before, bool stepped, SpeedLimit limit) {
    limit_ = limit;
    const Pace pace = ShownPace();
    setWindowTitle(FromUtf8(PaceTitle(StoredForm().caption, pace)));
    for (const auto& [action, entry] : captionedByPace_) action->setText(FromUtf8(MenuCaption(entry, pace)));
    if (speedActions_ != nullptr) {
        for (QAction* speed : speedActions_->actions()) speed->setChecked(speed->data().toInt() == pace.slowdown);
    }
    PlaceMark();
    view_->SetPace(pace);
    const QString told = FromUtf8(PaceAnnouncement(before, pace, stepped));
    if (told.isEmpty()) return;
    announced_ = told;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(&view_->Widget(), told);
    QAccessible::updateAccessibility(&event);
#endif
}

// In full screen the state stands in small grey letters in the top left corner of the
// white around the form, and only where it does not reach the form.
void MainWindow::PlaceMark() {
    const QString words = FromUtf8(PaceWords(ShownPace()));
    if (!isFullScreen() || words.isEmpty()) {
        if (paceMark_ != nullptr) paceMark_->hide();
        return;
    }
    if (paceMark_ == nullptr) {
        paceMark_ = new QLabel(viewport());
        paceMark_->setObjectName(QStringLiteral("PaceMark"));
        QPalette palette = paceMark_->palette();
        palette.setColor(QPalette::WindowText, QColor(0x80, 0x80, 0x80));
        paceMark_->setPalette(palette);
    }
    paceMark_->setText(words);
    paceMark_->adjustSize();
    paceMark_->move(8, 8);
    const SceneView& scene = view_->Widget();
    const QRect form = Reduced() ? reduced_->FormArea() : QRect(scene.mapTo(viewport(), QPoint()), scene.size());
    paceMark_->setVisible(!form.intersects(paceMark_->geometry()));
    paceMark_->raise();
}

QMenu& MainWindow::ContextMenu() {
    if (menu_ != nullptr) return *menu_;
    menu_ = new QMenu(this);
    menu_->setObjectName(QStringLiteral("ContextMenu"));
    const Pace pace = CurrentPace();
    for (const MenuEntry& entry : TeacherMenu(Platform::Desktop)) {
        switch (entry.item) {
            case MenuItem::Separator: menu_->addSeparator(); break;
            case MenuItem::Command: {
                QAction* action = menu_->addAction(FromUtf8(MenuCaption(entry, pace)));
                // The keys are the window's own; the menu only shows them.
                action->setShortcut(QKeySequence::fromString(
                    QString::fromStdString(KeyHint(Platform::Desktop, entry.command)), QKeySequence::PortableText));
                action->setShortcutContext(Qt::WidgetShortcut);
                connect(action, &QAction::triggered, this, [this, command = entry.command] {
                    // An effect through its button, as its key: the slider then has the focus.
                    if (command.action == Action::ChooseEffect) {
                        SwitchByKey(static_cast<Effect>(command.value));
                    } else {
                        Perform(command);
                    }
                });
                if (entry.checkable) {
                    action->setCheckable(true);
                    const bool labels = entry.command.action == Action::ToggleLabels;
                    action->setChecked(labels ? view_->Labelled() : view_->Explained());
                    switches_.push_back({action, entry.command.action});
                }
                if (entry.caption != entry.whilePaused) captionedByPace_.push_back({action, entry});
                if (entry.command.action == Action::SaveAnimation) saveAnimation_ = action;
                break;
            }
            case MenuItem::Speeds: AddSpeeds(*menu_); break;
            case MenuItem::Languages: AddLanguages(*menu_, MenuCaption(entry, pace)); break;
        }
    }
    // At rest there is no loop to save: the entry says why.
    menu_->setToolTipsVisible(true);
    connect(menu_, &QMenu::aboutToShow, this, [this] {
        if (saveAnimation_ == nullptr) return;
        const QString reason = FromUtf8(UnavailableReason(*form_, {Action::SaveAnimation, 0}));
        saveAnimation_->setEnabled(reason.isEmpty());
        saveAnimation_->setToolTip(reason.isEmpty() ? saveAnimation_->text() : reason);
        saveAnimation_->setStatusTip(reason);
    });
    ShowPace(pace, false);
    return *menu_;
}

void MainWindow::AddSpeeds(QMenu& menu) {
    speedActions_ = new QActionGroup(&menu);
    for (const int slowdown : PacedTimerService::kSlowdowns) {
        QAction* speed = menu.addAction(FromUtf8(SpeedCaption(slowdown)));
        speed->setCheckable(true);
        speed->setData(slowdown);
        speedActions_->addAction(speed);
        connect(speed, &QAction::triggered, this, [this, slowdown] {
            const Pace before = CurrentPace();
            timers_->SetSlowdown(slowdown);
            if (CurrentPace() != before) ShowPace(before, false);
        });
    }
}

// Each language by its own name; the choice is kept for the next start.
void MainWindow::AddLanguages(QMenu& menu, std::string_view caption) {
    QMenu* languages = menu.addMenu(FromUtf8(caption));
    languages->setObjectName(QStringLiteral("LanguageMenu"));
    auto* languageGroup = new QActionGroup(languages);
    for (const Catalogue& language : Catalogues()) {
        QAction* entry = languages->addAction(FromUtf8(language.Name()));
        entry->setCheckable(true);
        entry->setChecked(&language == &ShownLanguage());
        entry->setData(QString::fromUtf8(language.Code().data(), static_cast<qsizetype>(language.Code().size())));
        languageGroup->addAction(entry);
        connect(entry, &QAction::triggered, this, [this, &language] {
            SetLanguage(language);
            RememberLanguage(std::string(language.Code()));
        });
    }
}

void MainWindow::contextMenuEvent(QContextMenuEvent* event) {
    ContextMenu().popup(event->globalPos());
    event->accept();
}

// From the keyboard the menu opens at the control that has the focus, else at the top
// left corner of the form.
void MainWindow::OpenMenuByKey() {
    QWidget* focused = QApplication::focusWidget();
    if (focused == nullptr || focused->window() != this) focused = viewport();
    ContextMenu().popup(focused->mapToGlobal(QPoint(focused->width() / 2, focused->height() / 2)));
}

// The button's own click, so the key runs exactly what the mouse runs (the form view
// then gives the slider on show the focus, so the arrows work at once).
void MainWindow::SwitchByKey(Effect effect) {
    if (PanelButton* button = view_->Button(effect)) button->click();
}

void MainWindow::Dispatch(const std::function<void()>& event) {
    dispatcher_.Run(event);
    view_->Mirror();
    if (Reduced()) reduced_->update();
}

void MainWindow::SetLanguage(const Catalogue& language) {
    ShowLanguage(language);
    view_->Mirror();
    if (Reduced()) reduced_->update();
    // The menu is made afresh in the new language when it next opens (not here: this
    // may run from one of its own entries).
    if (menu_ != nullptr) {
        menu_->deleteLater();
        menu_ = nullptr;
        captionedByPace_.clear();
        speedActions_ = nullptr;
    }
    setWindowTitle(FromUtf8(PaceTitle(StoredForm().caption, ShownPace())));
    PlaceMark();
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
    const FitPlan plan = PlanFit({room.width(), room.height()},
                                 {frame.left() + frame.right(), frame.top() + frame.bottom()});
    return plan.scale > 0 ? plan : FitPlan{1, FormSize()};
}

// The labels and the explanation's strip; the form grows by the strip, and the window
// by the form at its scale (or the fit takes it, maximized or full screen).
void MainWindow::SetOverlays(bool labels, bool explanation) {
    const bool grows = explanation != view_->Explained();
    const bool reduced = chosen_.Reduced();
    ShowExplanationStrip(explanation);
    view_->SetOverlays(labels, explanation);
    for (const auto& [action, toggles] : switches_) {
        action->setChecked(toggles == Action::ToggleLabels ? labels : explanation);
    }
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
    const auto whole = [](int k) { return FitPlan{k, {FormSize().width * k, FormSize().height * k}}; };
    chosen_ = whole(std::clamp(scale, kMinScale, kMaxScale));
    if (scale == kFitScale) {
        QScreen* screen = this->screen() != nullptr ? this->screen() : QGuiApplication::primaryScreen();
        if (screen != nullptr) chosen_ = RoomPlan(screen->availableGeometry().size(), Frame());
        if (chosen_.scale > kMaxScale) chosen_ = whole(kMaxScale);
    }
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
    for (QShortcut* shortcut : leaveFullScreen_) shortcut->setEnabled(fullScreen);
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
