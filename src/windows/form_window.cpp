// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/form_window.h"

#include <commctrl.h>
#include <windowsx.h>
#include <oleacc.h>

#include <algorithm>
#include <span>
#include <utility>
#include <stdexcept>

#include "scene/layout.h"
#include "windows/accessible.h"
#include "windows/settings.h"
#include "presentation/actions.h"
#include "presentation/controls.h"
#include "presentation/description.h"
#include "presentation/fit.h"
#include "presentation/teacher_controls.h"
#include "presentation/texts.h"

namespace tarnivel {
namespace {

constexpr UINT kTickMessage = WM_APP + 1;
constexpr UINT kErrorMessage = WM_APP + 2;
// Command ids of the keys: this plus the binding's place in the key table (1 and 2 are
// the dialog navigation's Enter and Escape).
constexpr WORD kFirstKeyCommand = 100;
constexpr UINT_PTR kSubclassId = 1;

const wchar_t* const kFrameClass = L"TarnivelForm";
const wchar_t* const kSceneClass = L"TarnivelScene";
const wchar_t* const kPanelClass = L"TarnivelPanel";

// The model's colours on Windows: the system colours are the system's.
COLORREF ColorOf(TColor color) {
    switch (color) {
        case TColor::clBtnFace: return GetSysColor(COLOR_BTNFACE);
        case TColor::clWindowText: return GetSysColor(COLOR_WINDOWTEXT);
        default: {
            const std::uint32_t rgb = ColorRgb(color);
            return RGB((rgb >> 16) & 0xff, (rgb >> 8) & 0xff, rgb & 0xff);
        }
    }
}

void Fill(HDC dc, int left, int top, int width, int height, COLORREF color) {
    SetDCBrushColor(dc, color);
    const RECT r{left, top, left + width, top + height};
    FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

// Fill and bevel of a panel, in layout pixels drawn at `scale` device pixels each, as
// the desktop draws them: of each ring the top row (but its last pixel) and the left
// column (but its last pixel) take the top-left colour, the right column and the bottom
// row the bottom-right colour. Returns the inside of the bevel, in device pixels.
RECT PaintBevelled(HDC dc, int width, int height, COLORREF fill, Bevel bevel, int bevelWidth, int scale) {
    Fill(dc, 0, 0, width * scale, height * scale, fill);
    int l = 0, t = 0, w = width, h = height;
    if (bevel != Bevel::None) {
        const COLORREF light = GetSysColor(COLOR_3DHILIGHT);
        const COLORREF dark = GetSysColor(COLOR_3DSHADOW);
        const COLORREF topLeft = bevel == Bevel::Raised ? light : dark;
        const COLORREF bottomRight = bevel == Bevel::Raised ? dark : light;
        for (int i = 0; i < bevelWidth && w > 1 && h > 1; ++i) {
            Fill(dc, l * scale, t * scale, (w - 1) * scale, scale, topLeft);
            Fill(dc, l * scale, t * scale, scale, (h - 1) * scale, topLeft);
            Fill(dc, (l + w - 1) * scale, t * scale, scale, h * scale, bottomRight);
            Fill(dc, l * scale, (t + h - 1) * scale, w * scale, scale, bottomRight);
            ++l, ++t, w -= 2, h -= 2;
        }
    }
    return RECT{l * scale, t * scale, (l + w) * scale, (t + h) * scale};
}

std::wstring ProgramName() {
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring name(path, length);
    name = name.substr(name.find_last_of(L"\\/") + 1);
    return name.substr(0, name.find_last_of(L'.'));
}

// Functions of Windows 10 that older systems lack: looked up, not imported, so that the
// program still starts there (at 96 dpi).
template <typename Function>
Function User32(const char* name) {
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), name)));
}

int DpiOf(HWND window) {
    static const auto getDpiForWindow = User32<UINT(WINAPI*)(HWND)>("GetDpiForWindow");
    if (getDpiForWindow != nullptr && window != nullptr) return static_cast<int>(getDpiForWindow(window));
    const HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    return dpi;
}

// The whole scale of a screen: 96 dpi is 1, and a fractional one rounds half up (144
// dpi, 150 %, is 2), as the desktop's device pixel ratio does.
int ScaleForDpi(int dpi) { return std::max(1, (dpi + 48) / 96); }

// The fit, at least 1: below that the frame's scroll bars show the rest.
int LargestScale(int roomWidth, int roomHeight, int aroundWidth = 0, int aroundHeight = 0) {
    return std::max(1, FitScale({roomWidth, roomHeight}, {aroundWidth, aroundHeight}));
}

// The virtual key of a key of the presentation's table.
UINT VirtualKey(Key key) {
    switch (key) {
        case Key::Left: return VK_LEFT;
        case Key::Right: return VK_RIGHT;
        case Key::Up: return VK_UP;
        case Key::Down: return VK_DOWN;
        case Key::PageUp: return VK_PRIOR;
        case Key::PageDown: return VK_NEXT;
        case Key::Home: return VK_HOME;
        case Key::End: return VK_END;
        case Key::Escape: return VK_ESCAPE;
        case Key::F11: return VK_F11;
        case Key::C: return 'C';
        case Key::E: return 'E';
        case Key::F: return 'F';
        case Key::Q: return 'Q';
        // The teacher's keys go by the character they type (PreTranslate).
        case Key::P:
        case Key::Period:
        case Key::Minus:
        case Key::Plus:
        case Key::None: break;
    }
    return 0;
}

SIZE FrameExtra(HWND window, DWORD style, DWORD exStyle) {
    static const auto adjustForDpi = User32<BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT)>("AdjustWindowRectExForDpi");
    RECT r{0, 0, 0, 0};
    if (adjustForDpi != nullptr) {
        adjustForDpi(&r, style, FALSE, exStyle, static_cast<UINT>(DpiOf(window)));
    } else {
        AdjustWindowRectEx(&r, style, FALSE, exStyle);
    }
    return SIZE{r.right - r.left, r.bottom - r.top};
}

}  // namespace

// One control of the stored layout and its window.
struct FormWindow::Native {
    Control control;   // what it is, from the presentation floor
    Element* element;
    ControlKind kind;
    HWND window = nullptr;
    Bevel drawnBevel = Bevel::None;     // buttons: the look last drawn
    TColor drawnColor = TColor::clBtnFace;
    int drawnPosition = 0;              // sliders
};

FormWindow::FormWindow(HINSTANCE instance, const Options& options)
    : instance_(instance),
      options_(options),
      timers_(std::make_unique<WinTimerService>(nullptr, kTickMessage)),
      form_(std::make_unique<TForm1>(*timers_)),
      compositor_(form_->scene),
      dispatcher_([this](const std::string& message) {
          errors_.push_back(message);
          PostMessageW(frame_, kErrorMessage, 0, 0);
      }) {
    timers_->FailNextStarts(options.failTimerStarts);
    timers_->OnDue = [this](Timer& timer) { Dispatch([&timer] { timer.Tick(); }); };
    form_->FormCreate();
    form_->scene.TakeChanges(changes_);  // the controls are built from the state as it is now
    changes_.clear();
    compositor_.ComposeAll();

    const Raster& frame = compositor_.Frame();
    frameInfo_.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    frameInfo_.bmiHeader.biWidth = frame.width;
    frameInfo_.bmiHeader.biHeight = -frame.height;  // top-down: the 0xffRRGGBB words as they are
    frameInfo_.bmiHeader.biPlanes = 1;
    frameInfo_.bmiHeader.biBitCount = 32;
    frameInfo_.bmiHeader.biCompression = BI_RGB;

    white_ = CreateSolidBrush(RGB(255, 255, 255));
    WNDCLASSEXW frameClass{sizeof(WNDCLASSEXW)};
    frameClass.lpfnWndProc = FrameProc;
    frameClass.hInstance = instance;
    frameClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));
    frameClass.hIconSm = frameClass.hIcon;
    frameClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    frameClass.hbrBackground = white_;
    frameClass.lpszClassName = kFrameClass;
    WNDCLASSEXW sceneClass = frameClass;
    sceneClass.lpfnWndProc = SceneProc;
    sceneClass.hbrBackground = nullptr;
    sceneClass.lpszClassName = kSceneClass;
    WNDCLASSEXW panelClass = sceneClass;
    panelClass.lpfnWndProc = PanelProc;
    panelClass.lpszClassName = kPanelClass;
    for (const WNDCLASSEXW* c : {&frameClass, &sceneClass, &panelClass}) {
        if (RegisterClassExW(c) == 0 && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
            throw std::runtime_error("cannot register a window class");
        }
    }

    const FormLayout& stored = StoredForm();
    const DWORD style = WS_OVERLAPPEDWINDOW | WS_HSCROLL | WS_VSCROLL | WS_CLIPCHILDREN;
    frame_ = CreateWindowExW(WS_EX_CONTROLPARENT, kFrameClass, Wide(stored.caption).c_str(), style, stored.left,
                             stored.top, stored.width, stored.height, nullptr, nullptr, instance, this);
    if (frame_ == nullptr) throw std::runtime_error("cannot create the window");
    timers_->SetWindow(frame_);
    scene_ = CreateWindowExW(WS_EX_CONTROLPARENT, kSceneClass, L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0,
                             kSceneWidth, kSceneHeight, frame_, nullptr, instance, this);
    if (scene_ == nullptr) throw std::runtime_error("cannot create the window");
    BuildControls();

    // The window's keys are the presentation's table for Windows; the keys of a focused
    // slider are the native scroll bar's own, which follow the same table.
    std::vector<ACCEL> keys;
    const auto bindings = KeyBindings(Platform::Windows);
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        const KeyBinding& binding = bindings[i];
        if (binding.scope != KeyScope::Window || VirtualKey(binding.key) == 0) continue;
        BYTE flags = FVIRTKEY;
        if (binding.modifiers & kAlt) flags |= FALT;
        if (binding.modifiers & kCtrl) flags |= FCONTROL;
        if (binding.modifiers & kShift) flags |= FSHIFT;
        keys.push_back({flags, static_cast<WORD>(VirtualKey(binding.key)), static_cast<WORD>(kFirstKeyCommand + i)});
    }
    keys_ = CreateAcceleratorTableW(keys.data(), static_cast<int>(keys.size()));

    const int dpiScale = DpiScale();
    int scale = std::clamp(options.scale, 1, 4) * dpiScale;
    if (options.fit) {
        MONITORINFO monitor{sizeof(MONITORINFO)};
        GetMonitorInfoW(MonitorFromWindow(frame_, MONITOR_DEFAULTTOPRIMARY), &monitor);
        const SIZE extra = FrameExtra(frame_, style, WS_EX_CONTROLPARENT);
        scale = LargestScale(monitor.rcWork.right - monitor.rcWork.left, monitor.rcWork.bottom - monitor.rcWork.top,
                             extra.cx, extra.cy);
    }
    chosenScale_ = scale;
    scale_ = 0;
    ApplyScale(chosenScale_);
    const SIZE extra = FrameExtra(frame_, style & ~(WS_HSCROLL | WS_VSCROLL), WS_EX_CONTROLPARENT);
    SetWindowPos(frame_, nullptr, 0, 0, kSceneWidth * scale_ + extra.cx, kSceneHeight * scale_ + extra.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    FitScreen();
    UpdateScrollBars();
}

// The model's timers stop through the service as the model goes, so the service (and
// its waiting thread) goes last.
FormWindow::~FormWindow() {
    if (frame_ != nullptr && IsWindow(frame_)) DestroyWindow(frame_);
    if (keys_ != nullptr) DestroyAcceleratorTable(keys_);
    for (const auto& [pixels, font] : fonts_) DeleteObject(font);
    for (const auto& [color, brush] : brushes_) DeleteObject(brush);
    if (white_ != nullptr) DeleteObject(white_);
}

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
                                                  WS_CHILD | shown | BS_OWNERDRAW, 0, 0, 1, 1, parent, id, instance_, nullptr);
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

void FormWindow::Show(int showCommand) {
    ShowWindow(frame_, showCommand);
    UpdateWindow(frame_);
    // At start the first slider on show has the keyboard focus.
    for (const auto& control : controls_) {
        if (control->kind == ControlKind::Slider && control->element->Visible()) {
            SetFocus(control->window);
            break;
        }
    }
}

bool FormWindow::PreTranslate(MSG& message) {
    if (keys_ != nullptr && TranslateAcceleratorW(frame_, keys_, &message)) return true;
    // The teacher's keys by the character typed, whatever the layout (P, '.', '-', '+').
    if (message.message == WM_CHAR) {
        const Key key = KeyOfCharacter(static_cast<char32_t>(message.wParam));
        if (GoesByCharacter(key)) {
            unsigned modifiers = kNoModifier;
            if (GetKeyState(VK_CONTROL) < 0) modifiers |= kCtrl;
            if (GetKeyState(VK_MENU) < 0) modifiers |= kAlt;
            const Command command = CommandForKey(Platform::Windows, KeyScope::Window, key, modifiers);
            if (command.action != Action::None) {
                Perform(command);
                return true;
            }
        }
    }
    return IsDialogMessageW(frame_, &message) != FALSE;
}

HFONT FormWindow::Font(int pixels) {
    for (const auto& [size, font] : fonts_) {
        if (size == pixels) return font;
    }
    // Times New Roman bold, in pixels (not points) so that the captions keep their size
    // in the 96-dpi layout; where it is missing, a serif of the same widths.
    const HFONT font = CreateFontW(-pixels, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, EASTEUROPE_CHARSET,
                                   OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY,
                                   VARIABLE_PITCH | FF_ROMAN, L"Times New Roman");
    fonts_.emplace_back(pixels, font);
    return font;
}

int FormWindow::DpiScale() const { return ScaleForDpi(DpiOf(frame_)); }

void FormWindow::Dispatch(const std::function<void()>& event) {
    dispatcher_.Run(event);
    Mirror();
}

void FormWindow::Mirror() {
    changes_.clear();
    form_->scene.TakeChanges(changes_);
    if (changes_.empty()) return;
    for (const ElementChange& change : changes_) {
        if (Native* control = byIndex_[change.element->Index()]) MirrorControl(*control);
    }
    Describe();
    stale_.clear();
    StaleRects(changes_, stale_);
    for (const Rect& area : stale_) {
        const Rect r = area.Intersected({0, 0, kSceneWidth, kSceneHeight});
        if (r.Empty()) continue;
        compositor_.Compose(r);
        const RECT device{r.left * scale_, r.top * scale_, r.Right() * scale_, r.Bottom() * scale_};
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
    int left = e.Left() * scale_;
    int width = e.Width() * scale_;
    int height = e.Height() * scale_;
    if (control.kind == ControlKind::Label) {
        const HDC dc = GetDC(control.window);
        const HGDIOBJ old = SelectObject(dc, Font(16 * scale_));
        const std::wstring caption = Wide(Words(static_cast<const Label&>(e).Caption()));
        SIZE extent{};
        GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &extent);
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        SelectObject(dc, old);
        ReleaseDC(control.window, dc);
        width = extent.cx;
        height = metrics.tmAscent + metrics.tmDescent;
        // In whole layout pixels rounded up, so that it stays inside at every scale.
        left = CaptionLeft(static_cast<const Label&>(e), (width + scale_ - 1) / scale_) * scale_;
    }
    RECT now{};
    GetWindowRect(control.window, &now);
    MapWindowPoints(nullptr, GetParent(control.window), reinterpret_cast<POINT*>(&now), 2);
    if (now.left == left && now.top == e.Top() * scale_ && now.right - now.left == width &&
        now.bottom - now.top == height) {
        return;
    }
    SetWindowPos(control.window, nullptr, left, e.Top() * scale_, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void FormWindow::ApplyScale(int scale) {
    if (scale == scale_) return;
    scale_ = scale;
    SetWindowPos(scene_, nullptr, 0, 0, kSceneWidth * scale_, kSceneHeight * scale_, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    for (const auto& control : controls_) {
        if (control->kind == ControlKind::EffectButton || control->kind == ControlKind::Label) {
            SendMessageW(control->window, WM_SETFONT, reinterpret_cast<WPARAM>(Font((control->kind == ControlKind::Label ? 16 : 11) * scale_)), FALSE);
        }
        Place(*control);
    }
    InvalidateRect(scene_, nullptr, FALSE);
    UpdateScrollBars();
}

// Maximized or full screen the form takes the room it has; otherwise the chosen scale.
void FormWindow::FollowWindowState() {
    RECT client{};
    GetClientRect(frame_, &client);
    if (fullScreen_ || IsZoomed(frame_)) {
        ApplyScale(LargestScale(client.right, client.bottom));
    } else if (!IsIconic(frame_)) {
        ApplyScale(chosenScale_);
    }
    UpdateScrollBars();
}

// The frame's scroll bars show when the room the frame leaves (without them) is
// smaller than the form; a bar that shows takes room from the other direction. In full
// screen the form stands centred on white.
void FormWindow::UpdateScrollBars() {
    if (sizing_) return;
    sizing_ = true;
    const int width = kSceneWidth * scale_;
    const int height = kSceneHeight * scale_;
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
        SetWindowPos(scene_, nullptr, -scrollX_, -scrollY_, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    } else {
        SetWindowPos(scene_, nullptr, std::max(0L, (client.right - width) / 2), std::max(0L, (client.bottom - height) / 2),
                     0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    sizing_ = false;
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

void FormWindow::ToggleFullScreen() {
    if (!fullScreen_) {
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

void FormWindow::PaintScene(HDC dc, const RECT& area) {
    const Raster& frame = compositor_.Frame();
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

void FormWindow::PaintPanel(HWND window, HDC dc) {
    for (const auto& control : controls_) {
        if (control->window != window) continue;
        const auto& panel = static_cast<const Panel&>(*control->element);
        PaintBevelled(dc, panel.Width(), panel.Height(), ColorOf(panel.Color()), panel.BevelOuter(), panel.BevelWidth(),
                      scale_);
    }
}

void FormWindow::DrawButton(const DRAWITEMSTRUCT& item) {
    for (const auto& control : controls_) {
        if (control->window != item.hwndItem) continue;
        const auto& panel = static_cast<const Panel&>(*control->element);
        const RECT inside = PaintBevelled(item.hDC, panel.Width(), panel.Height(), ColorOf(panel.Color()),
                                          panel.BevelOuter(), panel.BevelWidth(), scale_);
        const std::wstring caption = Wide(Words(panel.Caption()));
        const HGDIOBJ old = SelectObject(item.hDC, Font(11 * scale_));
        SetBkMode(item.hDC, TRANSPARENT);
        SetTextColor(item.hDC, ColorOf(TColor::clWindowText));
        RECT text = inside;
        DrawTextW(item.hDC, caption.c_str(), static_cast<int>(caption.size()), &text,
                  DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        SelectObject(item.hDC, old);
    }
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
    Dispatch([&slider, position] { slider.SetPosition(position); });
}

void FormWindow::ClickButton(Native& control) {
    auto& panel = static_cast<Panel&>(*control.element);
    Dispatch([&panel] { panel.Click(); });
}

void FormWindow::Perform(Command command) {
    switch (command.action) {
        case Action::None: return;
        case Action::ChooseEffect: SwitchByKey(static_cast<Effect>(command.value)); return;
        case Action::SetLevel:
        case Action::StepLevel: break;
        case Action::ToggleFullScreen: ToggleFullScreen(); return;
        case Action::LeaveFullScreen:
            if (fullScreen_) ToggleFullScreen();
            return;
        case Action::CopyPicture: CopyPicture(); return;
        case Action::Quit: PostMessageW(frame_, WM_CLOSE, 0, 0); return;
        case Action::TogglePause:
        case Action::StepOnce:
        case Action::Slower:
        case Action::Faster: TeachAndShow(command.action); return;
    }
    if (const std::function<void()> event = ModelEvent(*form_, command)) Dispatch(event);
}

// The teacher's time is the timer service's; a step's tick goes through the dispatcher
// as any tick does. The title and the scene's description say the state.
void FormWindow::TeachAndShow(Action action) {
    const Pace before = PaceOf(*timers_);
    Timer* stepped = Teach(action, *timers_);
    if (stepped != nullptr) Dispatch([stepped] { stepped->Tick(); });
    ShowPace(before);
}

void FormWindow::ShowPace(Pace before) {
    const Pace pace = PaceOf(*timers_);
    if (pace == before) return;
    SetWindowTextW(frame_, Wide(PaceTitle(StoredForm().caption, pace)).c_str());
    Describe();
}

// The scene's description for screen readers, told to them when it changed.
void FormWindow::Describe() {
    std::string described = SceneDescription(*form_, PaceOf(*timers_));
    if (described == described_) return;
    described_ = std::move(described);
    NotifyAccessible(scene_, EVENT_OBJECT_DESCRIPTIONCHANGE);
}

// The button's own click, so that the key runs exactly what the mouse runs; when it did
// switch, the slider now shown takes the focus, so that the arrows work at once.
void FormWindow::SwitchByKey(Effect effect) {
    const auto shown = [this]() -> Native* {
        for (const auto& control : controls_) {
            if (control->kind == ControlKind::Slider && control->element->Visible()) return control.get();
        }
        return nullptr;
    };
    for (const auto& control : controls_) {
        if (control->kind != ControlKind::EffectButton || control->control.effect != effect ||
            !control->element->Showing()) {
            continue;
        }
        Native* before = shown();
        ClickButton(*control);
        Native* after = shown();
        if (after != nullptr && after != before) SetFocus(after->window);
    }
}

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
}

// The form as the window shows it, a bitmap on the clipboard.
void FormWindow::CopyPicture() {
    RECT r{};
    GetClientRect(scene_, &r);
    const HDC source = GetDC(scene_);
    const HDC memory = CreateCompatibleDC(source);
    const HBITMAP bitmap = CreateCompatibleBitmap(source, r.right, r.bottom);
    const HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, r.right, r.bottom, source, 0, 0, SRCCOPY);
    SelectObject(memory, old);
    DeleteDC(memory);
    ReleaseDC(scene_, source);
    if (OpenClipboard(frame_)) {
        EmptyClipboard();
        if (SetClipboardData(CF_BITMAP, bitmap) != nullptr) {
            CloseClipboard();
            return;
        }
        CloseClipboard();
    }
    DeleteObject(bitmap);
}

// The box opens once the message that carried the handler call is done with, so that
// no scroll bar or button is left half way through a press under it.
void FormWindow::ShowNextError() {
    if (errors_.empty()) return;
    const std::wstring text = Wide(ErrorText(errors_.front()));
    errors_.pop_front();
    ReleaseCapture();
    // The control that had the focus has it again after the box, as in the desktop window.
    const HWND focus = GetFocus();
    MessageBoxW(frame_, text.c_str(), ProgramName().c_str(), MB_OK | MB_ICONERROR);  // timers go on meanwhile
    if (focus != nullptr && IsWindow(focus) && IsWindowVisible(focus)) SetFocus(focus);
    Mirror();
}

LRESULT CALLBACK FormWindow::FrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* self = reinterpret_cast<FormWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self == nullptr || self->frame_ == nullptr) return DefWindowProcW(window, message, wParam, lParam);
    return self->OnFrame(message, wParam, lParam);
}

LRESULT FormWindow::OnFrame(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case kTickMessage:
            timers_->RunDue();
            return 0;
        case kErrorMessage: ShowNextError(); return 0;
        case WM_COMMAND: {
            const auto bindings = KeyBindings(Platform::Windows);
            const std::size_t i = LOWORD(wParam) - kFirstKeyCommand;
            if (LOWORD(wParam) >= kFirstKeyCommand && i < bindings.size()) Perform(bindings[i].command);
            return 0;
        }
        case WM_SIZE: FollowWindowState(); return 0;
        case WM_CONTEXTMENU: ShowContextMenu(lParam); return 0;
        case WM_HSCROLL:
        case WM_VSCROLL: {
            const int bar = message == WM_HSCROLL ? SB_HORZ : SB_VERT;
            SCROLLINFO info{sizeof(SCROLLINFO), SIF_ALL};
            GetScrollInfo(frame_, bar, &info);
            int position = info.nPos;
            switch (LOWORD(wParam)) {
                case SB_LINELEFT: position -= 16 * scale_; break;
                case SB_LINERIGHT: position += 16 * scale_; break;
                case SB_PAGELEFT: position -= static_cast<int>(info.nPage); break;
                case SB_PAGERIGHT: position += static_cast<int>(info.nPage); break;
                case SB_LEFT: position = info.nMin; break;
                case SB_RIGHT: position = info.nMax; break;
                case SB_THUMBTRACK:
                case SB_THUMBPOSITION: position = info.nTrackPos; break;
                default: break;
            }
            SetScrollPos(frame_, bar, position, TRUE);
            UpdateScrollBars();
            return 0;
        }
        case WM_DPICHANGED: {
            chosenScale_ = std::clamp(options_.scale, 1, 4) * ScaleForDpi(HIWORD(wParam));
            const auto* suggested = reinterpret_cast<const RECT*>(lParam);
            const SIZE extra = FrameExtra(frame_, WS_OVERLAPPEDWINDOW, WS_EX_CONTROLPARENT);
            if (!fullScreen_ && !IsZoomed(frame_)) {
                SetWindowPos(frame_, nullptr, suggested->left, suggested->top, kSceneWidth * chosenScale_ + extra.cx,
                             kSceneHeight * chosenScale_ + extra.cy, SWP_NOZORDER | SWP_NOACTIVATE);
            }
            FollowWindowState();
            return 0;
        }
        case WM_ERASEBKGND: {
            RECT r{};
            GetClientRect(frame_, &r);
            FillRect(reinterpret_cast<HDC>(wParam), &r, white_);
            return 1;
        }
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        default: return DefWindowProcW(frame_, message, wParam, lParam);
    }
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
            EndPaint(scene_, &paint);
            return 0;
        }
        case WM_ERASEBKGND: return 1;
        case WM_GETOBJECT:
            if (const LRESULT result = AnswerGetObject(scene_, wParam, lParam, AnswersFor(scene_))) return result;
            return DefWindowProcW(scene_, message, wParam, lParam);
        case WM_HSCROLL:
        case WM_COMMAND:
        case WM_DRAWITEM:
        case WM_CTLCOLORSTATIC: return OnPanel(scene_, message, wParam, lParam);
        default: return DefWindowProcW(scene_, message, wParam, lParam);
    }
}

LRESULT CALLBACK FormWindow::PanelProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* self = reinterpret_cast<FormWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self == nullptr) return DefWindowProcW(window, message, wParam, lParam);
    return self->OnPanel(window, message, wParam, lParam);
}

// The control panel's messages: its paint, and the notifications of its controls.
LRESULT FormWindow::OnPanel(HWND panel, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto controlOf = [this](HWND window) -> Native* {
        for (const auto& control : controls_) {
            if (control->window == window) return control.get();
        }
        return nullptr;
    };
    switch (message) {
        case WM_PAINT: {
            PAINTSTRUCT paint;
            const HDC dc = BeginPaint(panel, &paint);
            PaintPanel(panel, dc);
            EndPaint(panel, &paint);
            return 0;
        }
        case WM_ERASEBKGND: return 1;
        case WM_COMMAND:
            if (HIWORD(wParam) == BN_CLICKED) {
                if (Native* control = controlOf(reinterpret_cast<HWND>(lParam))) ClickButton(*control);
            }
            return 0;
        case WM_HSCROLL:
            if (Native* control = controlOf(reinterpret_cast<HWND>(lParam))) Slide(*control, LOWORD(wParam));
            return 0;
        case WM_DRAWITEM: DrawButton(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)); return TRUE;
        case WM_CTLCOLORSTATIC: {
            const Native* control = controlOf(reinterpret_cast<HWND>(lParam));
            const TColor color = control != nullptr && control->kind == ControlKind::Label
                                     ? static_cast<const Label&>(*control->element).Color()
                                     : TColor::clSkyBlue;
            const COLORREF fill = ColorOf(color);
            const HDC dc = reinterpret_cast<HDC>(wParam);
            SetBkColor(dc, fill);
            SetTextColor(dc, ColorOf(TColor::clWindowText));
            for (const auto& [c, brush] : brushes_) {
                if (c == fill) return reinterpret_cast<LRESULT>(brush);
            }
            brushes_.emplace_back(fill, CreateSolidBrush(fill));
            return reinterpret_cast<LRESULT>(brushes_.back().second);
        }
        default: return DefWindowProcW(panel, message, wParam, lParam);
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
            // The effect buttons keep no focus: after a click it is where it was (on
            // the slider, unless the click hid it; then on no control).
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

// The scene is an animation with a name and the description of what it shows; an
// effect button a push button, pressed while its effect is on show; a slider has its
// label's name and its position in the label's words.
AccessibleAnswers FormWindow::AnswersFor(HWND window) const {
    AccessibleAnswers answers;
    if (window == scene_) {
        answers.name = [] { return Wide(SceneName()); };
        answers.description = [this] { return Wide(SceneDescription(*form_, PaceOf(*timers_))); };
        answers.role = ROLE_SYSTEM_ANIMATION;
        return answers;
    }
    for (const auto& control : controls_) {
        if (control->window != window) continue;
        if (control->kind == ControlKind::EffectButton) {
            const auto& panel = static_cast<const Panel&>(*control->element);
            answers.name = [control = control->control] { return Wide(AccessibleName(control)); };
            answers.role = ROLE_SYSTEM_PUSHBUTTON;
            answers.extraState = [&panel] { return Pressed(panel) ? STATE_SYSTEM_PRESSED : 0L; };
        } else if (control->kind == ControlKind::Slider) {
            const auto& slider = static_cast<const ScrollBar&>(*control->element);
            answers.name = [control = control->control] { return Wide(AccessibleName(control)); };
            answers.value = [&slider] { return Wide(ValueWords(slider, slider.Position())); };
        }
    }
    return answers;
}

IAccessible* FormWindow::Accessible(HWND window) const { return WrapAccessible(window, AnswersFor(window)); }

}  // namespace tarnivel
