#include "desktop/main_window.h"

#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>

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
// ("osvětlení", "napětí").
constexpr std::pair<std::string_view, std::string_view> kSliderLabels[] = {
    {"ScrollBar1", "Label1"},
    {"ScrollBar2", "Label2"},
};

QString SliderName(const Scene& scene, std::string_view slider) {
    for (const auto& [name, label] : kSliderLabels) {
        if (name != slider) continue;
        const QString caption = QString::fromStdString(scene.LabelNamed(label).Caption());
        return caption.section(QLatin1Char(':'), 0, 0).trimmed();
    }
    return {};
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
    setWidget(sceneView_);
    BuildControls();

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
                } else if (scene.HoldsControls(panel)) {
                    auto* view = new PanelView(panel, parent);
                    widgets[i] = view;
                    mirrors_[i] = [view] { view->Mirror(); };
                }
                break;
            }
            case ElementKind::Label: {
                auto* view = new LabelView(static_cast<Label&>(*e), parent);
                widgets[i] = view;
                mirrors_[i] = [view] { view->Mirror(); };
                break;
            }
            case ElementKind::Slider: {
                auto& scrollBar = static_cast<ScrollBar&>(*e);
                auto* view = new ScrollBarView(scrollBar, parent);
                view->setAccessibleName(SliderName(scene, scrollBar.Name()));
                connect(view, &QAbstractSlider::valueChanged, this,
                        [this, &scrollBar](int position) {
                            Dispatch([&] { scrollBar.SetPosition(position); });
                        });
                scrollBars_.push_back(view);
                widgets[i] = view;
                mirrors_[i] = [view] { view->Mirror(); };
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

}  // namespace tarnivel
