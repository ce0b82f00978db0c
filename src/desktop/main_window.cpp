#include "desktop/main_window.h"

#include <QAccessibleWidget>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMessageBox>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QWindow>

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

void MainWindow::BuildKeys() {
    const auto key = [this](QKeySequence sequence, auto action) {
        auto* shortcut = new QShortcut(sequence, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, action);
        return shortcut;
    };
    key(QKeySequence(Qt::ALT | Qt::Key_F), [this] { SwitchByKey("Panel2"); });
    key(QKeySequence(Qt::ALT | Qt::Key_E), [this] { SwitchByKey("Panel3"); });
    key(QKeySequence(Qt::CTRL | Qt::Key_C), [this] { QGuiApplication::clipboard()->setImage(ClientImage()); });
    key(QKeySequence(Qt::CTRL | Qt::Key_Q), [this] { close(); });
    key(QKeySequence(Qt::Key_F11), [this] { setWindowState(windowState() ^ Qt::WindowFullScreen); });
    leaveFullScreen_ = key(QKeySequence(Qt::Key_Escape), [this] {
        setWindowState(windowState() & ~Qt::WindowFullScreen);
    });
    leaveFullScreen_->setEnabled(false);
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
    return QStringLiteral("%1, %2 %3, animace %4.")
        .arg(photovoltaic ? QStringLiteral("Fotovoltaický jev") : QStringLiteral("Elektroluminiscenční jev"),
             photovoltaic ? QStringLiteral("osvětlení") : QStringLiteral("napětí"), level,
             form_.RunningTimer() != nullptr ? QStringLiteral("běží") : QStringLiteral("stojí"));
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
