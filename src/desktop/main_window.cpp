#include "desktop/main_window.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QWindow>
#include <QtGlobal>
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include <QAccessibleAnnouncementEvent>
#endif

#include <algorithm>
#include <array>

#include <string_view>
#include <utility>

#include "desktop/label_view.h"
#include "desktop/panel_view.h"
#include "desktop/palette_colors.h"
#include "desktop/scene_view.h"
#include "desktop/scroll_bar_view.h"

namespace tarnivel {
namespace {

// Each slider is read out by assistive technology under the name of the label beside it
// ("osvětlení", "napětí"), and its positions as the label writes them.
struct SliderWords {
    std::string_view slider;
    std::string_view label;
    const char* values[3];
};
constexpr SliderWords kSliderWords[] = {
    {"ScrollBar1", "Label1", {"0", "1", "2"}},
    {"ScrollBar2", "Label2", {"0 V", "1,7 V", "1,9 V"}},
};

const SliderWords* WordsOf(std::string_view slider) {
    for (const SliderWords& words : kSliderWords) {
        if (words.slider == slider) return &words;
    }
    return nullptr;
}

QString SliderName(const Scene& scene, std::string_view slider) {
    const SliderWords* words = WordsOf(slider);
    if (words == nullptr) return {};
    const QString caption = QString::fromStdString(scene.LabelNamed(words->label).Caption());
    return caption.section(QLatin1Char(':'), 0, 0).trimmed();
}

QStringList SliderValues(std::string_view slider) {
    const SliderWords* words = WordsOf(slider);
    if (words == nullptr) return {};
    return {QString::fromUtf8(words->values[0]), QString::fromUtf8(words->values[1]),
            QString::fromUtf8(words->values[2])};
}

const QSize kFormSize(865, 441);

QString Words(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
QString Words(TeacherText text) { return Words(Text(text)); }

// To assistive technology the window is a frame with its caption as its name (a scroll
// area would read as a mere filler), and the scene an animation with its own name and
// a description of what it shows.
class RoleAccessible : public QAccessibleWidget {
public:
    RoleAccessible(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->isWindow()) return widget()->windowTitle();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* WindowAccessibleFactory(const QString& className, QObject* object) {
    if (!object->isWidgetType()) return nullptr;
    if (className == QLatin1String(MainWindow::staticMetaObject.className())) {
        return new RoleAccessible(static_cast<QWidget*>(object), QAccessible::Window);
    }
    if (className == QLatin1String(SceneView::staticMetaObject.className())) {
        return new RoleAccessible(static_cast<QWidget*>(object), QAccessible::Animation);
    }
    return nullptr;
}

}  // namespace

MainWindow::MainWindow(std::unique_ptr<QtTimerService> timers)
    : timers_(timers ? std::move(timers) : std::make_unique<QtTimerService>()),
      ownedForm_(std::make_unique<TForm1>(*timers_)),
      form_(*ownedForm_),
      compositor_(form_.scene),
      dispatcher_([this](const std::string& message) { ReportError(message); }),
      sceneView_(nullptr) {
    timers_->OnDue = [this](Timer& timer) { Dispatch([&timer] { timer.Tick(); }); };
    form_.FormCreate();
    Build();
}

MainWindow::MainWindow(TForm1& form)
    : form_(form),
      compositor_(form_.scene),
      dispatcher_([this](const std::string& message) { ReportError(message); }),
      sceneView_(nullptr) {
    Build();
}

void MainWindow::Build() {
    static const bool accessibleFactoryInstalled = [] {
        QAccessible::installFactory(WindowAccessibleFactory);
        return true;
    }();
    Q_UNUSED(accessibleFactoryInstalled);
    const FormLayout& stored = StoredForm();
    setWindowTitle(QString::fromUtf8(stored.caption.data(), static_cast<qsizetype>(stored.caption.size())));
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(false);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette formPalette = viewport()->palette();
    formPalette.setColor(QPalette::Window, ToQColor(stored.color, formPalette));
    viewport()->setPalette(formPalette);
    viewport()->setAutoFillBackground(true);

    form_.scene.TakeChanges(changes_);  // the widgets are built from the state as it is now
    changes_.clear();
    compositor_.ComposeAll();

    sceneView_ = new SceneView(compositor_.Frame());
    sceneView_->setAccessibleName(QStringLiteral("Pásový diagram přechodu PN"));
    sceneView_->setAccessibleDescription(SceneDescription());
    setWidget(sceneView_);
    BuildControls();
    BuildKeys();

    move(stored.left, stored.top);
    resize(stored.clientWidth, stored.clientHeight);
}

MainWindow::~MainWindow() {
    // The widgets refer to the model; they go first.
    delete takeWidget();
}

void MainWindow::BuildControls() {
    const tarnivel::Scene& scene = form_.scene;
    std::vector<QWidget*> widgets(scene.Elements().size(), nullptr);
    mirrors_.assign(scene.Elements().size(), {});
    widgets[form_.Panel6.Index()] = sceneView_;

    // In layout order, so that a later control lies over an earlier one.
    for (Element* e : scene.Elements()) {
        if (e->Parent() == nullptr) continue;
        QWidget* parent = widgets[e->Parent()->Index()];
        if (parent == nullptr) continue;  // inside a panel the compositor draws
        const int i = e->Index();
        switch (e->Kind()) {
            case ElementKind::Picture: break;
            case ElementKind::Panel: {
                auto& panel = static_cast<tarnivel::Panel&>(*e);
                if (!panel.Caption().empty()) {
                    auto* button = new PanelButton(panel, parent);
                    connect(button, &QAbstractButton::clicked, this,
                            [this, &panel] { Dispatch([&panel] { panel.Click(); }); });
                    buttons_.push_back(button);
                    widgets[i] = button;
                    mirrors_[i] = [button] { button->Mirror(); };
                    scalers_.push_back([button](int scale) { button->SetScale(scale); });
                } else if (scene.HoldsControls(panel)) {
                    auto* view = new PanelView(panel, parent);
                    widgets[i] = view;
                    mirrors_[i] = [view] { view->Mirror(); };
                    scalers_.push_back([view](int scale) { view->SetScale(scale); });
                }
                break;
            }
            case ElementKind::Label: {
                auto* view = new LabelView(static_cast<Label&>(*e), parent);
                widgets[i] = view;
                mirrors_[i] = [view] { view->Mirror(); };
                scalers_.push_back([view](int scale) { view->SetScale(scale); });
                break;
            }
            case ElementKind::Slider: {
                auto& scrollBar = static_cast<ScrollBar&>(*e);
                auto* view = new ScrollBarView(scrollBar, parent);
                view->setAccessibleName(SliderName(scene, scrollBar.Name()));
                view->SetValueTexts(SliderValues(scrollBar.Name()));
                connect(view, &QAbstractSlider::valueChanged, this,
                        [this, &scrollBar](int position) {
                            Dispatch([&] { scrollBar.SetPosition(position); });
                        });
                scrollBars_.push_back(view);
                widgets[i] = view;
                mirrors_[i] = [view] { view->Mirror(); };
                scalers_.push_back([view](int scale) { view->SetScale(scale); });
                break;
            }
        }
    }

    // At start the first slider on show has the keyboard focus.
    for (ScrollBarView* view : scrollBars_) {
        if (!view->isHidden()) {
            view->setFocus(Qt::OtherFocusReason);
            break;
        }
    }
}

namespace {

// The key P where the layout has no Latin letters: X11 key code 33 (evdev KEY_P + 8) on
// X11 and Wayland, scan code 0x19 on Windows.
bool IsKeyP(const QKeyEvent& event) {
#ifdef Q_OS_WIN
    return event.nativeScanCode() == 0x19;
#else
    return event.nativeScanCode() == 33;
#endif
}

// The character a key types, for the teacher's controls; 0 for a key with Ctrl, Alt or
// the logo key held, or one that types nothing.
char32_t TypedCharacter(const QKeyEvent& event) {
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return 0;
    const QString text = event.text();
    if (text.size() != 1) return 0;
    const QChar typed = text.front();
    if (typed.isLetter() && typed.script() != QChar::Script_Latin && IsKeyP(event)) return U'p';
    return typed.unicode();
}

}  // namespace

// A key pressed anywhere in the window (a slider or a button has the focus) that types a
// teacher's character is the teacher's, before the control sees it; holding P does not
// flicker the pause. It watches the whole application, since a key goes to the focused
// control; it belongs to the window and goes with it.
class MainWindow::TeacherKeys : public QObject {
public:
    explicit TeacherKeys(MainWindow* window) : QObject(window), window_(window) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
        if (static_cast<QWidget*>(watched)->window() != window_) return false;
        const auto& key = static_cast<const QKeyEvent&>(*event);
        const std::optional<TeacherAction> action = TeacherActionOf(TypedCharacter(key));
        if (!action) return false;
        if (!(key.isAutoRepeat() && *action == TeacherAction::TogglePause)) window_->Teach(*action);
        return true;
    }

private:
    MainWindow* window_;
};

void MainWindow::BuildKeys() {
    const auto key = [this](QKeySequence sequence, auto action) {
        auto* shortcut = new QShortcut(sequence, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, action);
        return shortcut;
    };
    key(QKeySequence(Qt::ALT | Qt::Key_F), [this] { SwitchByKey("Panel2"); });
    key(QKeySequence(Qt::ALT | Qt::Key_E), [this] { SwitchByKey("Panel3"); });
    key(QKeySequence(Qt::CTRL | Qt::Key_C), [this] { CopyPicture(); });
    key(QKeySequence(Qt::CTRL | Qt::Key_Q), [this] { close(); });
    key(QKeySequence(Qt::Key_F11), [this] { ToggleFullScreen(); });
    leaveFullScreen_ = key(QKeySequence(Qt::Key_Escape), [this] {
        setWindowState(windowState() & ~Qt::WindowFullScreen);
    });
    leaveFullScreen_->setEnabled(false);
    // The teacher's controls go by the character a key types (TeacherKey), not by
    // shortcuts: Qt's shortcuts miss "+" where it is unshifted (the Czech layout's 1 key)
    // and P on a layout without Latin letters.
    if (timers_) qApp->installEventFilter(new TeacherKeys(this));
    key(QKeySequence(Qt::SHIFT | Qt::Key_F10), [this] { OpenMenuByKey(); });
    key(QKeySequence(Qt::Key_Menu), [this] { OpenMenuByKey(); });
}

void MainWindow::ToggleFullScreen() { setWindowState(windowState() ^ Qt::WindowFullScreen); }

void MainWindow::CopyPicture() { QGuiApplication::clipboard()->setImage(ClientImage()); }

Pace MainWindow::CurrentPace() const { return timers_ ? PaceOf(*timers_) : Pace{}; }

// A step's tick goes through the dispatcher as any tick does.
void MainWindow::Teach(TeacherAction action) {
    if (!timers_) return;
    const Pace before = PaceOf(*timers_);
    Timer* stepped = Perform(action, *timers_);
    if (stepped != nullptr) Dispatch([stepped] { stepped->Tick(); });
    if (stepped != nullptr || CurrentPace() != before) ShowPace(before, stepped != nullptr);
}

void MainWindow::ShowPace(Pace before, bool stepped) {
    const Pace pace = CurrentPace();
    const FormLayout& stored = StoredForm();
    setWindowTitle(Words(PaceTitle(stored.caption, pace)));
    if (pauseAction_ != nullptr) {
        pauseAction_->setText(Words(pace.paused ? TeacherText::Resume : TeacherText::Pause));
        for (QAction* speed : speedActions_->actions()) speed->setChecked(speed->data().toInt() == pace.slowdown);
    }
    PlaceMark();
    sceneView_->setAccessibleDescription(SceneDescription());
    const QString told = Words(PaceAnnouncement(before, pace, stepped));
    if (told.isEmpty()) return;
    announced_ = told;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(sceneView_, told);
    QAccessible::updateAccessibility(&event);
#endif
}

// In full screen the state stands in small grey letters in the top left corner of the
// white around the form, and only where it does not reach the form.
void MainWindow::PlaceMark() {
    if (sceneView_ == nullptr) return;
    const QString words = Words(PaceWords(CurrentPace()));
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
        paceMark_->setAccessibleName(QString());
    }
    paceMark_->setText(words);
    paceMark_->adjustSize();
    paceMark_->move(8, 8);
    const QRect form(sceneView_->mapTo(viewport(), QPoint()), sceneView_->size());
    paceMark_->setVisible(!form.intersects(paceMark_->geometry()));
    paceMark_->raise();
}

QMenu& MainWindow::ContextMenu() {
    if (menu_ != nullptr) return *menu_;
    menu_ = new QMenu(this);
    menu_->setObjectName(QStringLiteral("ContextMenu"));
    // The keys are the window's own shortcuts; the menu only shows them.
    const auto item = [this](QString text, QKeySequence shown, auto run) {
        QAction* action = menu_->addAction(text);
        action->setShortcut(shown);
        action->setShortcutContext(Qt::WidgetShortcut);
        connect(action, &QAction::triggered, this, run);
        return action;
    };
    const bool teaching = timers_ != nullptr;
    if (teaching) {
        pauseAction_ = item(Words(TeacherText::Pause), QKeySequence(Qt::Key_P),
                            [this] { Teach(TeacherAction::TogglePause); });
        item(Words(TeacherText::Step), QKeySequence(Qt::Key_Period), [this] { Teach(TeacherAction::Step); });
        menu_->addSeparator();
        item(Words(TeacherText::Slower), QKeySequence(Qt::Key_Minus), [this] { Teach(TeacherAction::Slower); });
        item(Words(TeacherText::Faster), QKeySequence(Qt::Key_Plus), [this] { Teach(TeacherAction::Faster); });
        speedActions_ = new QActionGroup(menu_);
        for (const int slowdown : PacedTimerService::kSlowdowns) {
            QAction* speed = menu_->addAction(Words(SpeedCaption(slowdown)));
            speed->setCheckable(true);
            speed->setData(slowdown);
            speedActions_->addAction(speed);
            connect(speed, &QAction::triggered, this, [this, slowdown] {
                const Pace before = CurrentPace();
                timers_->SetSlowdown(slowdown);
                if (CurrentPace() != before) ShowPace(before, false);
            });
        }
        menu_->addSeparator();
    }
    item(Words(TeacherText::FullScreen), QKeySequence(Qt::Key_F11), [this] { ToggleFullScreen(); });
    item(Words(TeacherText::CopyPicture), QKeySequence(Qt::CTRL | Qt::Key_C), [this] { CopyPicture(); });
    menu_->addSeparator();
    item(Words(TeacherText::Quit), QKeySequence(Qt::CTRL | Qt::Key_Q), [this] { close(); });
    if (teaching) ShowPace(CurrentPace(), false);
    return *menu_;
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

// The button's own click, so the key runs exactly what the mouse runs; when it did
// switch, the slider now shown takes the focus, so the arrows work at once.
void MainWindow::SwitchByKey(const char* name) {
    const auto button = std::find_if(buttons_.begin(), buttons_.end(),
                                     [name](PanelButton* b) { return b->objectName() == QLatin1String(name); });
    if (button == buttons_.end()) return;
    const auto shown = [this]() -> ScrollBarView* {
        for (ScrollBarView* view : scrollBars_) {
            if (!view->isHidden()) return view;
        }
        return nullptr;
    };
    ScrollBarView* before = shown();
    (*button)->click();
    ScrollBarView* after = shown();
    if (after != nullptr && after != before) after->setFocus(Qt::ShortcutFocusReason);
}

void MainWindow::Dispatch(const std::function<void()>& event) {
    dispatcher_.Run(event);
    Mirror();
}

void MainWindow::ReportError(const std::string& message) {
    // The box opens once the Qt event that carried the handler call is done with, so
    // that no slider or button is left half way through a press under it.
    QTimer::singleShot(0, this, [this, text = QString::fromStdString(message)] { ShowError(text); });
}

void MainWindow::Mirror() {
    changes_.clear();
    form_.scene.TakeChanges(changes_);
    if (changes_.empty()) return;
    for (const ElementChange& change : changes_) {
        if (const auto& mirror = mirrors_[change.element->Index()]) mirror();
    }
    // The words change only with the effect, the level and whether a timer runs.
    const std::array<int, 4> described{form_.PhotovoltaicOnShow(), form_.ScrollBar1.Position(),
                                       form_.ScrollBar2.Position(), form_.RunningTimer() != nullptr};
    if (described != described_) {
        described_ = described;
        sceneView_->setAccessibleDescription(SceneDescription());
    }
    stale_.clear();
    StaleRects(changes_, stale_);
    for (const Rect& area : stale_) {
        compositor_.Compose(area);
        sceneView_->Refresh(area);
    }
}

QImage MainWindow::ClientImage() {
    Mirror();
    QImage image(sceneView_->size(), QImage::Format_RGB32);
    image.setDevicePixelRatio(1.0);
    sceneView_->render(&image);
    return image;
}

void MainWindow::ShowError(const QString& message) {
    for (ScrollBarView* view : scrollBars_) view->CancelPress();
    for (PanelButton* button : buttons_) button->CancelPress();
    QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(), message,
                    QMessageBox::Ok, this);
    box.exec();  // timers go on ticking meanwhile
    Mirror();
}

// The window itself holds the focus when no control does; it does not scroll on keys.
void MainWindow::keyPressEvent(QKeyEvent* event) { QWidget::keyPressEvent(event); }

QString MainWindow::SceneDescription() const {
    const bool photovoltaic = form_.PhotovoltaicOnShow();
    const ScrollBar& slider = photovoltaic ? form_.ScrollBar1 : form_.ScrollBar2;
    const QString level = SliderValues(slider.Name()).value(slider.Position());
    QString going = form_.RunningTimer() != nullptr ? QStringLiteral("běží") : QStringLiteral("stojí");
    if (form_.RunningTimer() != nullptr && !RunningAnimationWords(CurrentPace()).empty()) {
        going = Words(RunningAnimationWords(CurrentPace()));
    }
    return QStringLiteral("%1, %2 %3, animace %4.")
        .arg(photovoltaic ? QStringLiteral("Fotovoltaický jev") : QStringLiteral("Elektroluminiscenční jev"),
             photovoltaic ? QStringLiteral("osvětlení") : QStringLiteral("napětí"), level, going);
}

int MainWindow::LargestScale(QSize room) {
    return std::max(1, std::min(room.width() / kFormSize.width(), room.height() / kFormSize.height()));
}

void MainWindow::SetStartScale(int scale) {
    if (scale == kFitScale) {
        QScreen* screen = this->screen() != nullptr ? this->screen() : QGuiApplication::primaryScreen();
        scale = screen != nullptr ? LargestScale(screen->availableGeometry().size()) : 1;
    }
    chosenScale_ = std::clamp(scale, 1, 4);
    ApplyScale(chosenScale_);
    resize(kFormSize * chosenScale_);
}

void MainWindow::ApplyScale(int scale) {
    if (scale == scale_) return;
    scale_ = scale;
    sceneView_->SetScale(scale_);
    for (const auto& setScale : scalers_) setScale(scale_);
}

// Maximized or full screen the form takes the room it has; otherwise the chosen scale.
void MainWindow::FollowWindowState() {
    const bool fullScreen = isFullScreen();
    if (leaveFullScreen_ != nullptr) leaveFullScreen_->setEnabled(fullScreen);
    const Qt::Alignment alignment = fullScreen ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop;
    if (this->alignment() != alignment) setAlignment(alignment);
    ApplyScale(fullScreen || isMaximized() ? LargestScale(size()) : chosenScale_);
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
        FitScreen();
    }
}

// The window, frame included, within the screen's free area: smaller if it must be (the
// scroll bars then appear), and moved in from the stored place only as far as needed.
void MainWindow::FitScreen() {
    if (isMaximized() || isFullScreen() || screen() == nullptr) return;
    const QRect room = screen()->availableGeometry();
    const QMargins frame = windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
    const QSize frameSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    const QSize client = size().boundedTo(room.size() - frameSize);
    if (client != size()) resize(client);
    const QSize outer = client + frameSize;
    if (room.contains(QRect(pos(), outer))) return;
    move(std::clamp(x(), room.left(), room.left() + room.width() - outer.width()),
         std::clamp(y(), room.top(), room.top() + room.height() - outer.height()));
}

}  // namespace tarnivel
