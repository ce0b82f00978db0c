// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// FormWindow's menu, the teacher's (presentation/menu.h): pause, step and speed, the
// labels and the explanation (checked while on), full screen, copy and save, the
// language, "O programu" and quit, each in the presentation's words with its key; and
// the "O programu" box.
#include <windows.h>
#include <windowsx.h>

#include <span>

#include "presentation/about.h"
#include "presentation/catalogue.h"
#include "presentation/menu.h"
#include "presentation/switches.h"
#include "presentation/texts.h"
#include "windows/form_window.h"

namespace tarnivel {
namespace {

// The menu's item ids: a command by its row in the teacher's menu, a speed by its
// slowdown, a language by its place among the catalogues.
enum : UINT { kFirstEntry = 200, kSpeed = 300, kLanguage = 320 };

}  // namespace

HMENU FormWindow::BuildContextMenu() {
    const Pace pace = session_->ShownPace();
    const HMENU menu = CreatePopupMenu();
    const std::span<const MenuEntry> entries = TeacherMenu(Platform::Windows);
    for (std::size_t row = 0; row < entries.size(); ++row) {
        const MenuEntry& entry = entries[row];
        switch (entry.item) {
            case MenuItem::Separator: AppendMenuW(menu, MF_SEPARATOR, 0, nullptr); break;
            case MenuItem::Command: {
                const SwitchRow* toggled = SwitchToggledBy(entry.command.action);
                const bool on = entry.checkable && toggled != nullptr && session_->On(toggled->which);
                AppendMenuW(menu, MF_STRING | (on ? MF_CHECKED : 0), kFirstEntry + row,
                            Wide(MenuLine(Platform::Windows, entry, pace)).c_str());
                break;
            }
            case MenuItem::Speeds:
                for (const int slowdown : PacedTimerService::kSlowdowns) {
                    AppendMenuW(menu, MF_STRING | (slowdown == pace.slowdown ? MF_CHECKED : 0), kSpeed + slowdown,
                                Wide(SpeedCaption(slowdown)).c_str());
                }
                break;
            case MenuItem::Languages: {
                // Each language by its own name; the choice is kept for the next start.
                const HMENU languages = CreatePopupMenu();
                const std::span<const Catalogue> catalogues = Catalogues();
                for (std::size_t i = 0; i < catalogues.size(); ++i) {
                    AppendMenuW(languages, MF_STRING | (&catalogues[i] == &ShownLanguage() ? MF_CHECKED : 0),
                                kLanguage + i, Wide(std::string(catalogues[i].Name())).c_str());
                }
                AppendMenuW(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(languages),
                            Wide(MenuCaption(entry, pace)).c_str());
                break;
            }
        }
    }
    return menu;
}

// The teacher's menu (right click, Shift+F10, the Menu key). From the keyboard it opens
// at the focused control, else at the form's top left corner.
void FormWindow::ShowContextMenu(LPARAM where) {
    const HMENU menu = BuildContextMenu();
    POINT at{GET_X_LPARAM(where), GET_Y_LPARAM(where)};
    if (where == -1) {
        RECT r{};
        const HWND focus = GetFocus();
        GetWindowRect(focus != nullptr && focus != frame_ ? focus : view_->SceneWindow(), &r);
        at = {r.left, r.top};
    }
    const UINT chosen = static_cast<UINT>(
        TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, at.x, at.y, 0, frame_, nullptr));
    DestroyMenu(menu);
    const std::span<const MenuEntry> entries = TeacherMenu(Platform::Windows);
    const std::span<const Catalogue> catalogues = Catalogues();
    if (chosen >= kFirstEntry && chosen < kFirstEntry + entries.size()) {
        Perform(entries[chosen - kFirstEntry].command);
    } else if (chosen >= kLanguage && chosen < kLanguage + catalogues.size()) {
        session_->SetLanguage(catalogues[chosen - kLanguage], true);
    } else if (chosen > kSpeed && chosen < kLanguage) {
        session_->SetSlowdown(static_cast<int>(chosen - kSpeed));
    }
}

// "O programu": the system's message box, owned by the window (the animation goes on
// under it, as under the error box). Enter, Escape or Space close it.
void FormWindow::ShowAbout() {
    const HWND focus = GetFocus();
    MessageBoxW(frame_, Wide(AboutText(Edition::Windows)).c_str(), Wide(AboutCaption()).c_str(),
                MB_OK | MB_ICONINFORMATION);
    if (focus != nullptr && IsWindow(focus) && IsWindowVisible(focus)) SetFocus(focus);
}

}  // namespace tarnivel
