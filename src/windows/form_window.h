// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window Form1 as a Win32 window. It owns the model (TForm1) on waitable timers and
// translates, as the desktop window does: each click, scroll bar move or timer tick
// becomes one handler call through the dispatcher, after which the changes the handler
// made are mirrored into the controls and the stale rectangles of the scene are composed
// and repainted. The window never changes the model on its own.
//
// Windows, from the outside in:
//   the frame      title "Tarnivel", sizeable, its own scroll bars when the form does
//                  not fit; white around the form
//   the scene      Panel6, the form at a whole scale k: the compositor's frame, each
//                  scene pixel a k x k block (StretchDIBits, stale rectangles only);
//                  where k would leave much of the screen empty (presentation/fit.h),
//                  the frame at k + 1 reduced smoothly to the form's size, worked out
//                  for the stale rectangles only (scene/pictures/reduction.h), the
//                  controls placed and drawn at that size
//   the panel      Panel1, the control panel: its fill and raised bevel
//   its controls   Panel2 and Panel3 as owner-drawn push buttons with the panels'
//                  bevels, Label1 and Label2 as static texts in Times New Roman, and the
//                  sliders as native scroll bars (0 to 2, steps of 1)
//
// What is a control, its words, the scene's description, the fit and the keys come from
// the presentation floor (src/presentation): Alt+F and Alt+E click "fotovoltaický jev"
// and "elektroluminiscenční jev" (and give the slider now shown the focus), Ctrl+C
// copies the form as a bitmap, Ctrl+S saves it as a PNG file (Ctrl+Shift+S says that
// only the Linux edition saves the animation), Ctrl+Q closes, F11 full screen (F11 or
// Escape leave it), L the labels, V the explanation (both kept for the next start);
// Tab and Shift+Tab go round both buttons and the scroll bar on show; Space, Enter and
// Return press a focused button; after any press the scroll bar on show has the focus;
// a caption too wide in the font the system gives takes a smaller size; a focused
// scroll bar takes the arrows, Page Up/Down, Home
// and End as every Windows scroll bar does, which is the table's slider convention. The
// teacher's keys (P pause, '.' one step, '-' and '+' speed, L and V) go by the character typed;
// the title and the scene's description say when the animation is held or slowed, and
// the same actions are in the window's menu (right click, Shift+F10, the Menu key),
// with the language submenu (switches the words at once, kept for the next start).
// A toolkit error raised by a handler shows in an error box once the message that
// caused it is done with; the timers go on ticking under it. The labels on the diagram
// and the explanation's strip under the form are off at first.
//
// The class is written in parts: form_window.cpp (the frame, its scroll bars, the fit,
// the keys and the actions), form_view.cpp (the scene and the controls), panel_painting.cpp,
// window_menu.cpp, form_accessibility.cpp (what a screen reader is answered),
// form_picture.cpp (the form drawn off screen, for saving) and overlays.cpp (the labels
// and the explanation).
#pragma once

#include <windows.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/dispatcher.h"
#include "model/form.h"
#include "presentation/actions.h"
#include "presentation/catalogue.h"
#include "presentation/controls.h"
#include "presentation/fit.h"
#include "presentation/looks.h"
#include "presentation/teacher_controls.h"
#include "scene/compositor.h"
#include "scene/pictures/reduction.h"
#include "windows/accessible.h"
#include "windows/win_timer_service.h"

namespace tarnivel {

class FormWindow {
public:
    struct Options {
        int scale = 1;            // times the screen's whole scale (96 dpi: 1, 144 dpi: 2)
        bool fit = false;         // as large as fits the screen's work area instead
        int failTimerStarts = 0;  // the first N timer starts fail (for testing the error box)
        // A model of the caller's, created and on a clock of its own: the window shows it
        // as it is, at exactly `scale` whatever the screen, on show but off every screen,
        // out of the task bar and never active (the driver's pictures: a scroll bar
        // paints only on show). Without it the window makes and runs its own model.
        TForm1* shows = nullptr;
        bool labels = false;        // the labels on the diagram at start
        bool explanation = false;   // the explanation's strip under the form at start
    };

    // Builds the model, runs FormCreate, and creates the window and its controls (not
    // yet shown). Throws std::runtime_error when a window cannot be made.
    FormWindow(HINSTANCE instance, const Options& options);
    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;
    ~FormWindow();

    void Show(int showCommand);
    HWND Frame() const { return frame_; }
    HWND SceneWindow() const { return scene_; }
    // The window of a control of the stored layout ("Panel2", "ScrollBar1", ...), or nullptr.
    HWND ControlWindow(std::string_view name) const;
    TForm1& Form() { return *form_; }
    // The scene's picture at scale 1, as the compositor made it.
    const Raster& Picture() const { return compositor_.Frame(); }
    int Scale() const { return scale_; }
    // The form's size on the screen: the whole scale's, or smaller where it is reduced;
    // the explanation's strip counted.
    PixelSize ShownSize() const { return shown_; }
    // The whole scale the window shows the form at from now on (the driver's pictures).
    void ShowAtScale(int scale);

    // The labels on the diagram (placed by the presentation floor, drawn over the scene)
    // and the explanation of the state on show in a strip under the form, by which the
    // window grows. A screen reader hears the explanation's static text change its name.
    void SetOverlays(bool labels, bool explanation);
    bool Labelled() const { return labels_; }
    bool Explained() const { return explanation_ != nullptr; }
    HWND ExplanationWindow() const { return explanation_; }

    // What a screen reader gets for the scene or a control (WM_GETOBJECT answers with it):
    // one reference, or nullptr.
    IAccessible* Accessible(HWND window) const;

    // Keys of the window and Tab between controls; true when the message was used.
    bool PreTranslate(MSG& message);

    // The context menu as it opens now (the teacher's menu in the words and the pace on
    // show), for ShowContextMenu and the tests; the caller destroys it.
    HMENU BuildContextMenu();
    // Shows every text in `language` (captions, the menu, names for screen readers).
    void SetLanguage(const Catalogue& language);
    // Carries out what the user asked for (a key, the menu, a lesson from the command
    // line): its model part through the dispatcher, the rest here.
    void Perform(Command command);

    // The form as the window draws it at the scale on show, drawn off screen (the window
    // may be hidden or covered): the model's latest changes and the words in force
    // mirrored first. Pixels 0xffRRGGBB; empty when the system gives no bitmap.
    Raster ClientImage();

private:
    struct Native;
    static LRESULT CALLBACK FrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK SceneProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK PanelProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK ControlProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                        DWORD_PTR data);
    LRESULT OnFrame(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnScene(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnPanel(HWND panel, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnControl(Native& control, UINT message, WPARAM wParam, LPARAM lParam);

    AccessibleAnswers AnswersFor(HWND window) const;
    void BuildControls();
    void Dispatch(const std::function<void()>& event);
    void Mirror();
    void MirrorControl(Native& control);
    void Place(Native& control);
    void PaintScene(HDC dc, const RECT& area);
    void DrawButton(const DRAWITEMSTRUCT& item);
    void PaintPanel(HWND panel, HDC dc);
    void Slide(Native& control, int request);
    void PressButton(Native& control);
    Native* ShownSlider() const;
    void TeachAndShow(Action action);
    void ShowPace(Pace before, SpeedLimit limit = SpeedLimit::None);
    void Describe();
    void ShowContextMenu(LPARAM where);
    void SwitchByKey(Effect effect);
    void CopyPicture();
    void SavePicture();
    void SaveAnimation();
    void ShowNextError();
    void ShowAbout();
    void ApplyPlan(FitPlan plan);
    // A length of the layout on the screen, at the form's size there.
    int Device(int layoutLength) const;
    // A length on the screen in the layout, rounded up.
    int Layout(int deviceLength) const;
    // A place in an element, in layout pixels, in its window on the screen.
    std::function<int(int)> Across(const Element& e) const;
    std::function<int(int)> Down(const Element& e) const;
    bool Reduced() const { return !across_.first.empty(); }
    void FollowWindowState();
    void UpdateScrollBars();
    void ToggleFullScreen();
    void FitScreen();
    int DpiScale() const;
    int FormHeight() const;   // in layout pixels, the explanation's strip counted
    void ResizeToForm();
    void MakeExplanation(bool shown);
    void ShowOverlays();
    void PaintLabels(HDC dc);
    void PaintExplanation(HDC dc);
    static LRESULT CALLBACK ExplanationProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                            DWORD_PTR data);
    // A control's caption font at the scale, or at `pixels` when given.
    HFONT Font(ControlKind kind, int pixels = 0);
    HFONT FontOf(const CaptionFont& wanted);
    HFONT FittingFont(HDC dc, ControlKind kind, const std::wstring& caption, int room);

    HINSTANCE instance_;
    Options options_;
    std::unique_ptr<WinTimerService> timers_;
    std::unique_ptr<TForm1> ownForm_;   // none when the window shows the caller's model
    TForm1* form_;
    Compositor compositor_;
    Dispatcher dispatcher_;
    HWND frame_ = nullptr;
    HWND scene_ = nullptr;
    HACCEL keys_ = nullptr;
    BITMAPINFO frameInfo_{};
    std::vector<std::unique_ptr<Native>> controls_;
    std::vector<Native*> byIndex_;   // by element index
    std::vector<ElementChange> changes_;
    std::vector<Rect> stale_;
    std::deque<std::string> errors_;
    std::string described_;
    SpeedLimit limit_ = SpeedLimit::None;   // shown in the title until the teacher's next action
    std::vector<std::pair<CaptionFont, HFONT>> fonts_;   // at the scale they were made for
    HBRUSH white_ = nullptr;
    std::vector<std::pair<COLORREF, HBRUSH>> brushes_;
    FitPlan chosen_{1, {kSceneWidth, kSceneHeight}};
    int scale_ = 1;                                   // the whole scale the scene is drawn at
    PixelSize shown_{kSceneWidth, kSceneHeight};      // the form on the screen
    ReductionAxis across_, down_;                     // while reduced
    std::vector<std::uint32_t> reduced_;              // the pixels of the area painted last
    int scrollX_ = 0;
    int scrollY_ = 0;
    bool fullScreen_ = false;
    WINDOWPLACEMENT normalPlacement_{sizeof(WINDOWPLACEMENT)};
    LONG_PTR normalStyle_ = 0;
    bool sizing_ = false;
    HWND focusBeforePress_ = nullptr;
    bool labels_ = false;
    std::string labelled_;             // what the labels on show were placed from
    std::vector<RECT> labelBoxes_;     // where they were drawn, in the scene window
    HWND explanation_ = nullptr;
    std::string explained_;            // the explanation's text on show
};

}  // namespace tarnivel
