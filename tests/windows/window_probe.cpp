// window_probe.exe: where the running tarnivel.exe's windows are, as Wine sees them, for
// tests that click by coordinates (Wine's child controls are no X windows). One line per
// window of the form, the frame first:
//   CLASS ID shown|hidden LEFT TOP WIDTH HEIGHT TEXT
// with the client area in screen coordinates, and last the window with the keyboard
// focus, its class written "focus". With "box" it prints the same line for an error box
// of the program (a dialog owned by the form) and its text, or "no box".
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

std::string Utf8(const wchar_t* text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(size > 0 ? size - 1 : 0), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), size, nullptr, nullptr);
    return out;
}

void Print(HWND window, const wchar_t* as = nullptr) {
    wchar_t className[64] = L"";
    wchar_t text[256] = L"";
    GetClassNameW(window, className, 64);
    if (as != nullptr) std::wcscpy(className, as);
    GetWindowTextW(window, text, 256);
    RECT client{};
    GetClientRect(window, &client);
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    std::printf("%s %d %s %ld %ld %ld %ld %s\n", Utf8(className).c_str(), GetDlgCtrlID(window),
                IsWindowVisible(window) ? "shown" : "hidden", origin.x, origin.y, client.right, client.bottom,
                Utf8(text).c_str());
}

BOOL CALLBACK PrintChild(HWND window, LPARAM) {
    Print(window);
    return TRUE;
}

HWND box = nullptr;
BOOL CALLBACK FindBox(HWND window, LPARAM frame) {
    wchar_t className[64] = L"";
    GetClassNameW(window, className, 64);
    if (std::wcscmp(className, L"#32770") == 0 && GetWindow(window, GW_OWNER) == reinterpret_cast<HWND>(frame) &&
        IsWindowVisible(window)) {
        box = window;
        return FALSE;
    }
    return TRUE;
}

}  // namespace

int main(int argc, char* argv[]) {
    const HWND frame = FindWindowW(L"TarnivelForm", nullptr);
    if (frame == nullptr) {
        std::printf("no window\n");
        return 1;
    }
    if (argc > 1 && std::strcmp(argv[1], "box") == 0) {
        EnumWindows(FindBox, reinterpret_cast<LPARAM>(frame));
        if (box == nullptr) {
            std::printf("no box\n");
            return 1;
        }
        Print(box);
        EnumChildWindows(box, PrintChild, 0);
        return 0;
    }
    Print(frame);
    EnumChildWindows(frame, PrintChild, 0);
    // Another process's focus: its thread's, as the window manager of Windows keeps it.
    GUITHREADINFO thread{sizeof(GUITHREADINFO)};
    if (GetGUIThreadInfo(GetWindowThreadProcessId(frame, nullptr), &thread) && thread.hwndFocus != nullptr) {
        Print(thread.hwndFocus, L"focus");
    }
    return 0;
}
