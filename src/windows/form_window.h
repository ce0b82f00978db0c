// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window Form1 as a Win32 window: a frame around the form's windows (FormView) over
// the session (presentation/session.h), which owns the model on this window's waitable
// timers and decides what every command does. The window only translates: each key,
// menu entry, button press or scroll bar move becomes one session.Perform(command), each
// tick session.Tick(timer); and it is the session's platform (SessionPlatform) for what
// only a window can do: mirror the controls, the title, the pace mark, the switches on
// show, full screen, the clipboard, saving, the error box, "O programu", remembering.
//
// The frame: title "Tarnivel" (with the pace: "Tarnivel – pozastaveno"), sizeable, its
// own scroll bars when the form does not fit, white around the form; maximized or full
// screen (F11) the form takes the fit plan of the room (presentation/fit.h). Where the
// title cannot be seen (full screen) the pace mark (pace_mark_window.h) says what it
// would.
//
// Keys come from the presentation floor: the accelerator table is
// KeyBindings(Platform::Windows); the teacher's keys (P, '.', '-', '+', L, V) go by the
// character typed (WM_CHAR), a held key's repeats dropped where IgnoresRepeat says; the
// teacher's menu (right click, Shift+F10, the Menu key) is TeacherMenu(Platform::Windows)
// with the speeds and the language submenu. Tab and Shift+Tab go round both buttons and
// the scroll bar on show; Space, Enter and Return press a focused button; a focused
// scroll bar takes the arrows, Page Up/Down, Home and End as every Windows scroll bar
// does, which is the table's slider convention. A toolkit error raised by a handler
// shows in an error box once the message that caused it is done with; the timers go on
// ticking under it.
//
// Written in parts: form_window.cpp (the frame, its messages and keys), window_fit.cpp
// (the fit, scroll bars, full screen and the pace mark), session_platform.cpp
// (what the session asks of the window), window_menu.cpp (the teacher's menu and
// "O programu") and saving.cpp (the clipboard and the save entries).
#pragma once

#include <windows.h>

#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "model/form.h"
#include "presentation/actions.h"
#include "presentation/catalogue.h"
#include "presentation/fit.h"
#include "presentation/session.h"
#include "windows/form_view.h"
#include "windows/pace_mark_window.h"
#include "windows/win_timer_service.h"

namespace tarnivel {

class FormWindow final : private SessionPlatform {
public:
    struct Options {
        int scale = 1;            // times the screen's whole scale (96 dpi: 1, 144 dpi: 2)
        bool fit = false;         // as large as fits the screen's work area instead
        int failTimerStarts = 0;  // the first N timer starts fail (for testing the error box)
        Switches switches;        // the labels and the explanation's strip at start
    };

    // Builds the session (the model, FormCreate) and creates the window and its controls
    // (not yet shown). Throws std::runtime_error when a window cannot be made.
    FormWindow(HINSTANCE instance, const Options& options);
    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;
    ~FormWindow() override;

    void Show(int showCommand);
    HWND Frame() const { return frame_; }
    HWND SceneWindow() const { return view_->SceneWindow(); }
    // The window of a control of the stored layout ("Panel2", "ScrollBar1", ...), or nullptr.
    HWND ControlWindow(std::string_view name) const { return view_->ControlWindow(name); }
    TForm1& Form() { return session_->Form(); }
    const FormSession& Session() const { return *session_; }
    // The scene's picture at scale 1, as the compositor made it.
    const Raster& Picture() const { return view_->Picture(); }
    int Scale() const { return view_->Scale(); }
    // The form's size on the screen: the whole scale's, or smaller where it is reduced;
    // the explanation's strip counted.
    PixelSize ShownSize() const { return view_->ShownSize(); }
    bool Labelled() const { return view_->Labelled(); }
    bool Explained() const { return view_->Explained(); }
    HWND ExplanationWindow() const { return view_->ExplanationWindow(); }
    HWND MarkWindow() const { return mark_->Window(); }
    bool IsFullScreen() const { return fullScreen_; }

    // What a screen reader gets for the scene or a control (WM_GETOBJECT answers with it):
    // one reference, or nullptr.
    IAccessible* Accessible(HWND window) const { return view_->Accessible(window); }

    // Keys of the window and Tab between controls; true when the message was used.
    bool PreTranslate(MSG& message);

    // The context menu as it opens now (the teacher's menu in the words and the pace on
    // show), for ShowContextMenu and the tests; the caller destroys it.
    HMENU BuildContextMenu();
    // Shows every text in `language` (not kept for the next start: the menu's choice is).
    void SetLanguage(const Catalogue& language) { session_->SetLanguage(language, false); }
    // Carries out what the user asked for (a key, the menu, a lesson from the command line).
    void Perform(Command command) { session_->Perform(command); }

    // The form as the window draws it at the size on show, drawn off screen.
    Raster ClientImage() { return view_->ClientImage(); }

private:
    // SessionPlatform (session_platform.cpp, saving.cpp, window_menu.cpp).
    void ShowChanges() override;
    void FocusShownSlider() override;
    void SetTitle(std::string_view title) override;
    void ShowPace(Pace pace) override;
    void ShowSwitches(const Switches& on) override;
    void ShowLanguage() override;
    void Announce(std::string_view words) override;
    bool FullScreen() const override { return fullScreen_; }
    void SetFullScreen(bool on) override;
    void CopyPicture() override;
    void SavePicture() override;
    void SaveAnimation() override;
    void Quit() override;
    void ShowAbout() override;
    void ShowError(std::string_view message) override;
    void Remember(const SwitchRow& row, bool on) override;
    void RememberLanguage(std::string_view code) override;

    static LRESULT CALLBACK FrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnFrame(UINT message, WPARAM wParam, LPARAM lParam);
    void ShowContextMenu(LPARAM where);
    void ShowNextError();

    // The fit (window_fit.cpp).
    void ApplyPlan(FitPlan plan);
    void FollowWindowState();
    void UpdateScrollBars();
    void FitScreen();
    void FitFrameToForm();
    void ShowMark();
    int DpiScale() const;

    HINSTANCE instance_;
    Options options_;
    std::unique_ptr<WinTimerService> timers_;
    std::unique_ptr<FormSession> session_;
    HWND frame_ = nullptr;
    std::unique_ptr<FormView> view_;
    std::unique_ptr<PaceMarkWindow> mark_;
    HACCEL keys_ = nullptr;
    HBRUSH white_ = nullptr;
    std::deque<std::string> errors_;
    FitPlan chosen_{1, {kSceneWidth, kSceneHeight}};
    int framedHeight_ = 0;   // the form's height in layout pixels the frame was last sized for
    int scrollX_ = 0;
    int scrollY_ = 0;
    bool fullScreen_ = false;
    bool built_ = false;
    WINDOWPLACEMENT normalPlacement_{sizeof(WINDOWPLACEMENT)};
    LONG_PTR normalStyle_ = 0;
    bool sizing_ = false;
};

}  // namespace tarnivel
