// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// FormWindow's form: the scene window (the compositor's frame at a whole scale, stale
// rectangles only) and a native control for each of FormControls, built, placed at the
// scale, mirrored from the model after each event and worded afresh on a language
// switch; clicks and scroll bar requests become handler calls through the dispatcher.
#include "windows/form_window.h"

#include <commctrl.h>

#include <algorithm>
#include <stdexcept>

#include "windows/form_window_native.h"
#include "presentation/controls.h"
#include "presentation/description.h"
#include "presentation/fit.h"
#include "presentation/texts.h"

namespace tarnivel {
namespace {

constexpr UINT_PTR kSubclassId = 1;

}  // namespace

void FormWindow::BuildControls() {
    const Scene& scene = form_->scene;
    byIndex_.assign(scene.Elements().size(), nullptr);
    std::vector<HWND> windows(scene.Elements().size(), nullptr);
    windows[form_->Panel6.Index()] = scene_;
    // In layout order, parents before children.
    for (const Control& c : FormControls(scene)) {
        Element* e = c.element;
        const HWND parent = windows[e->Parent()->Index()];
        if (parent == nullptr) continue;
        const ControlKind kind = c.kind;
        auto control = std::make_unique<Native>(Native{c, c.element, c.kind});
        const DWORD shown = e->Visible() ? WS_VISIBLE : 0;
        const auto id = reinterpret_cast<HMENU>(static_cast<INT_PTR>(1000 + e->Index()));
        switch (kind) {
            case ControlKind::EffectButton: {
                const auto& panel = static_cast<const Panel&>(*e);
                control->window = CreateWindowExW(0, L"BUTTON", Wide(Words(panel.Caption())).c_str(),
                                                  WS_CHILD | shown | WS_TABSTOP | BS_OWNERDRAW, 0, 0, 1, 1, parent, id, instance_, nullptr);
                control->drawnBevel = panel.BevelOuter();
                control->drawnColor = panel.Color();
                break;
            }
            case ControlKind::Panel:
                control->window = CreateWindowExW(WS_EX_CONTROLPARENT, kPanelClass, L"", WS_CHILD | shown | WS_CLIPCHILDREN,
                                                  0, 0, 1, 1, parent, id, instance_, this);
                break;
            case ControlKind::Label:
                control->window = CreateWindowExW(0, L"STATIC", Wide(Words(static_cast<const Label&>(*e).Caption())).c_str(),
                                                  WS_CHILD | shown | SS_LEFT | SS_NOPREFIX, 0, 0, 1, 1, parent, id,
                                                  instance_, nullptr);
                break;
            case ControlKind::Slider: {
                const auto& slider = static_cast<const ScrollBar&>(*e);
                control->window = CreateWindowExW(0, L"SCROLLBAR", L"", WS_CHILD | shown | WS_TABSTOP | SBS_HORZ, 0, 0,
                                                  1, 1, parent, id, instance_, nullptr);
                SCROLLINFO info{sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE | SIF_POS, ScrollBar::Min, ScrollBar::Max, 0,
                                slider.Position(), 0};
                SetScrollInfo(control->window, SB_CTL, &info, FALSE);
                control->drawnPosition = slider.Position();
                break;
            }
        }
        if (control->window == nullptr) throw std::runtime_error("cannot create the controls");
        SetWindowSubclass(control->window, ControlProc, kSubclassId, reinterpret_cast<DWORD_PTR>(control.get()));
        windows[e->Index()] = control->window;
        byIndex_[e->Index()] = control.get();
        controls_.push_back(std::move(control));
    }
}

HWND FormWindow::ControlWindow(std::string_view name) const {
    for (const auto& control : controls_) {
        if (control->element->Name() == name) return control->window;
    }
    return nullptr;
}

// A control's caption font (presentation/looks.h) at the scale on show, in pixels (not
// points) so that the captions keep their size in the 96-dpi layout; where the family is
// missing, a serif of the same widths.
HFONT FormWindow::Font(ControlKind kind, int pixels) {
    CaptionFont wanted = CaptionFontOf(kind);
    wanted.pixels = pixels > 0 ? pixels : Device(wanted.pixels);
    return FontOf(wanted);
}

HFONT FormWindow::FontOf(const CaptionFont& wanted) {
    for (const auto& [caption, font] : fonts_) {
        if (caption == wanted) return font;
    }
    const HFONT font = CreateFontW(-wanted.pixels, 0, 0, 0, wanted.bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                                   EASTEUROPE_CHARSET, OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY,
                                   VARIABLE_PITCH | FF_ROMAN, Wide(wanted.family).c_str());
    fonts_.emplace_back(wanted, font);
    return font;
}

// The caption font at the scale, or where the caption in the font the system gives is
// wider than `room`, at the next smaller size where it is not.
HFONT FormWindow::FittingFont(HDC dc, ControlKind kind, const std::wstring& caption, int room) {
    const HGDIOBJ old = GetCurrentObject(dc, OBJ_FONT);
    const int fitting = FittingFontSize(Device(CaptionFontOf(kind).pixels), [&](int size) {
        SelectObject(dc, Font(kind, size));
        SIZE extent{};
        GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &extent);
        return extent.cx <= room;
    });
    SelectObject(dc, old);
    return Font(kind, fitting);
}

void FormWindow::Mirror() {
    changes_.clear();
    form_->scene.TakeChanges(changes_);
    if (changes_.empty()) return;
    for (const ElementChange& change : changes_) {
        if (Native* control = byIndex_[change.element->Index()]) MirrorControl(*control);
    }
    Describe();
    ShowOverlays();
    stale_.clear();
    StaleRects(changes_, stale_);
    for (const Rect& area : stale_) {
        const Rect r = area.Intersected({0, 0, kSceneWidth, kSceneHeight});
        if (r.Empty()) continue;
        compositor_.Compose(r);
        // Reduced, a pixel's smoothing reaches into its neighbours on the screen.
        const int reach = Reduced() ? 1 : 0;
        const RECT device{Device(r.left) - reach, Device(r.top) - reach, Device(r.Right()) + reach,
                          Device(r.Bottom()) + reach};
        InvalidateRect(scene_, &device, FALSE);
    }
}

void FormWindow::MirrorControl(Native& control) {
    Element& e = *control.element;
    Place(control);
    switch (control.kind) {
        case ControlKind::EffectButton: {
            const auto& panel = static_cast<const Panel&>(e);
            if (panel.BevelOuter() != control.drawnBevel || panel.Color() != control.drawnColor) {
                control.drawnBevel = panel.BevelOuter();
                control.drawnColor = panel.Color();
                InvalidateRect(control.window, nullptr, FALSE);
                NotifyAccessible(control.window, EVENT_OBJECT_STATECHANGE);
            }
            break;
        }
        case ControlKind::Label: {
            const std::wstring caption = Wide(Words(static_cast<const Label&>(e).Caption()));
            wchar_t shown[128] = L"";
            GetWindowTextW(control.window, shown, static_cast<int>(std::size(shown)));
            if (caption != shown) {
                SetWindowTextW(control.window, caption.c_str());
                Place(control);
                InvalidateRect(control.window, nullptr, TRUE);
            }
            break;
        }
        case ControlKind::Slider: {
            const int position = static_cast<const ScrollBar&>(e).Position();
            if (position != control.drawnPosition) {
                control.drawnPosition = position;
                SetScrollPos(control.window, SB_CTL, position, TRUE);
                NotifyAccessible(control.window, EVENT_OBJECT_VALUECHANGE);
            }
            break;
        }
        case ControlKind::Panel: break;
    }
    const bool visible = (GetWindowLongW(control.window, GWL_STYLE) & WS_VISIBLE) != 0;
    if (visible != e.Visible()) {
        // A control that is hidden loses the focus to the window; one that is shown does
        // not take it.
        if (!e.Visible() && GetFocus() == control.window) SetFocus(frame_);
        ShowWindow(control.window, e.Visible() ? SW_SHOWNA : SW_HIDE);
    }
}

// Place and size at the scale; a label is as large as its caption in its font, and a
// caption too long for its panel (another language's) starts as far left as it must.
void FormWindow::Place(Native& control) {
    const Element& e = *control.element;
    int left = Device(e.Left());
    int width = Device(e.Left() + e.Width()) - left;
    const int top = Device(e.Top());
    int height = Device(e.Top() + e.Height()) - top;
    if (control.kind == ControlKind::Label) {
        const HDC dc = GetDC(control.window);
        const std::wstring caption = Wide(Words(static_cast<const Label&>(e).Caption()));
        const HFONT font = FittingFont(dc, ControlKind::Label, caption, Device(CaptionRoom(e)));
        const HGDIOBJ old = SelectObject(dc, font);
        SIZE extent{};
        GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &extent);
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        SelectObject(dc, old);
        ReleaseDC(control.window, dc);
        if (reinterpret_cast<HFONT>(SendMessageW(control.window, WM_GETFONT, 0, 0)) != font) {
            SendMessageW(control.window, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
        }
        width = extent.cx;
        height = metrics.tmAscent + metrics.tmDescent;
        // In whole layout pixels rounded up, so that it stays inside at every scale.
        left = Device(CaptionLeft(static_cast<const Label&>(e), Layout(width)));
    }
    RECT now{};
    GetWindowRect(control.window, &now);
    MapWindowPoints(nullptr, GetParent(control.window), reinterpret_cast<POINT*>(&now), 2);
    if (now.left == left && now.top == top && now.right - now.left == width && now.bottom - now.top == height) return;
    SetWindowPos(control.window, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

int FormWindow::Device(int layoutLength) const {
    return static_cast<int>(static_cast<long long>(layoutLength) * shown_.width / kSceneWidth);
}

int FormWindow::Layout(int deviceLength) const {
    return static_cast<int>((static_cast<long long>(deviceLength) * kSceneWidth + shown_.width - 1) / shown_.width);
}

std::function<int(int)> FormWindow::Across(const Element& e) const {
    return [this, left = e.Left()](int x) { return Device(left + x) - Device(left); };
}

std::function<int(int)> FormWindow::Down(const Element& e) const {
    return [this, top = e.Top()](int y) { return Device(top + y) - Device(top); };
}

void FormWindow::ApplyPlan(FitPlan plan) {
    if (plan.scale == scale_ && plan.size == shown_) return;
    scale_ = plan.scale;
    shown_ = plan.size;
    across_ = plan.Reduced() ? ReductionOf(kSceneWidth, Device(kSceneWidth)) : ReductionAxis{};
    down_ = plan.Reduced() ? ReductionOf(kSceneHeight, Device(kSceneHeight)) : ReductionAxis{};
    SetWindowPos(scene_, nullptr, 0, 0, Device(kSceneWidth), Device(FormHeight()), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    for (const auto& control : controls_) {
        Place(*control);
        if (control->kind == ControlKind::EffectButton) InvalidateRect(control->window, nullptr, FALSE);
    }
    ShowOverlays();
    InvalidateRect(scene_, nullptr, FALSE);
    UpdateScrollBars();
}

void FormWindow::PaintScene(HDC dc, const RECT& area) {
    const Raster& frame = compositor_.Frame();
    if (Reduced()) {
        // The area's shown pixels worked out from the frame (GDI's HALFTONE reduction of
        // the whole enlarged frame costs several frames' time under Wine).
        const Rect r = Rect{static_cast<int>(area.left), static_cast<int>(area.top),
                            static_cast<int>(area.right - area.left), static_cast<int>(area.bottom - area.top)}
                           .Intersected({0, 0, Device(kSceneWidth), Device(kSceneHeight)});
        if (r.Empty()) return;
        reduced_.resize(static_cast<std::size_t>(r.width) * r.height);
        Reduce(frame, across_, down_, r, reduced_.data());
        BITMAPINFO info = frameInfo_;
        info.bmiHeader.biWidth = r.width;
        info.bmiHeader.biHeight = -r.height;
        SetDIBitsToDevice(dc, r.left, r.top, r.width, r.height, 0, 0, 0, r.height, reduced_.data(), &info, DIB_RGB_COLORS);
        return;
    }
    // The layout pixels the area touches, drawn as k x k blocks.
    const int left = area.left / scale_;
    const int top = area.top / scale_;
    const int right = std::min(frame.width, static_cast<int>((area.right + scale_ - 1) / scale_));
    const int bottom = std::min(frame.height, static_cast<int>((area.bottom + scale_ - 1) / scale_));
    if (right <= left || bottom <= top) return;
    if (scale_ == 1) {
        // A top-down DIB: the rows from `top` to `bottom` are the scan lines handed over.
        SetDIBitsToDevice(dc, left, top, right - left, bottom - top, left, 0, 0, bottom - top,
                          frame.pixels.data() + static_cast<std::size_t>(top) * frame.width, &frameInfo_, DIB_RGB_COLORS);
        return;
    }
    SetStretchBltMode(dc, COLORONCOLOR);
    StretchDIBits(dc, left * scale_, top * scale_, (right - left) * scale_, (bottom - top) * scale_, left,
                  frame.height - bottom, right - left, bottom - top, frame.pixels.data(), &frameInfo_,
                  DIB_RGB_COLORS, SRCCOPY);
}

// A scroll bar's request, as every Windows scroll bar makes it: a step, a page (both 1
// here), an end, or the thumb's new place while it is dragged.
void FormWindow::Slide(Native& control, int request) {
    auto& slider = static_cast<ScrollBar&>(*control.element);
    int position = slider.Position();
    switch (request) {
        case SB_LINELEFT:
        case SB_PAGELEFT: position -= 1; break;
        case SB_LINERIGHT:
        case SB_PAGERIGHT: position += 1; break;
        case SB_LEFT: position = ScrollBar::Min; break;
        case SB_RIGHT: position = ScrollBar::Max; break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: {
            SCROLLINFO info{sizeof(SCROLLINFO), SIF_TRACKPOS};
            GetScrollInfo(control.window, SB_CTL, &info);
            position = info.nTrackPos;
            break;
        }
        default: return;
    }
    position = std::clamp(position, ScrollBar::Min, ScrollBar::Max);
    if (position == slider.Position()) return;
    Dispatch([this, &slider, position] { form_->MoveLevel(slider, position); });
}

// A click, Space, Enter or Alt+F / Alt+E: the click, then the scroll bar on show takes
// the focus, so that the arrows move it at once.
void FormWindow::PressButton(Native& control) {
    auto& panel = static_cast<Panel&>(*control.element);
    Dispatch([&panel] { panel.Click(); });
    if (Native* slider = ShownSlider()) SetFocus(slider->window);
}

FormWindow::Native* FormWindow::ShownSlider() const {
    for (const auto& control : controls_) {
        if (control->kind == ControlKind::Slider && control->element->Visible()) return control.get();
    }
    return nullptr;
}

// The scene's description for screen readers, told to them when it changed.
void FormWindow::Describe() {
    std::string described = SceneDescription(*form_, PaceOf(*timers_));
    if (described == described_) return;
    described_ = std::move(described);
    NotifyAccessible(scene_, EVENT_OBJECT_DESCRIPTIONCHANGE);
}

// A switch changes words only: the buttons' captions, the labels (sized to their new
// captions), what screen readers hear. The model and the scene stay as they are.
void FormWindow::SetLanguage(const Catalogue& language) {
    ShowLanguage(language);
    for (const auto& control : controls_) {
        switch (control->kind) {
            case ControlKind::EffectButton:
                SetWindowTextW(control->window, Wide(Words(static_cast<const Panel&>(*control->element).Caption())).c_str());
                InvalidateRect(control->window, nullptr, FALSE);
                break;
            case ControlKind::Label: MirrorControl(*control); break;
            case ControlKind::Slider: break;  // named by its label
            case ControlKind::Panel: continue;
        }
        NotifyAccessible(control->window, EVENT_OBJECT_NAMECHANGE);
    }
    NotifyAccessible(scene_, EVENT_OBJECT_NAMECHANGE);
    Describe();
    ShowOverlays();
}

LRESULT CALLBACK FormWindow::SceneProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* self = reinterpret_cast<FormWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self == nullptr || self->scene_ != window) return DefWindowProcW(window, message, wParam, lParam);
    return self->OnScene(message, wParam, lParam);
}

LRESULT FormWindow::OnScene(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT: {
            PAINTSTRUCT paint;
            const HDC dc = BeginPaint(scene_, &paint);
            PaintScene(dc, paint.rcPaint);
            if (labels_) PaintLabels(dc);
            EndPaint(scene_, &paint);
            return 0;
        }
        case WM_ERASEBKGND: return 1;
        case WM_GETOBJECT:
            if (const LRESULT result = AnswerGetObject(scene_, wParam, lParam, AnswersFor(scene_))) return result;
            return DefWindowProcW(scene_, message, wParam, lParam);
        case WM_DRAWITEM: {
            const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
            if (item.hwndItem != explanation_ || explanation_ == nullptr) return OnPanel(scene_, message, wParam, lParam);
            PaintExplanation(item.hDC);
            return TRUE;
        }
        case WM_HSCROLL:
        case WM_COMMAND:
        case WM_CTLCOLORSTATIC: return OnPanel(scene_, message, wParam, lParam);
        default: return DefWindowProcW(scene_, message, wParam, lParam);
    }
}

LRESULT CALLBACK FormWindow::ControlProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                         DWORD_PTR data) {
    auto* control = reinterpret_cast<Native*>(data);
    const HWND frame = GetAncestor(window, GA_ROOT);
    auto* self = reinterpret_cast<FormWindow*>(GetWindowLongPtrW(frame, GWLP_USERDATA));
    if (self == nullptr || message == WM_NCDESTROY) {
        if (message == WM_NCDESTROY) RemoveWindowSubclass(window, ControlProc, kSubclassId);
        return DefSubclassProc(window, message, wParam, lParam);
    }
    return self->OnControl(*control, message, wParam, lParam);
}

LRESULT FormWindow::OnControl(Native& control, UINT message, WPARAM wParam, LPARAM lParam) {
    const HWND window = control.window;
    if (control.kind == ControlKind::EffectButton) {
        switch (message) {
            // The second press of a double click is no second click.
            case WM_LBUTTONDBLCLK: return 0;
            // A press that made no click (released outside) leaves the focus where it
            // was; a click gives it to the scroll bar on show (PressButton).
            case WM_LBUTTONDOWN:
                focusBeforePress_ = GetFocus();
                break;
            case WM_LBUTTONUP:
            case WM_CAPTURECHANGED: {
                const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
                if (GetFocus() == window) {
                    const HWND before = focusBeforePress_;
                    SetFocus(before != nullptr && before != window && IsWindowVisible(before) ? before : frame_);
                }
                return result;
            }
            default: break;
        }
    }
    // A scroll bar's own menu (English, "Scroll Here") gives way to the window's.
    if (message == WM_CONTEXTMENU) return SendMessageW(frame_, WM_CONTEXTMENU, wParam, lParam);
    if ((control.kind == ControlKind::EffectButton || control.kind == ControlKind::Slider) && message == WM_GETOBJECT) {
        if (const LRESULT result = AnswerGetObject(window, wParam, lParam, AnswersFor(window))) return result;
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

}  // namespace tarnivel
