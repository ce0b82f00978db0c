// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/pace_mark_window.h"

#include <algorithm>
#include <stdexcept>

#include "presentation/display_list.h"
#include "presentation/pace_mark.h"
#include "windows/accessible.h"
#include "windows/gdi_drawing.h"

namespace tarnivel {
namespace {

// Shows a few words in a box over the frame and repaints what the box uncovers. Show measures the
// words, picks a place and stores font, colours, padding and text in the object; the drawing
// happens later, when WM_PAINT reaches Proc and Paint reads that stored state. Hide, and a Show
// that moves the box, hand the old place to Uncover. Places are in the frame's client coordinates,
// which are also the child window's position.
constexpr const wchar_t* kMarkClass = L"TarnivelMark";
constexpr int kMostInset = 8;   // from the room's corner, as the floor's place

// Rectangles that only share an edge do not overlap, since Right and bottom lie just outside a
// RECT.
bool Overlaps(const RECT& a, const RECT& b) {
    RECT both{};
    return IntersectRect(&both, &a, &b) != FALSE;
}

RECT At(int left, int top, int width, int height) { return RECT{left, top, left + width, top + height}; }

}  // namespace

PaceMarkWindow::PaceMarkWindow(HINSTANCE instance, HWND frame) : frame_(frame) {
    WNDCLASSEXW markClass{sizeof(WNDCLASSEXW)};
    markClass.lpfnWndProc = Proc;
    markClass.hInstance = instance;
    markClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    markClass.lpszClassName = kMarkClass;
    // The class may remain from an earlier mark in this process, so finding it registered is no
    // failure.
    if (RegisterClassExW(&markClass) == 0 && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
        throw std::runtime_error("cannot register a window class");
    }
    window_ = CreateWindowExW(0, kMarkClass, L"", WS_CHILD, 0, 0, 1, 1, frame, nullptr, instance, this);
    if (window_ == nullptr) throw std::runtime_error("cannot create the window");
}

void PaceMarkWindow::Show(std::string_view words, const RECT& room, const RECT& form, const RECT& strip) {
    if (words.empty()) {
        Hide();
        return;
    }
    const std::wstring wide = Wide(words);
    const PaceMarkLook look = MarkLookFor(room.bottom - room.top);
    font_ = fonts_.Get(FontFor(FontRole::Mark, look.letters));
    padding_ = look.padding;
    ink_ = ColorOf(look.ink);
    box_ = ColorOf(look.box);
    const int width = fonts_.InkOf(font_, wide).right + 2 * look.padding;
    const int height = MarkHeight(look);

    // The margin's corner: the floor's place, or nearer the corner in a narrower margin.
    RECT around = form;
    if (!IsRectEmpty(&strip)) UnionRect(&around, &form, &strip);
    // Room above or to the left is enough, so the larger counts. With 40 rows above the form, a
    // mark 29 high and less spare at the left, spare is 11 and inset 5. A spare below 2 gives an
    // inset under 1 and leads to the fallbacks.
    const int spare = static_cast<int>(std::max(around.top - room.top - height, around.left - room.left - width));
    const int inset = std::min(kMostInset, spare / 2);
    RECT place = At(room.left + inset, room.top + inset, width, height);
    if (inset < 1 || Overlaps(place, around)) {
        // The two extra rows leave at least one clear above and below: a strip of 40 and a mark of
        // 29 allow an inset of up to 5.
        if (!IsRectEmpty(&strip) && strip.bottom - strip.top >= height + 2) {
            const int in = std::min(look.padding, static_cast<int>(strip.bottom - strip.top - height) / 2);
            place = At(strip.right - in - width, strip.bottom - in - height, width, height);
        } else {
            // PlaceMark works from the room's own corner, so the form is shifted there and the
            // result shifted back.
            const Rect floor = PlaceMark({width, height}, {form.left - room.left, form.top - room.top,
                                                           form.right - form.left, form.bottom - form.top},
                                         {room.right - room.left, room.bottom - room.top});
            place = At(room.left + floor.left, room.top + floor.top, width, height);
        }
    }
    const bool shown = IsWindowVisible(window_) != FALSE;
    // An unchanged mark is left alone, so repeated calls cause no repainting.
    if (shown && EqualRect(&place, &place_) && wide == words_) return;
    const RECT before = place_;
    words_ = wide;
    place_ = place;
    SetWindowTextW(window_, words_.c_str());
    // Raised above its sibling windows without taking activation; the old pixels are not carried
    // along.
    SetWindowPos(window_, HWND_TOP, place.left, place.top, width, height, SWP_NOACTIVATE | SWP_SHOWWINDOW | SWP_NOCOPYBITS);
    InvalidateRect(window_, nullptr, TRUE);
    // Only after the window has moved, or it would still cover the old place.
    if (shown && !EqualRect(&place, &before)) Uncover(before);
}

void PaceMarkWindow::Hide() {
    if (!IsWindowVisible(window_)) return;
    ShowWindow(window_, SW_HIDE);
    words_.clear();
    SetWindowTextW(window_, L"");
    Uncover(place_);
}

// The frame and every window of the form under `covered` paint it again.
void PaceMarkWindow::Uncover(const RECT& covered) const {
    RedrawWindow(frame_, &covered, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void PaceMarkWindow::Paint(HDC dc) {
    RECT box{};
    GetClientRect(window_, &box);
    Fill(dc, 0, 0, box.right, box.bottom, box_);
    const int saved = SaveDC(dc);
    // RestoreDC below deselects the cached font again.
    SelectObject(dc, font_);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, ink_);
    SetTextAlign(dc, TA_LEFT | TA_TOP);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    DrawRun(dc, padding_, (box.bottom - metrics.tmHeight) / 2, words_);
    RestoreDC(dc, saved);
}

LRESULT CALLBACK PaceMarkWindow::Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    // Null until WM_NCCREATE has stored the object, hence the check before painting.
    auto* self = reinterpret_cast<PaceMarkWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    switch (message) {
        case WM_PAINT: {
            PAINTSTRUCT paint;
            const HDC dc = BeginPaint(window, &paint);
            if (self != nullptr) self->Paint(dc);
            EndPaint(window, &paint);
            return 0;
        }
        // Paint fills the whole client area, so erasing first would only flicker.
        case WM_ERASEBKGND: return 1;
        // Clicks go through to what lies under it (the strip, the margin, their menu).
        case WM_NCHITTEST: return HTTRANSPARENT;
        default: return DefWindowProcW(window, message, wParam, lParam);
    }
}

}  // namespace tarnivel
