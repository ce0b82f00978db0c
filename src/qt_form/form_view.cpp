// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt_form/form_view.h"

#include <QAccessibleWidget>

#include "qt_form/explanation_view.h"
#include "qt_form/label_view.h"
#include "qt_form/display_painter.h"
#include "qt_form/palette_colors.h"
#include "qt_form/panel_view.h"
#include "qt_form/scene_view.h"
#include "qt_form/scroll_bar_view.h"
#include "presentation/description.h"
#include "presentation/explanation.h"
#include "presentation/labels.h"

namespace tarnivel {
namespace {

// The length is passed along because a string_view need not end in a null character.
QString FromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// To assistive technology the scene is an animation with its own name and a description
// of what it shows.
QAccessibleInterface* SceneAccessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(SceneView::staticMetaObject.className()) && object->isWidgetType()) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Animation);
    }
    // The explanation reads as text; its name is the whole explanation.
    if (className == QLatin1String(ExplanationView::staticMetaObject.className()) && object->isWidgetType()) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::StaticText);
    }
    // Null leaves any other class to Qt's remaining factories and its own default interfaces.
    return nullptr;
}

}  // namespace

FormView::FormView(TForm1& form) : form_(form), compositor_(form.scene) {
    // The factory is registered for the whole process, so the static runs this once however many
    // views are built.
    static const bool accessibleFactoryInstalled = [] {
        QAccessible::installFactory(SceneAccessibleFactory);
        return true;
    }();
    Q_UNUSED(accessibleFactoryInstalled);
    form_.scene.TakeChanges(changes_);  // the widgets are built from the state as it is now
    changes_.clear();
    // Mirror() recomposes stale rectangles only, so the whole frame has to be drawn once before
    // the scene view gets it.
    compositor_.ComposeAll();

    sceneView_ = new SceneView(compositor_.Frame());
    QPalette palette = sceneView_->palette();
    palette.setColor(QPalette::Window, ToQColor(StoredForm().color, palette));
    sceneView_->setPalette(palette);
    Build();
    // This must follow Build(), which fills translators_: a slider gets its accessible name and
    // value texts from there and nowhere else in this class.
    Retranslate();
}

// The QPointer is null if an owner has already deleted the widget, so it is not deleted twice. The
// control widgets go with it as its children.
FormView::~FormView() { delete sceneView_.data(); }

void FormView::Build() {
    const Scene& scene = form_.scene;
    // Both vectors are indexed by element index. A null widget or an empty mirror marks an element
    // without a widget of its own; Panel6 is entered beforehand as the root that the other
    // controls hang from.
    std::vector<QWidget*> widgets(scene.Elements().size(), nullptr);
    mirrors_.assign(scene.Elements().size(), {});
    widgets[form_.Panel6.Index()] = sceneView_;

    // In layout order, so that a later control lies over an earlier one.
    for (const Control& control : FormControls(scene)) {
        // A parent has to come before its children in the list: its entry is still null until its
        // own turn, and the child would be skipped as if it were composed.
        QWidget* parent = widgets[control.element->Parent()->Index()];
        if (parent == nullptr) continue;  // inside a panel the compositor draws
        const int i = control.element->Index();
        switch (control.kind) {
            case ControlKind::Panel: {
                auto* view = new PanelView(static_cast<Panel&>(*control.element), parent);
                widgets[i] = view;
                mirrors_[i] = [view] { view->Mirror(); };
                scalers_.push_back([view](int scale) { view->SetScale(scale); });
                break;
            }
            case ControlKind::EffectButton: {
                auto* button = new PanelButton(static_cast<Panel&>(*control.element), parent);
                // The session then gives the slider on show the focus (FocusShownSlider),
                // by the mouse's reason when the mouse pressed.
                QObject::connect(button, &QAbstractButton::clicked, button,
                                 [this, button, effect = control.effect] {
                                     // FocusShownSlider() reads this flag, so it sees a mouse
                                     // press only when called from within the command handler.
                                     // Once Send() returns, the flag is down again and a later
                                     // call counts as a keyboard one.
                                     clickedByMouse_ = button->ClickedByMouse();
                                     Send({Action::ChooseEffect, static_cast<int>(effect)});
                                     clickedByMouse_ = false;
                                 });
                buttons_.emplace_back(control.effect, button);
                widgets[i] = button;
                mirrors_[i] = [button] { button->Mirror(); };
                translators_.push_back([button] { button->Retranslate(); });
                scalers_.push_back([button](int scale) { button->SetScale(scale); });
                break;
            }
            case ControlKind::Label: {
                auto* view = new LabelView(static_cast<Label&>(*control.element), parent);
                widgets[i] = view;
                mirrors_[i] = [view] { view->Mirror(); };
                // Mirror() reads the caption again in the language on show and refits it, so it
                // serves as the translator too.
                translators_.push_back([view] { view->Mirror(); });
                scalers_.push_back([view](int scale) { view->SetScale(scale); });
                break;
            }
            case ControlKind::Slider: {
                auto* view = new ScrollBarView(static_cast<ScrollBar&>(*control.element), parent);
                // The control is copied into the closure, which outlives the loop's reference to
                // it.
                translators_.push_back([view, control] {
                    view->setAccessibleName(FromUtf8(AccessibleName(control)));
                    QStringList values;
                    // Both ends are included, so entry n of the list belongs to position Min + n.
                    for (int position = ScrollBar::Min; position <= ScrollBar::Max; ++position) {
                        values << FromUtf8(ValueWords(*control.element, position));
                    }
                    view->SetValueTexts(values);
                });
                // A move the model did not take (nothing to do) is put back at once.
                QObject::connect(view, &QAbstractSlider::valueChanged, view, [this, view](int position) {
                    Send({Action::SetLevel, position});
                    view->Mirror();
                });
                sliders_.push_back(view);
                widgets[i] = view;
                mirrors_[i] = [view] { view->Mirror(); };
                scalers_.push_back([view](int scale) { view->SetScale(scale); });
                break;
            }
        }
    }
}

// After a press, however made, the slider on show has the focus, so that the arrows move
// it at once; from the keyboard with its ring.
void FormView::FocusShownSlider() {
    // With no slider on show the focus stays where it is.
    if (ScrollBarView* slider = ShownSlider()) {
        slider->setFocus(clickedByMouse_ ? Qt::MouseFocusReason : Qt::ShortcutFocusReason);
    }
}

void FormView::Send(Command command) {
    if (onCommand_) onCommand_(command);
}

// Every word in the language on show: captions, names, value words, the description.
void FormView::Retranslate() {
    language_ = &ShownLanguage();
    for (const auto& translate : translators_) translate();
    sceneView_->setAccessibleName(FromUtf8(SceneName()));
    description_ = SceneDescription(form_, pace_);
    sceneView_->setAccessibleDescription(QString::fromStdString(description_));
    ShowOverlays();
}

void FormView::Mirror() {
    // Languages are compared by address, so another Catalogue object counts as a switch. The test
    // stands before the early return below because a switch of language leaves no change in the
    // model's record.
    if (language_ != &ShownLanguage()) Retranslate();
    changes_.clear();
    form_.scene.TakeChanges(changes_);
    if (changes_.empty()) return;
    for (const ElementChange& change : changes_) {
        // An element without a widget has an empty mirror; its change reaches the screen through
        // the recomposed rectangles below.
        if (const auto& mirror = mirrors_[change.element->Index()]) mirror();
    }
    Describe();
    ShowOverlays();
    stale_.clear();
    StaleRects(changes_, stale_);
    for (const Rect& area : stale_) {
        // The frame must be up to date before the scene view is told to repaint the same area from
        // it.
        compositor_.Compose(area);
        sceneView_->Refresh(area);
    }
}

void FormView::Describe() {
    std::string description = SceneDescription(form_, pace_);
    // An unchanged description is not set again, so assistive technology is not told of it after
    // every event.
    if (description != description_) {
        description_ = std::move(description);
        sceneView_->setAccessibleDescription(QString::fromStdString(description_));
    }
}

void FormView::SetOverlays(bool labels, bool explanation) {
    if (labels != labels_) {
        labels_ = labels;
        // An empty key differs from any that ShowOverlays() builds, so labels just switched on are
        // painted at once.
        labelled_.clear();
        if (labels_) {
            // The list is built at paint time from the form and scale of that moment, so neither a
            // model change nor a new scale needs another overlay.
            sceneView_->SetOverlay([this](QPainter& painter) { PaintDisplayList(painter, LabelsDrawing(form_, scale_)); });
        } else {
            sceneView_->SetOverlay({});
        }
    }
    if (explanation && explanation_ == nullptr) {
        explanation_ = new ExplanationView(sceneView_);
        explanation_->SetScale(scale_);
        // Qt keeps a child hidden when it is created after its parent was shown, hence the
        // explicit show().
        explanation_->show();
    } else if (!explanation && explanation_ != nullptr) {
        delete explanation_;
        explanation_ = nullptr;
    }
    sceneView_->SetRowsBelow(explanation ? ExplanationHeight() : 0);
    ShowOverlays();
}

// The labels are drawn anew when what they are placed by changes; the explanation
// follows the state.
void FormView::ShowOverlays() {
    if (labels_) {
        // The key joins the effect's number, the language code and one digit for each band
        // picture. Effect 1 in a language coded xx with only Image30 showing gives 1xx01000; when
        // a band changes, the key differs and the scene is repainted.
        std::string from = std::to_string(static_cast<int>(EffectOnShow(form_))) + std::string(ShownLanguage().Code());
        for (const Image* band : {&form_.Image2, &form_.Image30, &form_.Image31, &form_.Image11, &form_.Image15}) {
            from += band->Showing() ? '1' : '0';
        }
        if (from != labelled_) {
            labelled_ = std::move(from);
            sceneView_->update();
        }
    }
    // SetText() returns early for the same text, so this may run after every change.
    if (explanation_ != nullptr) explanation_->SetText(std::string(Explanation(form_)));
}

void FormView::SetPace(Pace pace) {
    pace_ = pace;
    // The pace is not part of the model's change record, so the description is renewed here
    // without waiting for Mirror().
    Describe();
}

void FormView::SetScale(int scale) {
    if (scale == scale_) return;
    scale_ = scale;
    sceneView_->SetScale(scale_);
    // An explanation strip created later is not in scalers_; SetOverlays() gives it the current
    // scale itself.
    for (const auto& setScale : scalers_) setScale(scale_);
    if (explanation_ != nullptr) explanation_->SetScale(scale_);
}

QImage FormView::ClientImage() {
    // Changes still waiting in the model are brought in first, so the picture never lags behind
    // it.
    Mirror();
    QImage image(sceneView_->size(), QImage::Format_RGB32);
    // With a ratio of 1 an image pixel is a widget pixel, whatever the screen's ratio.
    image.setDevicePixelRatio(1.0);
    sceneView_->render(&image);
    return image;
}

PanelButton* FormView::Button(Effect effect) const {
    for (const auto& [chooses, button] : buttons_) {
        if (chooses == effect) return button;
    }
    // Null when no button was built for the effect.
    return nullptr;
}

ScrollBarView* FormView::ShownSlider() const {
    for (ScrollBarView* view : sliders_) {
        // isHidden() tells whether the slider itself is hidden; isVisible() would also be false
        // while the window around it is not shown, and no slider would be found.
        if (!view->isHidden()) return view;
    }
    return nullptr;
}

// Sliders and effect buttons each keep their own press, so both kinds are told.
void FormView::CancelPresses() {
    for (ScrollBarView* view : sliders_) view->CancelPress();
    for (const auto& [effect, button] : buttons_) button->CancelPress();
}

}  // namespace tarnivel
