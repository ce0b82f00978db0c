// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// FormView's windows: the scene window and a native control for each of FormControls,
// built, placed at the size on show, mirrored from the model after each event and worded
// afresh on a language switch; clicks and scroll bar requests become commands.
#include "windows/form_view.h"

#include <commctrl.h>

#include <algorithm>
#include <stdexcept>

#include "presentation/controls.h"
#include "presentation/description.h"
#include "presentation/fit.h"
#include "presentation/texts.h"
#include "windows/gdi_drawing.h"

namespace tarnivel {
namespace {

constexpr UINT_PTR kSubclassId = 1;
constexpr const wchar_t* kSceneClass = L"TarnivelScene";
constexpr const wchar_t* kPanelClass = L"TarnivelPanel";

}  // namespace

FormView::FormView(HINSTANCE instance, HWND parent, TForm1& form)
    : instance_(instance), form_(form), compositor_(form.scene) {
    form_.scene.TakeChanges(changes_);  // the controls are built from the state as it is now
    changes_.clear();
    compositor_.ComposeAll();
    const Raster& frame = compositor_.Frame();
    frameInfo_.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    frameInfo_.bmiHeader.biWidth = frame.width;
    frameInfo_.bmiHeader.biHeight = -frame.height;  // top-down: the 0xffRRGGBB words as they are
    frameInfo_.bmiHeader.biPlanes = 1;
    frameInfo_.bmiHeader.biBitCount = 32;
    frameInfo_.bmiHeader.biCompression = BI_RGB;

    // Redrawn whole when resized: the system would keep what they showed at the old size.
    WNDCLASSEXW sceneClass{sizeof(WNDCLASSEXW)};
    sceneClass.style = CS_HREDRAW | CS_VREDRAW;
    sceneClass.lpfnWndProc = SceneProc;
    sceneClass.hInstance = instance;
    sceneClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    sceneClass.lpszClassName = kSceneClass;
    WNDCLASSEXW panelClass = sceneClass;
    panelClass.lpfnWndProc = PanelProc;
    panelClass.lpszClassName = kPanelClass;
    for (const WNDCLASSEXW* c : {&sceneClass, &panelClass}) {
        if (RegisterClassExW(c) == 0 && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
            throw std::runtime_error("cannot register a window class");
        }
    }
    // Clipped by its siblings: the pace mark stands over it in full screen.
    scene_ = CreateWindowExW(WS_EX_CONTROLPARENT, kSceneClass, L"",
                             WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, 0, 0, kSceneWidth, kSceneHeight,
                             parent, nullptr, instance, this);
    if (scene_ == nullptr) throw std::runtime_error("cannot create the window");
    Build();
    ShowExplanationStrip(false);
    scale_ = 0;   // placed by the first plan
    ApplyPlan({1, {kSceneWidth, kSceneHeight}});
}

FormView::~FormView() {
    strip_.reset();
    if (scene_ != nullptr && IsWindow(scene_)) DestroyWindow(scene_);
}

void FormView::Build() {
    const Scene& scene = form_.scene;
    byIndex_.assign(scene.Elements().size(), nullptr);
    std::vector<HWND> windows(scene.Elements().size(), nullptr);
    windows[form_.Panel6.Index()] = scene_;
    // In layout order, parents before children.
    for (const Control& c : FormControls(scene)) {
        Element* e = c.element;
        const HWND parent = windows[e->Parent()->Index()];
        if (parent == nullptr) continue;
        auto control = std::make_unique<Native>(Native{c, c.element, c.kind, this});
        const DWORD shown = e->Visible() ? WS_VISIBLE : 0;
        const auto id = reinterpret_cast<HMENU>(static_cast<INT_PTR>(1000 + e->Index()));
        switch (c.kind) {
            case ControlKind::EffectButton: {
                const auto& panel = static_cast<const Panel&>(*e);
                control->window = CreateWindowExW(0, L"BUTTON", Wide(Words(panel.Caption())).c_str(),
                                                  WS_CHILD | shown | WS_TABSTOP | BS_OWNERDRAW, 0, 0, 1, 1, parent, id,
                                                  instance_, nullptr);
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
                                                  WS_CHILD | shown | SS_OWNERDRAW | SS_NOPREFIX, 0, 0, 1, 1, parent, id,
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

HWND FormView::ControlWindow(std::string_view name) const {
    for (const auto& control : controls_) {
        if (control->element->Name() == name) return control->window;
    }
    return nullptr;
}

FormView::Native* FormView::ControlOf(HWND window) const {
    for (const auto& control : controls_) {
        if (control->window == window) return control.get();
    }
    return nullptr;
}

FormView::Native* FormView::ShownSlider() const {
    for (const auto& control : controls_) {
        if (control->kind == ControlKind::Slider && control->element->Visible()) return control.get();
    }
    return nullptr;
}

void FormView::Send(Command command) {
    if (onCommand_) onCommand_(command);
}

void FormView::Mirror() {
    changes_.clear();
    form_.scene.TakeChanges(changes_);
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

void FormView::MirrorControl(Native& control) {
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
                InvalidateRect(control.window, nullptr, FALSE);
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
        if (!e.Visible() && GetFocus() == control.window) SetFocus(GetAncestor(scene_, GA_ROOT));
        ShowWindow(control.window, e.Visible() ? SW_SHOWNA : SW_HIDE);
    }
}

// Place and size at the size on show; a label is as large as its caption in its font,
// and a caption too long for its panel (another language's) starts as far left as it
// must.
void FormView::Place(Native& control) {
    const Element& e = *control.element;
    int left = Device(e.Left());
    int width = Device(e.Left() + e.Width()) - left;
    const int top = Device(e.Top());
    int height = Device(e.Top() + e.Height()) - top;
    if (control.kind == ControlKind::Label) {
        const HDC dc = GetDC(control.window);
        const std::wstring caption = Wide(Words(static_cast<const Label&>(e).Caption()));
        const HFONT font = FittingCaptionFont(ControlKind::Label, caption, Device(CaptionRoom(e)));
        const HGDIOBJ old = SelectObject(dc, font);
        width = fonts_.InkOf(font, caption).right;
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        SelectObject(dc, old);
        ReleaseDC(control.window, dc);
        height = metrics.tmAscent + metrics.tmDescent;
        // In whole layout pixels rounded up, so that it stays inside at every scale.
        left = Device(CaptionLeft(static_cast<const Label&>(e), Layout(width)));
    }
    RECT now{};
    GetWindowRect(control.window, &now);
    MapWindowPoints(nullptr, GetParent(control.window), reinterpret_cast<POINT*>(&now), 2);
    if (now.left == left && now.top == top && now.right - now.left == width && now.bottom - now.top == height) return;
    SetWindowPos(control.window, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);
    InvalidateRect(control.window, nullptr, FALSE);
}

int FormView::Device(int layoutLength) const {
    return static_cast<int>(static_cast<long long>(layoutLength) * shown_.width / kSceneWidth);
}

int FormView::Layout(int deviceLength) const {
    return static_cast<int>((static_cast<long long>(deviceLength) * kSceneWidth + shown_.width - 1) / shown_.width);
}

std::function<int(int)> FormView::Across(const Element& e) const {
    return [this, left = e.Left()](int x) { return Device(left + x) - Device(left); };
}

std::function<int(int)> FormView::Down(const Element& e) const {
    return [this, top = e.Top()](int y) { return Device(top + y) - Device(top); };
}

void FormView::ApplyPlan(FitPlan plan) {
    if (plan.scale == scale_ && plan.size == shown_) return;
    scale_ = plan.scale;
    shown_ = plan.size;
    across_ = plan.Reduced() ? ReductionOf(kSceneWidth, Device(kSceneWidth)) : ReductionAxis{};
    down_ = plan.Reduced() ? ReductionOf(kSceneHeight, Device(kSceneHeight)) : ReductionAxis{};
    SetWindowPos(scene_, nullptr, 0, 0, Device(kSceneWidth), Device(FormHeight()),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);
    for (const auto& control : controls_) Place(*control);
    ShowOverlays();
    // Every window of the form painted whole at its new size.
    RedrawWindow(scene_, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

RECT FormView::FormArea() const { return RECT{0, 0, Device(kSceneWidth), Device(kSceneHeight)}; }

RECT FormView::StripArea() const {
    if (!strip_) return RECT{};
    return RECT{0, Device(kSceneHeight), Device(kSceneWidth), Device(FormHeight())};
}

void FormView::FocusShownSlider() {
    if (Native* slider = ShownSlider()) SetFocus(slider->window);
}

bool FormView::PressFocused(HWND window) {
    const Native* control = ControlOf(window);
    if (control == nullptr || control->kind != ControlKind::EffectButton) return false;
    Send({Action::ChooseEffect, static_cast<int>(control->control.effect)});
    return true;
}

// A scroll bar's request, as every Windows scroll bar makes it: a step, a page (both 1
// here), an end, or the thumb's new place while it is dragged.
void FormView::Slide(Native& control, int request) {
    const auto& slider = static_cast<const ScrollBar&>(*control.element);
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
    if (position != slider.Position()) Send({Action::SetLevel, position});
}

void FormView::SetPace(Pace pace) {
    pace_ = pace;
    Describe();
}

// The scene's description for screen readers, told to them when it changed.
void FormView::Describe() {
    std::string described = SceneDescription(form_, pace_);
    if (described == described_) return;
    described_ = std::move(described);
    NotifyAccessible(scene_, EVENT_OBJECT_DESCRIPTIONCHANGE);
}

// Words only: the buttons' captions, the labels (sized to their new captions), what
// screen readers hear. The model and the scene stay as they are.
void FormView::ShowLanguage() {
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

LRESULT CALLBACK FormView::SceneProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* self = reinterpret_cast<FormView*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self == nullptr || self->scene_ != window) return DefWindowProcW(window, message, wParam, lParam);
    return self->OnScene(message, wParam, lParam);
}

LRESULT FormView::OnScene(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT: {
            PAINTSTRUCT paint;
            const HDC dc = BeginPaint(scene_, &paint);
            PaintScene(dc, paint.rcPaint);
            EndPaint(scene_, &paint);
            return 0;
        }
        case WM_ERASEBKGND: return 1;
        case WM_GETOBJECT:
            if (const LRESULT result = AnswerGetObject(scene_, wParam, lParam, AnswersFor(scene_))) return result;
            return DefWindowProcW(scene_, message, wParam, lParam);
        case WM_DRAWITEM: {
            const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
            if (!strip_ || item.hwndItem != strip_->Window()) return OnPanel(scene_, message, wParam, lParam);
            strip_->Paint(item.hDC, scale_, Shown(), fonts_);
            return TRUE;
        }
        case WM_HSCROLL:
        case WM_COMMAND: return OnPanel(scene_, message, wParam, lParam);
        default: return DefWindowProcW(scene_, message, wParam, lParam);
    }
}

LRESULT CALLBACK FormView::ControlProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                       DWORD_PTR data) {
    auto* control = reinterpret_cast<Native*>(data);
    if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(window, ControlProc, kSubclassId);
        return DefSubclassProc(window, message, wParam, lParam);
    }
    return control->view->OnControl(*control, message, wParam, lParam);
}

LRESULT FormView::OnControl(Native& control, UINT message, WPARAM wParam, LPARAM lParam) {
    const HWND window = control.window;
    const HWND root = GetAncestor(scene_, GA_ROOT);
    if (control.kind == ControlKind::EffectButton) {
        switch (message) {
            // The second press of a double click is no second click.
            case WM_LBUTTONDBLCLK: return 0;
            // A press that made no click (released outside) leaves the focus where it
            // was; a click gives it to the scroll bar on show (the session's part).
            case WM_LBUTTONDOWN:
                focusBeforePress_ = GetFocus();
                break;
            case WM_LBUTTONUP:
            case WM_CAPTURECHANGED: {
                const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
                if (GetFocus() == window) {
                    const HWND before = focusBeforePress_;
                    SetFocus(before != nullptr && before != window && IsWindowVisible(before) ? before : root);
                }
                return result;
            }
            default: break;
        }
    }
    // A scroll bar's own menu (English, "Scroll Here") gives way to the window's.
    if (message == WM_CONTEXTMENU) return SendMessageW(root, WM_CONTEXTMENU, wParam, lParam);
    if ((control.kind == ControlKind::EffectButton || control.kind == ControlKind::Slider) && message == WM_GETOBJECT) {
        if (const LRESULT result = AnswerGetObject(window, wParam, lParam, AnswersFor(window))) return result;
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

}  // namespace tarnivel
