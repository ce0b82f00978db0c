// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// FormWindow, the frame around the form: the window classes, the keys (the accelerator
// table and the teacher's characters), the actions they perform, the fit and scale with
// the frame counted, the frame's own scroll bars, full screen, the clipboard and the
// error box. The form inside is in form_view.cpp, the panels' painting in
// panel_painting.cpp, the teacher's menu in window_menu.cpp.
#include "windows/form_window.h"

#include <algorithm>
#include <stdexcept>

#include "scene/layout.h"
#include "windows/form_window_native.h"
#include "windows/settings.h"
#include "presentation/actions.h"
#include "presentation/fit.h"
#include "presentation/menu.h"
#include "presentation/options.h"
#include "presentation/teacher_controls.h"
#include "presentation/texts.h"

namespace tarnivel {
namespace {

constexpr UINT kTickMessage = WM_APP + 1;
// Command ids of the keys: this plus the binding's place in the key table (1 and 2 are
// the dialog navigation's Enter and Escape).
constexpr WORD kFirstKeyCommand = 100;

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

// The fit plan, at least scale 1: below that the frame's scroll bars show the rest.
FitPlan LargestPlan(int roomWidth, int roomHeight, int aroundWidth = 0, int aroundHeight = 0) {
    const FitPlan plan = PlanFit({roomWidth, roomHeight}, {aroundWidth, aroundHeight});
    return plan.scale > 0 ? plan : WholePlan(1);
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
        case Key::S: return 'S';
        // The teacher's keys go by the character they type (PreTranslate).
        case Key::P:
        case Key::Period:
        case Key::Minus:
        case Key::Plus:
        case Key::L:
        case Key::V:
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

FormWindow::FormWindow(HINSTANCE instance, const Options& options)
    : instance_(instance),
      options_(options),
      timers_(std::make_unique<WinTimerService>(nullptr, kTickMessage)),
      ownForm_(options.shows != nullptr ? nullptr : std::make_unique<TForm1>(*timers_)),
      form_(options.shows != nullptr ? options.shows : ownForm_.get()),
      compositor_(form_->scene),
      dispatcher_([this](const std::string& message) {
          errors_.push_back(message);
          PostMessageW(frame_, kErrorMessage, 0, 0);
      }) {
    timers_->FailNextStarts(options.failTimerStarts);
    timers_->OnDue = [this](Timer& timer) { Dispatch([&timer] { timer.Tick(); }); };
    if (ownForm_) form_->FormCreate();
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
    labels_ = options.labels;
    if (options.explanation) MakeExplanation(true);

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

    const int dpiScale = options.shows != nullptr ? 1 : DpiScale();
    const int scale = std::clamp(options.scale, kMinScale, kMaxScale) * dpiScale;
    chosen_ = WholePlan(scale);
    if (options.fit) {
        MONITORINFO monitor{sizeof(MONITORINFO)};
        GetMonitorInfoW(MonitorFromWindow(frame_, MONITOR_DEFAULTTOPRIMARY), &monitor);
        const SIZE extra = FrameExtra(frame_, style, WS_EX_CONTROLPARENT);
        chosen_ = LargestPlan(monitor.rcWork.right - monitor.rcWork.left, monitor.rcWork.bottom - monitor.rcWork.top,
                              extra.cx, extra.cy);
    }
    scale_ = 0;
    ApplyPlan(chosen_);
    const SIZE extra = FrameExtra(frame_, style & ~(WS_HSCROLL | WS_VSCROLL), WS_EX_CONTROLPARENT);
    SetWindowPos(frame_, nullptr, 0, 0, Device(kSceneWidth) + extra.cx, Device(FormHeight()) + extra.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    FitScreen();
    UpdateScrollBars();
    if (options.shows != nullptr) {
        RECT outer{};
        GetWindowRect(frame_, &outer);
        SetWindowLongPtrW(frame_, GWL_EXSTYLE, GetWindowLongPtrW(frame_, GWL_EXSTYLE) | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE);
        SetWindowPos(frame_, nullptr, GetSystemMetrics(SM_XVIRTUALSCREEN) - (outer.right - outer.left) - 100,
                     GetSystemMetrics(SM_YVIRTUALSCREEN) - (outer.bottom - outer.top) - 100, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
        ShowWindow(frame_, SW_SHOWNOACTIVATE);
    }
}

// The model's timers stop through the service as the model goes, so the service (and
// its waiting thread) goes last.
FormWindow::~FormWindow() {
    if (frame_ != nullptr && IsWindow(frame_)) DestroyWindow(frame_);
    if (keys_ != nullptr) DestroyAcceleratorTable(keys_);
    for (const auto& [caption, font] : fonts_) DeleteObject(font);
    for (const auto& [color, brush] : brushes_) DeleteObject(brush);
    if (white_ != nullptr) DeleteObject(white_);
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
    // Enter on a focused effect button presses it (Space is the button's own key); the
    // dialog manager would send it to the frame as OK.
    if (message.message == WM_KEYDOWN && message.wParam == VK_RETURN) {
        for (const auto& control : controls_) {
            if (control->kind == ControlKind::EffectButton && control->window == message.hwnd) {
                PressButton(*control);
                return true;
            }
        }
    }
    // The teacher's keys by the character typed, whatever the layout (P, '.', '-', '+').
    // A held key's repeats (bit 30: the key was down before) run again only where the
    // key table lets them: held, P pauses once.
    if (message.message == WM_CHAR) {
        const Key key = KeyOfCharacter(static_cast<char32_t>(message.wParam));
        if (GoesByCharacter(key)) {
            unsigned modifiers = kNoModifier;
            if (GetKeyState(VK_CONTROL) < 0) modifiers |= kCtrl;
            if (GetKeyState(VK_MENU) < 0) modifiers |= kAlt;
            const Command command = CommandForKey(Platform::Windows, KeyScope::Window, key, modifiers);
            if (command.action != Action::None) {
                const bool repeated = (message.lParam & (LPARAM{1} << 30)) != 0;
                if (!(repeated && IgnoresRepeat(command.action))) Perform(command);
                return true;
            }
        }
    }
    return IsDialogMessageW(frame_, &message) != FALSE;
}

int FormWindow::DpiScale() const { return ScaleForDpi(DpiOf(frame_)); }

void FormWindow::Dispatch(const std::function<void()>& event) {
    dispatcher_.Run(event);
    Mirror();
}

// Maximized or full screen the form takes the room it has; otherwise the chosen scale.
void FormWindow::FollowWindowState() {
    RECT client{};
    GetClientRect(frame_, &client);
    if (fullScreen_ || IsZoomed(frame_)) {
        ApplyPlan(LargestPlan(client.right, client.bottom));
    } else if (!IsIconic(frame_)) {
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
    const int width = Device(kSceneWidth);
    const int height = Device(FormHeight());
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

// The scene window and the strip at the size on show; the frame around them as the
// form's size asks (the chosen width kept, the height the form's shape gives, strip or
// none), unless the window is maximized or full screen, where the fit (which counts the
// strip) chooses the size.
void FormWindow::ResizeToForm() {
    const PixelSize form = FormSize();
    chosen_.size.height = static_cast<int>(static_cast<long long>(chosen_.size.width) * form.height / form.width);
    SetWindowPos(scene_, nullptr, 0, 0, Device(kSceneWidth), Device(FormHeight()), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (!fullScreen_ && !IsZoomed(frame_)) {
        const DWORD style = static_cast<DWORD>(GetWindowLongPtrW(frame_, GWL_STYLE)) & ~(WS_HSCROLL | WS_VSCROLL);
        const SIZE extra = FrameExtra(frame_, style, WS_EX_CONTROLPARENT);
        SetWindowPos(frame_, nullptr, 0, 0, chosen_.size.width + extra.cx, chosen_.size.height + extra.cy,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        if (options_.shows == nullptr) FitScreen();
    }
    FollowWindowState();
    InvalidateRect(scene_, nullptr, FALSE);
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
        case Action::SavePicture: SavePicture(); return;
        case Action::SaveAnimation: SaveAnimation(); return;
        // Switched here, kept for the next start.
        case Action::ToggleLabels:
        case Action::ToggleExplanation: {
            const bool labels = labels_ != (command.action == Action::ToggleLabels);
            const bool explanation = Explained() != (command.action == Action::ToggleExplanation);
            SetOverlays(labels, explanation);
            RememberOverlays({labels, explanation});
            return;
        }
        case Action::ShareLink: return;   // the page's alone
        case Action::About: ShowAbout(); return;
    }
    if (const std::function<void()> event = ModelEvent(*form_, command)) Dispatch(event);
}

// The teacher's time is the timer service's; a step's tick goes through the dispatcher
// as any tick does. The title and the scene's description say the state; the title also
// says when "+" or "-" found the speed at its end, until the next of these actions.
void FormWindow::TeachAndShow(Action action) {
    const Pace before = PaceOf(*timers_);
    Timer* stepped = Teach(action, *timers_);
    if (stepped != nullptr) Dispatch([stepped] { stepped->Tick(); });
    ShowPace(before, PaceAfter(action, before, *timers_).limit);
}

void FormWindow::ShowPace(Pace before, SpeedLimit limit) {
    Pace pace = PaceOf(*timers_);
    pace.limit = limit;
    if (pace == before && limit_ == limit) return;
    limit_ = limit;
    SetWindowTextW(frame_, Wide(PaceTitle(StoredForm().caption, pace)).c_str());
    Describe();
}

// The button's own press, so that the key runs exactly what the mouse runs.
void FormWindow::SwitchByKey(Effect effect) {
    for (const auto& control : controls_) {
        if (control->kind == ControlKind::EffectButton && control->control.effect == effect &&
            control->element->Showing()) {
            PressButton(*control);
        }
    }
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
                case SB_LINELEFT: position -= Device(16); break;
                case SB_LINERIGHT: position += Device(16); break;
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
            chosen_ = WholePlan(std::clamp(options_.scale, kMinScale, kMaxScale) * ScaleForDpi(HIWORD(wParam)));
            const auto* suggested = reinterpret_cast<const RECT*>(lParam);
            const SIZE extra = FrameExtra(frame_, WS_OVERLAPPEDWINDOW, WS_EX_CONTROLPARENT);
            if (!fullScreen_ && !IsZoomed(frame_)) {
                SetWindowPos(frame_, nullptr, suggested->left, suggested->top, chosen_.size.width + extra.cx,
                             chosen_.size.height + extra.cy, SWP_NOZORDER | SWP_NOACTIVATE);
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

}  // namespace tarnivel
