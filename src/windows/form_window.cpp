// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// FormWindow, the frame around the form: its window class, the session and the form's
// windows made, the keys (the accelerator table and the teacher's characters) and the
// frame's messages, the error box. Every command goes to the session.
#include "windows/form_window.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "presentation/menu.h"
#include "presentation/options.h"
#include "presentation/switches.h"
#include "presentation/texts.h"
#include "scene/layout.h"
#include "windows/window_metrics.h"

namespace tarnivel {
namespace {

constexpr const wchar_t* kFrameClass = L"TarnivelForm";
constexpr UINT kTickMessage = WM_APP + 1;
// Posted when a message waits in errors_ for the error box.
constexpr UINT kErrorMessage = WM_APP + 2;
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

}  // namespace

FormWindow::FormWindow(HINSTANCE instance, const Options& options)
    : instance_(instance), options_(options), timers_(std::make_unique<WinTimerService>(nullptr, kTickMessage)) {
    timers_->FailNextStarts(options.failTimerStarts);
    SessionPlatform& platform = *this;
    session_ = std::make_unique<FormSession>(*timers_, platform);
    timers_->OnDue = [this](Timer& timer) { session_->Tick(timer); };

    white_ = CreateSolidBrush(RGB(255, 255, 255));
    WNDCLASSEXW frameClass{sizeof(WNDCLASSEXW)};
    frameClass.lpfnWndProc = FrameProc;
    frameClass.hInstance = instance;
    frameClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));
    frameClass.hIconSm = frameClass.hIcon;
    frameClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    frameClass.hbrBackground = white_;
    frameClass.lpszClassName = kFrameClass;
    if (RegisterClassExW(&frameClass) == 0 && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
        throw std::runtime_error("cannot register a window class");
    }
    const FormLayout& stored = StoredForm();
    const DWORD style = WS_OVERLAPPEDWINDOW | WS_HSCROLL | WS_VSCROLL | WS_CLIPCHILDREN;
    frame_ = CreateWindowExW(WS_EX_CONTROLPARENT, kFrameClass, Wide(session_->Title()).c_str(), style, stored.left,
                             stored.top, stored.width, stored.height, nullptr, nullptr, instance, this);
    if (frame_ == nullptr) throw std::runtime_error("cannot create the window");
    timers_->SetWindow(frame_);
    view_ = std::make_unique<FormView>(instance, frame_, session_->Form());
    view_->OnCommand([this](Command command) { session_->Perform(command); });
    mark_ = std::make_unique<PaceMarkWindow>(instance, frame_);
    // As asked on the command line or left last time; not remembered again.
    for (const SwitchRow& row : SwitchRows()) session_->SetSwitch(row.which, options.switches.On(row.which), false);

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

    // The switches are on by now: every plan counts the strip. A scale asked for is
    // times the screen's whole scale.
    if (options.fit) {
        MONITORINFO monitor{sizeof(MONITORINFO)};
        GetMonitorInfoW(MonitorFromWindow(frame_, MONITOR_DEFAULTTOPRIMARY), &monitor);
        const SIZE extra = FrameExtra(frame_, style, WS_EX_CONTROLPARENT);
        chosen_ = StartPlan(options.scale, true,
                            {monitor.rcWork.right - monitor.rcWork.left, monitor.rcWork.bottom - monitor.rcWork.top},
                            {extra.cx, extra.cy});
    } else {
        chosen_ = WholeScalePlan(std::clamp(options.scale, kMinScale, kMaxScale) * DpiScale());
    }
    built_ = true;
    ApplyPlan(chosen_);
    FitFrameToForm();
    UpdateScrollBars();
}

// The model's timers stop through the service as the model goes, so the service (and
// its waiting thread) goes last.
FormWindow::~FormWindow() {
    if (frame_ != nullptr && IsWindow(frame_)) DestroyWindow(frame_);
    if (keys_ != nullptr) DestroyAcceleratorTable(keys_);
    if (white_ != nullptr) DeleteObject(white_);
}

void FormWindow::Show(int showCommand) {
    ShowWindow(frame_, showCommand);
    UpdateWindow(frame_);
    // At start the slider on show has the keyboard focus.
    view_->FocusShownSlider();
}

bool FormWindow::PreTranslate(MSG& message) {
    if (keys_ != nullptr && TranslateAcceleratorW(frame_, keys_, &message)) return true;
    // Enter on a focused effect button presses it (Space is the button's own key); the
    // dialog manager would send it to the frame as OK.
    if (message.message == WM_KEYDOWN && message.wParam == VK_RETURN && view_->PressFocused(message.hwnd)) return true;
    // The teacher's keys by the character typed, whatever the layout (P, '.', '-', '+',
    // L, V). A held key's repeats (bit 30: the key was down before) run again only where
    // the key table lets them: held, P pauses once.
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

// The box opens once the message that carried the handler call is done with, so that
// no scroll bar or button is left half way through a press under it.
void FormWindow::ShowNextError() {
    if (errors_.empty()) return;
    const std::wstring text = Wide(errors_.front());
    errors_.pop_front();
    ReleaseCapture();
    // The control that had the focus has it again after the box, as in the desktop window.
    const HWND focus = GetFocus();
    MessageBoxW(frame_, text.c_str(), ProgramName().c_str(), MB_OK | MB_ICONERROR);  // timers go on meanwhile
    if (focus != nullptr && IsWindow(focus) && IsWindowVisible(focus)) SetFocus(focus);
    view_->Mirror();
}

void FormWindow::ShowError(std::string_view message) {
    errors_.emplace_back(message);
    PostMessageW(frame_, kErrorMessage, 0, 0);
}

LRESULT CALLBACK FormWindow::FrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* self = reinterpret_cast<FormWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // Until the window is whole, the system's answers.
    if (self == nullptr || !self->built_) return DefWindowProcW(window, message, wParam, lParam);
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
                case SB_LINELEFT: position -= view_->Device(16); break;
                case SB_LINERIGHT: position += view_->Device(16); break;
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
            chosen_ = WholeScalePlan(std::clamp(options_.scale, kMinScale, kMaxScale) * ScaleForDpi(HIWORD(wParam)));
            const auto* suggested = reinterpret_cast<const RECT*>(lParam);
            const SIZE extra = FrameExtra(frame_, WS_OVERLAPPEDWINDOW, WS_EX_CONTROLPARENT);
            if (!fullScreen_ && !IsZoomed(frame_)) {
                framedHeight_ = FormSize().height;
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
