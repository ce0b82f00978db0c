// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The form as Qt widgets: the compositor's frame in a SceneView (Panel6), and over it a
// widget for each control of the presentation floor (PanelView, PanelButton, LabelView,
// ScrollBarView), all at one whole-number scale. It mirrors the model after each event:
// widgets from their elements, the stale rectangles of the scene recomposed and
// repainted, the scene's name and description for assistive technology.
//
// The window shows it in its scroll area and feeds it the user's input; the driver draws
// its pictures with it on Qt's offscreen platform. It owns no timer, key or error box:
// those are the window's.
#pragma once

#include <QImage>
#include <QPointer>

#include <functional>
#include <string>
#include <vector>

#include "qt_form/scene_view.h"
#include "model/form.h"
#include "presentation/actions.h"
#include "presentation/controls.h"
#include "presentation/teacher_controls.h"
#include "presentation/texts.h"
#include "scene/compositor.h"

namespace tarnivel {

class ScrollBarView;
class PanelButton;
class ExplanationView;

class FormView {
public:
    // Builds the widgets from the model as it is now (its change record is drained). The
    // widgets refer to `form`, which must outlive them.
    explicit FormView(TForm1& form);
    ~FormView();
    FormView(const FormView&) = delete;
    FormView& operator=(const FormView&) = delete;

    // What the user does on the widgets (a click on an effect button, a slider moved),
    // handed on; without a handler the widgets' input reaches nothing.
    void OnCommand(std::function<void(Command)> handler) { onCommand_ = std::move(handler); }

    // The top widget, Panel6, with every control on it. Whoever it is handed to may own
    // it; the view deletes it at its end if it still exists.
    SceneView& Widget() const { return *sceneView_; }

    // Brings the widgets and the scene up to date with the model, and every text with
    // the language on show (presentation/texts.h) when it changed.
    void Mirror();

    // The teacher's time as the window runs it, for the scene's description.
    void SetPace(Pace pace);

    // The labels on the diagram and the explanation's strip under it (the view grows by
    // the strip), off at first.
    void SetOverlays(bool labels, bool explanation);
    bool Labelled() const { return labels_; }
    bool Explained() const { return explanation_ != nullptr; }

    // Screen pixels per layout pixel, for the scene and every control.
    void SetScale(int scale);
    int Scale() const { return scale_; }

    // The form as shown now at its scale (one pixel per layout pixel at scale 1),
    // whatever the screen's own scale.
    QImage ClientImage();

    PanelButton* Button(Effect effect) const;
    // The slider view of the effect on show.
    ScrollBarView* ShownSlider() const;
    // Gives it the focus, as after a press of an effect button.
    void FocusShownSlider();
    // Forgets presses whose release will never come (a modal box opened meanwhile).
    void CancelPresses();

private:
    void Build();
    void Send(Command command);
    void Retranslate();

    TForm1& form_;
    Compositor compositor_;
    QPointer<SceneView> sceneView_;
    std::function<void(Command)> onCommand_;
    std::vector<std::function<void()>> mirrors_;   // by element index; empty if composed
    std::vector<std::function<void(int)>> scalers_;
    std::vector<std::function<void()>> translators_;   // every control with words
    const Catalogue* language_ = nullptr;              // the language of the words shown
    std::vector<std::pair<Effect, PanelButton*>> buttons_;
    std::vector<ScrollBarView*> sliders_;
    std::vector<ElementChange> changes_;
    std::vector<Rect> stale_;
    void Describe();
    void ShowOverlays();

    bool labels_ = false;
    std::string labelled_;   // what the labels were drawn from: the band picture, effect, language
    ExplanationView* explanation_ = nullptr;

    std::string description_;
    Pace pace_;
    int scale_ = 1;
    bool clickedByMouse_ = false;   // while a mouse click's command is handed on
};

}  // namespace tarnivel
