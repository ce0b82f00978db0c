// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// FormWindow's menu, the teacher's: pause, step and speed, full screen, copy, the
// language and quit, in the presentation's words.
#include "windows/form_window.h"

#include <windowsx.h>

#include <span>

#include "windows/form_window_native.h"
#include "windows/settings.h"
#include "presentation/actions.h"
#include "presentation/catalogue.h"
#include "presentation/teacher_controls.h"
#include "presentation/texts.h"

namespace tarnivel {

// The teacher's menu (right click, Shift+F10, the Menu key), in the presentation's words,
// each entry with its key. From the keyboard it opens at the focused control, else at
// the form's top left corner.
void FormWindow::ShowContextMenu(LPARAM where) {
    enum : UINT { kPause = 200, kStep, kSlower, kFaster, kFullScreen, kCopy, kQuit, kSpeed = 210, kLanguage = 220 };
    const Pace pace = PaceOf(*timers_);
    const HMENU menu = CreatePopupMenu();
    const auto item = [menu](UINT id, std::string_view text, const char* key, UINT flags = 0) {
        AppendMenuW(menu, MF_STRING | flags, id, Wide(std::string(text) + "\t" + key).c_str());
    };
    item(kPause, Text(pace.paused ? TeacherText::Resume : TeacherText::Pause), "P");
    item(kStep, Text(TeacherText::Step), ".");
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    item(kSlower, Text(TeacherText::Slower), "-");
    item(kFaster, Text(TeacherText::Faster), "+");
    for (const int slowdown : PacedTimerService::kSlowdowns) {
        AppendMenuW(menu, MF_STRING | (slowdown == pace.slowdown ? MF_CHECKED : 0), kSpeed + slowdown,
                    Wide(SpeedCaption(slowdown)).c_str());
    }
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    item(kFullScreen, Text(TeacherText::FullScreen), "F11");
    item(kCopy, Text(TeacherText::CopyPicture), "Ctrl+C");
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    // Each language by its own name; the choice is kept for the next start.
    const HMENU languages = CreatePopupMenu();
    const std::span<const Catalogue> catalogues = Catalogues();
    for (std::size_t i = 0; i < catalogues.size(); ++i) {
        AppendMenuW(languages, MF_STRING | (&catalogues[i] == &ShownLanguage() ? MF_CHECKED : 0),
                    kLanguage + i, Wide(std::string(catalogues[i].Name())).c_str());
    }
    AppendMenuW(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(languages), Wide(std::string(Words("Jazyk"))).c_str());
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    item(kQuit, Text(TeacherText::Quit), "Ctrl+Q");
    POINT at{GET_X_LPARAM(where), GET_Y_LPARAM(where)};
    if (where == -1) {
        RECT r{};
        const HWND focus = GetFocus();
        GetWindowRect(focus != nullptr && focus != frame_ ? focus : scene_, &r);
        at = {r.left, r.top};
    }
    const UINT chosen = static_cast<UINT>(
        TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, at.x, at.y, 0, frame_, nullptr));
    DestroyMenu(menu);
    switch (chosen) {
        case kPause: Perform({Action::TogglePause, 0}); return;
        case kStep: Perform({Action::StepOnce, 0}); return;
        case kSlower: Perform({Action::Slower, 0}); return;
        case kFaster: Perform({Action::Faster, 0}); return;
        case kFullScreen: Perform({Action::ToggleFullScreen, 0}); return;
        case kCopy: Perform({Action::CopyPicture, 0}); return;
        case kQuit: Perform({Action::Quit, 0}); return;
        default:
            if (chosen >= kLanguage && chosen < kLanguage + catalogues.size()) {
                SetLanguage(catalogues[chosen - kLanguage]);
                RememberLanguage(catalogues[chosen - kLanguage].Code());
            } else if (chosen > kSpeed) {
                const Pace before = PaceOf(*timers_);
                timers_->SetSlowdown(static_cast<int>(chosen - kSpeed));
                ShowPace(before);
            }
            return;
    }
}

}  // namespace tarnivel
