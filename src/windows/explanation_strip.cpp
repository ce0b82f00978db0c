// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/explanation_strip.h"

#include <commctrl.h>
#include <oleacc.h>

#include <stdexcept>

#include "presentation/display_list.h"
#include "scene/layout.h"
#include "windows/accessible.h"
#include "windows/display_painting.h"

namespace tarnivel {
namespace {

constexpr UINT_PTR kSubclassId = 2;
constexpr int kStripId = 999;

}  // namespace

ExplanationStrip::ExplanationStrip(HINSTANCE instance, HWND parent) {
    window_ = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_OWNERDRAW | SS_NOPREFIX, 0, 0, 1, 1, parent,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(kStripId)), instance, nullptr);
    if (window_ == nullptr) throw std::runtime_error("cannot create the explanation");
    SetWindowSubclass(window_, Proc, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
}

// What it covered in its parent is painted again.
ExplanationStrip::~ExplanationStrip() {
    if (window_ == nullptr || !IsWindow(window_)) return;
    const HWND parent = GetParent(window_);
    RemoveWindowSubclass(window_, Proc, kSubclassId);
    DestroyWindow(window_);
    InvalidateRect(parent, &place_, FALSE);
}

void ExplanationStrip::SetText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    SetWindowTextW(window_, Wide(text_).c_str());
    InvalidateRect(window_, nullptr, FALSE);
    NotifyAccessible(window_, EVENT_OBJECT_NAMECHANGE);
}

// The system keeps the pixels a resized window had; the lines at another size would
// stay in pieces, so all of it is painted afresh.
void ExplanationStrip::Place(const RECT& place) {
    if (EqualRect(&place, &place_)) return;
    place_ = place;
    SetWindowPos(window_, nullptr, place.left, place.top, place.right - place.left, place.bottom - place.top,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);
    InvalidateRect(window_, nullptr, FALSE);
}

void ExplanationStrip::Paint(HDC dc, int scale, const ToShown& shown, FontCache& fonts) const {
    // The list is in the form's coordinates; the strip starts where the scene ends.
    const int saved = SaveDC(dc);
    OffsetViewportOrgEx(dc, 0, -shown(kFormClientHeight * scale), nullptr);
    PaintDisplayList(dc, ExplanationDrawing(text_, scale), shown, fonts);
    RestoreDC(dc, saved);
}

// A screen reader hears the explanation as the static text's name.
LRESULT CALLBACK ExplanationStrip::Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                        DWORD_PTR data) {
    if (message == WM_NCDESTROY) RemoveWindowSubclass(window, Proc, kSubclassId);
    if (message == WM_GETOBJECT) {
        const auto* self = reinterpret_cast<const ExplanationStrip*>(data);
        AccessibleAnswers answers;
        answers.name = [self] { return Wide(self->text_); };
        answers.role = ROLE_SYSTEM_STATICTEXT;
        if (const LRESULT result = AnswerGetObject(window, wParam, lParam, answers)) return result;
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

}  // namespace tarnivel
