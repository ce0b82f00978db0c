// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// tarnivel_windows_probe.exe: the Windows edition's figures under Wine, each against a
// baseline measured the same way in the same run (bench/windows/run.sh):
//   start bare | start tarnivel   a bare Win32 window with one label, or the form: the
//                                 time from the process's creation until every window
//                                 has painted its first frame, and the peak working set
//                                 then; prints "first_frame_ms N peak_working_set_kb N"
//   cpu SECONDS                   the form at 1.9 V (its own scroll bar moved there),
//                                 the process's CPU over SECONDS; prints "cpu_percent N"
//                                 and the timer
//   ticks                         100 ticks of 50 ms by the program's timer service and
//                                 by SetTimer; prints both durations in ms
//   frames N                      the form at 1.9 V maximized with a client of 1920 x 1080
//                                 (scale 2) and of 1366 x 768 (drawn at 2, reduced): N
//                                 whole repaints of the scene each; prints ms a frame
#include <windows.h>
#include <psapi.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>

#include "windows/form_window.h"
#include "windows/win_timer_service.h"

namespace {

double Now100ns() {
    FILETIME now;
    GetSystemTimePreciseAsFileTime(&now);
    return static_cast<double>(ULARGE_INTEGER{{now.dwLowDateTime, now.dwHighDateTime}}.QuadPart);
}

double CreationTime100ns() {
    FILETIME creation, exit, kernel, user;
    GetProcessTimes(GetCurrentProcess(), &creation, &exit, &kernel, &user);
    return static_cast<double>(ULARGE_INTEGER{{creation.dwLowDateTime, creation.dwHighDateTime}}.QuadPart);
}

double CpuMs() {
    FILETIME creation, exit, kernel, user;
    GetProcessTimes(GetCurrentProcess(), &creation, &exit, &kernel, &user);
    const auto k = ULARGE_INTEGER{{kernel.dwLowDateTime, kernel.dwHighDateTime}}.QuadPart;
    const auto u = ULARGE_INTEGER{{user.dwLowDateTime, user.dwHighDateTime}}.QuadPart;
    return static_cast<double>(k + u) / 10000.0;
}

// Dispatches messages until none is left, paints included: the first frame is on screen.
void DrainMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

void ReportStart() {
    const double ms = (Now100ns() - CreationTime100ns()) / 10000.0;
    PROCESS_MEMORY_COUNTERS memory{};
    memory.cb = sizeof(memory);
    GetProcessMemoryInfo(GetCurrentProcess(), &memory, sizeof(memory));
    std::printf("first_frame_ms %.1f peak_working_set_kb %zu\n", ms, memory.PeakWorkingSetSize / 1024);
}

LRESULT CALLBACK BareProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) PostQuitMessage(0);
    return DefWindowProcW(window, message, wParam, lParam);
}

int StartBare(HINSTANCE instance) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = BareProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    windowClass.lpszClassName = L"BareWindow";
    RegisterClassW(&windowClass);
    const HWND window = CreateWindowExW(0, L"BareWindow", L"Bare", WS_OVERLAPPEDWINDOW, 14, 18, 873, 475, nullptr,
                                        nullptr, instance, nullptr);
    CreateWindowExW(0, L"STATIC", L"osvětlení: 0", WS_CHILD | WS_VISIBLE, 174, 386, 77, 19, window, nullptr, instance,
                    nullptr);
    ShowWindow(window, SW_SHOWNORMAL);
    UpdateWindow(window);
    DrainMessages();
    ReportStart();
    return 0;
}

int StartTarnivel(HINSTANCE instance) {
    tarnivel::FormWindow window(instance, {});
    window.Show(SW_SHOWNORMAL);
    DrainMessages();
    ReportStart();
    return 0;
}

// The form at 1.9 V, reached as a user does: the voltage's scroll bar two steps right.
int Cpu(HINSTANCE instance, int seconds) {
    tarnivel::FormWindow window(instance, {});
    window.Show(SW_SHOWNORMAL);
    DrainMessages();
    const HWND button = window.ControlWindow("Panel3");
    SendMessageW(GetParent(button), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED),
                 reinterpret_cast<LPARAM>(button));
    const HWND slider = window.ControlWindow("ScrollBar2");
    for (int step = 0; step < 2; ++step) {
        SendMessageW(GetParent(slider), WM_HSCROLL, MAKEWPARAM(SB_LINERIGHT, 0), reinterpret_cast<LPARAM>(slider));
    }
    DrainMessages();
    const double cpuBefore = CpuMs();
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    MSG message;
    while (std::chrono::steady_clock::now() < end) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_ALLINPUT);
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (!window.PreTranslate(message)) {
                TranslateMessage(&message);
                DispatchMessageW(&message);
            }
        }
    }
    const double cpu = CpuMs() - cpuBefore;
    std::printf("cpu_percent %.2f timer1 %s %d\n", 100.0 * cpu / (seconds * 1000.0),
                window.Form().Timer1.Enabled() ? "on" : "off", window.Form().Timer1.Interval());
    return 0;
}

// The time of one whole repaint of the scene, maximized with a client of `width` x
// `height`, the animation at 1.9 V held (its timers do not run between the frames).
double FrameMs(tarnivel::FormWindow& window, int width, int height, int frames) {
    RECT outer{}, client{};
    GetWindowRect(window.Frame(), &outer);
    GetClientRect(window.Frame(), &client);
    SetWindowPos(window.Frame(), nullptr, 0, 0, width + (outer.right - outer.left) - client.right,
                 height + (outer.bottom - outer.top) - client.bottom, SWP_NOZORDER | SWP_NOACTIVATE);
    DrainMessages();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) {
        InvalidateRect(window.SceneWindow(), nullptr, FALSE);
        UpdateWindow(window.SceneWindow());
    }
    GdiFlush();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / frames;
}

int Frames(HINSTANCE instance, int frames) {
    tarnivel::FormWindow window(instance, {});
    window.Show(SW_SHOWNORMAL);
    ShowWindow(window.Frame(), SW_MAXIMIZE);
    DrainMessages();
    const HWND button = window.ControlWindow("Panel3");
    SendMessageW(GetParent(button), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED),
                 reinterpret_cast<LPARAM>(button));
    const HWND slider = window.ControlWindow("ScrollBar2");
    SendMessageW(GetParent(slider), WM_HSCROLL, MAKEWPARAM(SB_RIGHT, 0), reinterpret_cast<LPARAM>(slider));
    const double whole = FrameMs(window, 1920, 1080, frames);
    const double reduced = FrameMs(window, 1366, 768, frames);
    std::printf("whole_1920x1080_ms %.2f reduced_1366x768_ms %.2f\n", whole, reduced);
    return 0;
}

constexpr UINT kTick = WM_APP + 9;

int Ticks() {
    const HWND window = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    using Clock = std::chrono::steady_clock;
    // The program's service.
    double serviceMs = 0;
    {
        tarnivel::WinTimerService service(window, kTick);
        tarnivel::Timer timer("Timer1", false, 50, service);
        int count = 0;
        timer.OnTimer = [&count] { ++count; };
        service.OnDue = [](tarnivel::Timer& t) { t.Tick(); };
        const auto start = Clock::now();
        timer.SetEnabled(true);
        MSG message;
        while (count < 100 && GetMessageW(&message, nullptr, 0, 0) > 0) {
            if (message.message == kTick) service.RunDue();
        }
        serviceMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        timer.SetEnabled(false);
    }
    // SetTimer, the toolkit timer of a plain Win32 program.
    int count = 0;
    const auto start = Clock::now();
    SetTimer(window, 1, 50, nullptr);
    MSG message;
    while (count < 100 && GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (message.message == WM_TIMER) ++count;
    }
    KillTimer(window, 1);
    const double setTimerMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    std::printf("service_100x50_ms %.1f settimer_100x50_ms %.1f\n", serviceMs, setTimerMs);
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    if (argc == 3 && std::strcmp(argv[1], "start") == 0) {
        return std::strcmp(argv[2], "bare") == 0 ? StartBare(instance) : StartTarnivel(instance);
    }
    if (argc == 3 && std::strcmp(argv[1], "cpu") == 0) return Cpu(instance, std::atoi(argv[2]));
    if (argc == 2 && std::strcmp(argv[1], "ticks") == 0) return Ticks();
    if (argc == 3 && std::strcmp(argv[1], "frames") == 0) return Frames(instance, std::atoi(argv[2]));
    std::fprintf(stderr, "usage: tarnivel_windows_probe start bare|tarnivel | cpu SECONDS | ticks | frames N\n");
    return 2;
}
