// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's session and the platform it asks: the one FormSession on a WebTimerService,
// and everything only the browser can do (repaint, mirror the controls, the title, full
// screen, the picture, the link, the dialogs, the page's storage) as calls of the page's
// JavaScript (Module.page, see session_platform.js). The scene is composed a strip of rows
// at a time into one small buffer in the canvas's byte order (R, G, B, A), which the
// page's canvas takes each strip from (Module.paint): no whole frame is kept, so the
// first frame touches 110 KB of fresh memory, not 1.5 MB.
#pragma once

#include <vector>

#include "model/form.h"
#include "presentation/controls.h"
#include "presentation/session.h"
#include "scene/compositor.h"
#include "web/web_timer_service.h"

namespace tarnivel {

class Page final : public SessionPlatform {
public:
    Page();

    FormSession& Session() { return session_; }
    TForm1& Form() { return session_.Form(); }
    WebTimerService& Timers() { return timers_; }
    const std::vector<Control>& FormControlList() const { return controls_; }

    // Puts the whole frame on the canvas.
    void PaintAll() { Paint({0, 0, kSceneWidth, kSceneHeight}); }
    // A period of the timer the scheduler knows as `id` came due.
    void Tick(int id);
    // The lesson a link asks for, each -1 where it asks for nothing; a switch the link
    // does not name is as the page's storage kept it.
    void OpenLesson(int effect, int level, int paused, int slowdown, int labels, int explanation);

    void ShowChanges() override;
    void FocusShownSlider() override;
    void SetTitle(std::string_view title) override;
    void ShowPace(Pace pace) override;
    void ShowSwitches(const Switches& on) override;
    void ShowLanguage() override;
    void Announce(std::string_view words) override;
    bool FullScreen() const override;
    void SetFullScreen(bool on) override;
    void CopyPicture() override {}     // the page offers no copy: the browser's own menu copies
    void SavePicture() override;
    void SaveAnimation() override {}   // nor an animation: the toolbar has no such entry
    void ShareLink() override;
    void Quit() override {}            // a page cannot close its own tab
    void ShowAbout() override;
    void ShowError(std::string_view message) override;
    void Remember(const SwitchRow& row, bool on) override;

private:
    void Present();
    void Paint(Rect r);

    WebTimerService timers_;
    FormSession session_;
    Compositor compositor_;
    std::vector<Control> controls_;
    std::vector<ElementChange> changes_;
    std::vector<Rect> stale_;
    std::vector<Rgb> strip_;
    bool controlsChanged_ = false;
    bool ticking_ = false;
};

// The page's model; valid after tarnivel_start().
const TForm1& PageForm();
// The page's timers; valid after tarnivel_start().
WebTimerService& PageTimers();

}  // namespace tarnivel
