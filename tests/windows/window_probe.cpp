// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// window_probe.exe: where the running tarnivel.exe's windows are, as Wine sees them, for
// tests that click by coordinates (Wine's child controls are no X windows). One line per
// window of the form, the frame first:
//   CLASS ID shown|hidden LEFT TOP WIDTH HEIGHT TEXT
// with the client area in screen coordinates, and last the window with the keyboard
// focus, its class written "focus". With "box" it prints the same line for a message box
// of the program (a dialog owned by the form: the error box, "O programu") and its
// texts, or "no box"; a text's line breaks are written "\n". "box name FILE" fills in
// the file name of the program's save dialog and presses its Save.
//
// Also for the installer's tests:
//   window_probe installer         the installer's window (a dialog whose title names
//                                  Tarnivel) and all within it, one line each:
//                                  CLASS ID shown|hidden checked|- TEXT (its first 400
//                                  characters, line breaks as spaces), or "no installer"
//   window_probe installer press ID   what a click on its button ID does
//   window_probe version FILE      FILE's version resource, "NAME: VALUE" a line
#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <string>
#include <vector>

namespace {

std::string Utf8(const wchar_t* text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(size > 0 ? size - 1 : 0), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), size, nullptr, nullptr);
    return out;
}

void Print(HWND window, const wchar_t* as = nullptr) {
    wchar_t className[64] = L"";
    wchar_t text[2048] = L"";
    GetClassNameW(window, className, 64);
    if (as != nullptr) std::wcscpy(className, as);
    GetWindowTextW(window, text, 2048);
    // One line a window: a line break of a box's text is written "\n", a CR dropped.
    std::wstring oneLine;
    for (const wchar_t* c = text; *c != L'\0'; ++c) {
        if (*c == L'\n') oneLine += L"\\n";
        else if (*c != L'\r') oneLine += *c;
    }
    RECT client{};
    GetClientRect(window, &client);
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    std::printf("%s %d %s %ld %ld %ld %ld %s\n", Utf8(className).c_str(), GetDlgCtrlID(window),
                IsWindowVisible(window) ? "shown" : "hidden", origin.x, origin.y, client.right, client.bottom,
                Utf8(oneLine.c_str()).c_str());
}

BOOL CALLBACK PrintChild(HWND window, LPARAM) {
    Print(window);
    return TRUE;
}

// The installer's lines: the state of check and radio boxes, the text on one line.
void PrintWithState(HWND window) {
    wchar_t className[64] = L"";
    GetClassNameW(window, className, 64);
    // Asked of the control itself: a rich edit keeps its text from GetWindowText.
    std::vector<wchar_t> text(400, L'\0');
    DWORD_PTR copied = 0;
    SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), SMTO_ABORTIFHUNG,
                        2000, &copied);
    for (wchar_t& c : text) {
        if (c == L'\r' || c == L'\n' || c == L'\t') c = L' ';
    }
    const bool checked = std::wcscmp(className, L"Button") == 0 &&
                         SendMessageW(window, BM_GETCHECK, 0, 0) == BST_CHECKED;
    std::printf("%s %d %s %s %s\n", Utf8(className).c_str(), GetDlgCtrlID(window),
                IsWindowVisible(window) ? "shown" : "hidden", checked ? "checked" : "-", Utf8(text.data()).c_str());
}

BOOL CALLBACK PrintChildWithState(HWND window, LPARAM) {
    PrintWithState(window);
    return TRUE;
}

HWND installer = nullptr;
BOOL CALLBACK FindInstaller(HWND window, LPARAM) {
    wchar_t className[64] = L"";
    wchar_t title[256] = L"";
    GetClassNameW(window, className, 64);
    GetWindowTextW(window, title, 256);
    if (std::wcscmp(className, L"#32770") == 0 && std::wcsstr(title, L"Tarnivel") != nullptr &&
        IsWindowVisible(window)) {
        installer = window;
        return FALSE;
    }
    return TRUE;
}

int Installer(int argc, char* argv[]) {
    EnumWindows(FindInstaller, 0);
    if (installer == nullptr) {
        std::printf("no installer\n");
        return 1;
    }
    if (argc > 3 && std::strcmp(argv[2], "press") == 0) {
        // The window's own buttons (Next, Cancel; a message box's) as their command; a
        // button of the page within (a radio button) by a click.
        const int id = std::atoi(argv[3]);
        if (const HWND button = GetDlgItem(installer, id); button != nullptr && IsWindowEnabled(button)) {
            PostMessageW(installer, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
            return 0;
        }
        const HWND page = FindWindowExW(installer, nullptr, L"#32770", nullptr);
        if (const HWND button = page != nullptr ? GetDlgItem(page, id) : nullptr; button != nullptr) {
            PostMessageW(button, BM_CLICK, 0, 0);
            return 0;
        }
        std::printf("no button %d\n", id);
        return 1;
    }
    PrintWithState(installer);
    EnumChildWindows(installer, PrintChildWithState, 0);
    return 0;
}

int Version(const char* file) {
    std::wstring path(file, file + std::strlen(file));
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &ignored);
    std::vector<unsigned char> data(size);
    if (size == 0 || !GetFileVersionInfoW(path.c_str(), 0, size, data.data())) {
        std::printf("no version resource\n");
        return 1;
    }
    struct Translation {
        WORD language;
        WORD codePage;
    }* translation = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(data.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation),
                        &length) ||
        length < sizeof(Translation)) {
        std::printf("no translation\n");
        return 1;
    }
    for (const wchar_t* name : {L"ProductName", L"FileVersion", L"ProductVersion", L"CompanyName",
                                L"LegalCopyright", L"Comments"}) {
        wchar_t key[128];
        swprintf(key, 128, L"\\StringFileInfo\\%04x%04x\\%ls", translation->language, translation->codePage, name);
        wchar_t* value = nullptr;
        if (VerQueryValueW(data.data(), key, reinterpret_cast<void**>(&value), &length) && length > 0) {
            std::printf("%s: %s\n", Utf8(name).c_str(), Utf8(value).c_str());
        }
    }
    return 0;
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
    if (argc > 1 && std::strcmp(argv[1], "installer") == 0) return Installer(argc, argv);
    if (argc > 2 && std::strcmp(argv[1], "version") == 0) return Version(argv[2]);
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
        if (argc > 3 && std::strcmp(argv[2], "name") == 0) {
            // The name as given, in the system's wide characters (argv has lost the
            // letters outside the code page).
            int count = 0;
            wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
            const bool named = count > 3 && (SetDlgItemTextW(box, 0x480, wide[3]) || SetDlgItemTextW(box, 0x47c, wide[3]));
            LocalFree(wide);
            if (!named) {
                std::printf("no file name box\n");
                return 1;
            }
            PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
            return 0;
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
