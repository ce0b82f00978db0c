// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The form as Win32 windows over a model (TForm1): the scene window (Panel6) and a
// native control for each control of the presentation floor, at the size on show. It
// mirrors the model after each event: the controls from their elements, the stale
// rectangles of the scene composed and repainted, the scene's description for screen
// readers, the labels and the explanation.
//
//   the scene      Panel6, the form at a whole scale k: the compositor's frame, each
//                  scene pixel a k x k block (StretchDIBits, stale rectangles only); or,
//                  where the fit plan says (presentation/fit.h), the frame at k + 1
//                  reduced smoothly to the form's size, worked out for the area painted
//                  only (scene/pictures/reduction.h), the controls placed and drawn at
//                  that size
//   the panel      Panel1, the control panel: its fill and raised bevel
//   its controls   Panel2 and Panel3 as owner-drawn push buttons with the panels'
//                  bevels, Label1 and Label2 as owner-drawn static texts in Times New
//                  Roman, the sliders as native scroll bars (0 to 2, steps of 1)
//   over and under the labels on the diagram, the floor's display list drawn over the
//                  scene (display_painting.h), and the explanation's strip under it
//                  (explanation_strip.h), by which the scene window grows
//
// The window (form_window.h) puts it in its frame and feeds the user's input to the
// session; the Windows driver (driver_pictures.cpp) draws its pictures with it. It owns
// no timer, key or error box. Its parts: form_view.cpp (the windows, mirroring, sizes),
// scene_painting.cpp, panel_painting.cpp, form_overlays.cpp, form_picture.cpp and
// form_accessibility.cpp.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/form.h"
#include "presentation/actions.h"
#include "presentation/controls.h"
#include "presentation/display_list.h"
#include "presentation/fit.h"
#include "presentation/teacher_controls.h"
#include "scene/compositor.h"
#include "scene/pictures/reduction.h"
#include "windows/accessible.h"
#include "windows/explanation_strip.h"
#include "windows/font_cache.h"

namespace tarnivel {

class FormView {
public:
    // Builds the scene window as a child of `parent` and the controls in it, from the
    // model as it is now (its change record is drained), at scale 1. The windows refer
    // to `form`, which must outlive the view. Throws std::runtime_error when a window
    // cannot be made.
    FormView(HINSTANCE instance, HWND parent, TForm1& form);
    FormView(const FormView&) = delete;
    FormView& operator=(const FormView&) = delete;
    ~FormView();

    // What the user does on the controls (a click on an effect button, a scroll bar's
    // request), handed on as commands; without a handler they reach nothing.
    void OnCommand(std::function<void(Command)> handler) { onCommand_ = std::move(handler); }

    HWND SceneWindow() const { return scene_; }
    // The window of a control of the stored layout ("Panel2", "ScrollBar1", ...), or nullptr.
    HWND ControlWindow(std::string_view name) const;
    // The scene's picture at scale 1, as the compositor made it.
    const Raster& Picture() const { return compositor_.Frame(); }

    // Brings the controls, the scene, the description and the overlays up to date with
    // the model's latest changes.
    void Mirror();
    // The teacher's time as the window runs it, for the scene's description.
    void SetPace(Pace pace);
    // Every word afresh in the language on show: captions, labels, names for screen readers.
    void ShowLanguage();

    // The labels on the diagram and the explanation's strip under the form (the scene
    // window grows by it), off at first.
    void SetOverlays(bool labels, bool explanation);
    bool Labelled() const { return labels_; }
    bool Explained() const { return strip_ != nullptr; }
    HWND ExplanationWindow() const { return strip_ ? strip_->Window() : nullptr; }

    // The form drawn at `plan.scale` and, where the plan is reduced, shown at `plan.size`.
    void ApplyPlan(FitPlan plan);
    int Scale() const { return scale_; }
    // The form's size on the screen, the explanation's strip counted.
    PixelSize ShownSize() const { return shown_; }
    // Where the scene and its panel are and where the strip is (empty without one), in
    // the scene window.
    RECT FormArea() const;
    RECT StripArea() const;
    // A length of the layout on the screen, at the form's size there.
    int Device(int layoutLength) const;

    // The slider on show takes the keyboard focus (after an effect is chosen, at start).
    void FocusShownSlider();
    // Enter on a focused effect button presses it, as a click: true when `window` is one.
    bool PressFocused(HWND window);

    // What a screen reader gets for the scene or a control: one reference, or nullptr.
    IAccessible* Accessible(HWND window) const;

    // The form as it is drawn at the size on show, drawn off screen (the window may be
    // hidden or covered): the model's latest changes and the words in force mirrored
    // first. Pixels 0xffRRGGBB; empty when the system gives no bitmap.
    Raster ClientImage();

private:
    // One control of the stored layout and its window.
    struct Native {
        Control control;   // what it is, from the presentation floor
        Element* element;
        ControlKind kind;
        FormView* view;
        HWND window = nullptr;
        Bevel drawnBevel = Bevel::None;     // buttons: the look last drawn
        TColor drawnColor = TColor::clBtnFace;
        int drawnPosition = 0;              // sliders
    };

    static LRESULT CALLBACK SceneProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK PanelProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK ControlProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                        DWORD_PTR data);
    LRESULT OnScene(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnPanel(HWND panel, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnControl(Native& control, UINT message, WPARAM wParam, LPARAM lParam);

    void Build();
    void Send(Command command);
    void MirrorControl(Native& control);
    void Place(Native& control);
    void Slide(Native& control, int request);
    void Describe();
    Native* ControlOf(HWND window) const;
    Native* ShownSlider() const;
    AccessibleAnswers AnswersFor(HWND window) const;

    // Painting (scene_painting.cpp, panel_painting.cpp).
    // The scene's frame where `area` reaches, and the labels over it.
    void PaintScene(HDC dc, const RECT& area);
    void PaintPanel(HWND panel, HDC dc);
    void DrawButton(const DRAWITEMSTRUCT& item);
    void DrawLabel(const DRAWITEMSTRUCT& item);
    // A control's caption font at the scale, or at the next smaller size where its
    // caption in the font the system gives is wider than `room`.
    HFONT FittingCaptionFont(ControlKind kind, const std::wstring& caption, int room);

    // Overlays (form_overlays.cpp).
    int FormHeight() const;   // in layout pixels, the explanation's strip counted
    void ShowOverlays();
    ToShown Shown() const { return {Device(kSceneWidth), kSceneWidth * scale_}; }

    // A length on the screen in the layout, rounded up.
    int Layout(int deviceLength) const;
    // A place in an element, in layout pixels, in its window on the screen.
    std::function<int(int)> Across(const Element& e) const;
    std::function<int(int)> Down(const Element& e) const;
    bool Reduced() const { return !across_.first.empty(); }

    HINSTANCE instance_;
    TForm1& form_;
    Compositor compositor_;
    std::function<void(Command)> onCommand_;
    HWND scene_ = nullptr;
    BITMAPINFO frameInfo_{};
    std::vector<std::unique_ptr<Native>> controls_;
    std::vector<Native*> byIndex_;   // by element index
    std::vector<ElementChange> changes_;
    std::vector<Rect> stale_;
    std::string described_;
    Pace pace_;
    FontCache fonts_;
    int scale_ = 1;                                   // the whole scale the scene is drawn at
    PixelSize shown_{kSceneWidth, kSceneHeight};      // the form on the screen
    ReductionAxis across_, down_;                     // while reduced
    std::vector<std::uint32_t> reduced_;              // the pixels of the area painted last
    HWND focusBeforePress_ = nullptr;
    bool labels_ = false;
    DisplayList labelsDrawn_;          // the labels as drawn last (empty when off)
    std::unique_ptr<ExplanationStrip> strip_;
};

}  // namespace tarnivel
