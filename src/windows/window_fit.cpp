// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// FormWindow's fit: the form at the chosen scale in a frame sized to it, or, maximized
// and in full screen, at the fit plan of the room; the frame's own scroll bars when the
// form does not fit; full screen; and the pace mark's place, which follows all of them.
// The frame follows the form's height (the explanation's strip on or off) whenever it
// is neither maximized nor in full screen, so it comes back from either at the size of
// the form it now holds.
#include <algorithm>

#include "windows/form_window.h"
#include "windows/window_metrics.h"

namespace tarnivel {

int FormWindow::DpiScale() const { return ScaleForDpi(DpiOf(frame_)); }

void FormWindow::ApplyPlan(FitPlan plan) {
    view_->ApplyPlan(plan);
    UpdateScrollBars();
}

// Maximized or full screen the form takes the room it has; otherwise the chosen scale.
void FormWindow::FollowWindowState() {
    RECT client{};
    GetClientRect(frame_, &client);
    if (fullScreen_ || IsZoomed(frame_)) {
        ApplyPlan(RoomPlan({client.right, client.bottom}));
    } else if (!IsIconic(frame_)) {
        // Back from full screen or maximized with the strip switched meanwhile.
        if (framedHeight_ != FormSize().height) FitFrameToForm();
        ApplyPlan(chosen_);
    }
    UpdateScrollBars();
}

// The frame's scroll bars show when the room the frame leaves (without them) is
// smaller than the form; a bar that shows takes room from the other direction. In full
// screen the form stands centred on white.
void FormWindow::UpdateScrollBars() {
    if (sizing_) return;
    sizing_ = true;
    RECT form{};
    GetClientRect(view_->SceneWindow(), &form);
    const int width = form.right;
    const int height = form.bottom;
    RECT client{};
    GetClientRect(frame_, &client);
    if (!fullScreen_) {
        RECT outer{};
        GetWindowRect(frame_, &outer);
        const DWORD style = static_cast<DWORD>(GetWindowLongPtrW(frame_, GWL_STYLE)) & ~(WS_HSCROLL | WS_VSCROLL);
        const SIZE extra = FrameExtra(frame_, style, WS_EX_CONTROLPARENT);
        int roomWidth = (outer.right - outer.left) - extra.cx;
        int roomHeight = (outer.bottom - outer.top) - extra.cy;
        bool horizontal = width > roomWidth;
        bool vertical = height > roomHeight - (horizontal ? GetSystemMetrics(SM_CYHSCROLL) : 0);
        horizontal = width > roomWidth - (vertical ? GetSystemMetrics(SM_CXVSCROLL) : 0);
        if (horizontal) roomHeight -= GetSystemMetrics(SM_CYHSCROLL);
        if (vertical) roomWidth -= GetSystemMetrics(SM_CXVSCROLL);
        SCROLLINFO h{sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE, 0, width - 1,
                     static_cast<UINT>(horizontal ? std::max(1, roomWidth) : width + 1), 0, 0};
        SCROLLINFO v{sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE, 0, height - 1,
                     static_cast<UINT>(vertical ? std::max(1, roomHeight) : height + 1), 0, 0};
        SetScrollInfo(frame_, SB_HORZ, &h, TRUE);
        SetScrollInfo(frame_, SB_VERT, &v, TRUE);
        scrollX_ = horizontal ? std::clamp(GetScrollPos(frame_, SB_HORZ), 0, std::max(0, width - roomWidth)) : 0;
        scrollY_ = vertical ? std::clamp(GetScrollPos(frame_, SB_VERT), 0, std::max(0, height - roomHeight)) : 0;
        SetWindowPos(view_->SceneWindow(), nullptr, -scrollX_, -scrollY_, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    } else {
        RECT before{};
        GetWindowRect(view_->SceneWindow(), &before);
        MapWindowPoints(nullptr, frame_, reinterpret_cast<POINT*>(&before), 2);
        const int left = std::max(0, static_cast<int>(client.right - width) / 2);
        const int top = std::max(0, static_cast<int>(client.bottom - height) / 2);
        SetWindowPos(view_->SceneWindow(), nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        // The white around the form, where the form was before.
        if (before.left != left || before.top != top || before.right - before.left != width ||
            before.bottom - before.top != height) {
            InvalidateRect(frame_, nullptr, TRUE);
        }
    }
    sizing_ = false;
    ShowMark();
}

// The window, frame included, within the work area: smaller if it must be (the scroll
// bars then appear), and moved in from the stored place only as far as needed.
void FormWindow::FitScreen() {
    MONITORINFO monitor{sizeof(MONITORINFO)};
    GetMonitorInfoW(MonitorFromWindow(frame_, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT room = monitor.rcWork;
    RECT outer{};
    GetWindowRect(frame_, &outer);
    const int width = std::min(outer.right - outer.left, room.right - room.left);
    const int height = std::min(outer.bottom - outer.top, room.bottom - room.top);
    const int left = std::clamp(static_cast<int>(outer.left), static_cast<int>(room.left), static_cast<int>(room.right) - width);
    const int top = std::clamp(static_cast<int>(outer.top), static_cast<int>(room.top), static_cast<int>(room.bottom) - height);
    SetWindowPos(frame_, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

// The frame around the form as its shape asks: the chosen width kept, the height the
// form's shape gives (strip or none), within the work area.
void FormWindow::FitFrameToForm() {
    const PixelSize form = FormSize();
    chosen_.size.height = static_cast<int>(static_cast<long long>(chosen_.size.width) * form.height / form.width);
    framedHeight_ = form.height;
    const DWORD style = static_cast<DWORD>(GetWindowLongPtrW(frame_, GWL_STYLE)) & ~(WS_HSCROLL | WS_VSCROLL);
    const SIZE extra = FrameExtra(frame_, style, WS_EX_CONTROLPARENT);
    SetWindowPos(frame_, nullptr, 0, 0, chosen_.size.width + extra.cx, chosen_.size.height + extra.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    FitScreen();
}

void FormWindow::SetFullScreen(bool on) {
    if (on == fullScreen_) return;
    if (on) {
        GetWindowPlacement(frame_, &normalPlacement_);
        normalStyle_ = GetWindowLongPtrW(frame_, GWL_STYLE);
        MONITORINFO monitor{sizeof(MONITORINFO)};
        GetMonitorInfoW(MonitorFromWindow(frame_, MONITOR_DEFAULTTONEAREST), &monitor);
        fullScreen_ = true;
        ShowScrollBar(frame_, SB_BOTH, FALSE);
        SetWindowLongPtrW(frame_, GWL_STYLE, (normalStyle_ & ~(WS_OVERLAPPEDWINDOW | WS_HSCROLL | WS_VSCROLL)) | WS_POPUP);
        const RECT& r = monitor.rcMonitor;
        SetWindowPos(frame_, HWND_TOP, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_FRAMECHANGED | SWP_SHOWWINDOW);
    } else {
        fullScreen_ = false;
        SetWindowLongPtrW(frame_, GWL_STYLE, normalStyle_);
        SetWindowPlacement(frame_, &normalPlacement_);
        SetWindowPos(frame_, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
    }
    FollowWindowState();
}

// In full screen the pace mark, in the frame's client coordinates; elsewhere the title says it.
void FormWindow::ShowMark() {
    if (!fullScreen_) {
        mark_->Hide();
        return;
    }
    RECT room{};
    GetClientRect(frame_, &room);
    RECT form = view_->FormArea();
    RECT strip = view_->StripArea();
    MapWindowPoints(view_->SceneWindow(), frame_, reinterpret_cast<POINT*>(&form), 2);
    if (!IsRectEmpty(&strip)) MapWindowPoints(view_->SceneWindow(), frame_, reinterpret_cast<POINT*>(&strip), 2);
    mark_->Show(session_->MarkWords(), room, form, strip);
}

}  // namespace tarnivel
