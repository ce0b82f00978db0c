// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the session asks of FormWindow (SessionPlatform): after each event the form's
// windows mirror the model; the title, the scene's description and the pace mark follow
// the teacher's pace; the switches on show resize the form and its frame; words change
// language; the choices are kept for the next start (settings.h).
#include "presentation/switches.h"
#include "windows/form_window.h"
#include "windows/settings.h"

namespace tarnivel {

void FormWindow::ShowChanges() { view_->Mirror(); }

void FormWindow::FocusShownSlider() { view_->FocusShownSlider(); }

void FormWindow::SetTitle(std::string_view title) { SetWindowTextW(frame_, Wide(title).c_str()); }

void FormWindow::ShowPace(Pace pace) {
    view_->SetPace(pace);
    ShowMark();
}

// The strip makes the form taller or shorter: the frame follows unless maximized or in
// full screen, where the fit of the room does.
void FormWindow::ShowSwitches(const Switches& on) {
    const bool resized = view_->Explained() != on.On(Switch::Explanation);
    view_->SetOverlays(on.On(Switch::Labels), on.On(Switch::Explanation));
    if (!built_ || !resized) return;
    if (!fullScreen_ && !IsZoomed(frame_)) FitFrameToForm();
    FollowWindowState();
}

void FormWindow::ShowLanguage() { view_->ShowLanguage(); }

// MSAA has no announcement of its own: the scene's description, which a screen reader
// is told of when it changes (ShowPace), says the state.
void FormWindow::Announce(std::string_view) {}

void FormWindow::Quit() { PostMessageW(frame_, WM_CLOSE, 0, 0); }

void FormWindow::Remember(const SwitchRow& row, bool on) { RememberSwitch(row.which, on); }

void FormWindow::RememberLanguage(std::string_view code) { tarnivel::RememberLanguage(code); }

}  // namespace tarnivel
