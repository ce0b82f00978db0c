// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// tarnivel.exe: the teaching animation in one Win32 window. Reads its command line
// (--scale N|fit, --lang CODE, --labels, --explain, the lesson to open, --help, --version),
// builds the window and runs the message loop until the window is closed. An error while
// the window is built shows "Application Error" and ends with status 1.
#include <windows.h>
#include <shellapi.h>

#include <exception>
#include <memory>
#include <vector>
#include <string>

#include "presentation/language_choice.h"
#include "presentation/texts.h"
#include "windows/accessible.h"
#include "windows/command_line.h"
#include "windows/form_window.h"
#include "windows/settings.h"

namespace {

// Text for --help and --version: to the console or pipe the program was started from,
// else in a box (a GUI program started from Explorer has neither).
void Say(const std::string& text, bool error) {
    HANDLE out = GetStdHandle(error ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
    if ((out == nullptr || out == INVALID_HANDLE_VALUE) && AttachConsole(ATTACH_PARENT_PROCESS)) {
        out = GetStdHandle(error ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
    }
    DWORD written = 0;
    if (out != nullptr && out != INVALID_HANDLE_VALUE &&
        WriteFile(out, text.data(), static_cast<DWORD>(text.size()), &written, nullptr)) {
        return;
    }
    MessageBoxW(nullptr, tarnivel::Wide(text).c_str(), L"Tarnivel", MB_OK | (error ? MB_ICONERROR : MB_ICONINFORMATION));
}

// The user's display languages, most wanted first ("sk-SK", "en-US").
std::vector<std::string> PreferredLanguages() {
    ULONG count = 0;
    ULONG size = 0;
    if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &size) || size == 0) return {};
    std::vector<wchar_t> names(size);
    if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, names.data(), &size)) return {};
    std::vector<std::string> preferences;
    for (const wchar_t* name = names.data(); *name != L'\0'; name += wcslen(name) + 1) {
        preferences.push_back(tarnivel::Narrow(name));
    }
    return preferences;
}

// Which show command the start asked for (a shortcut set to "maximized", say).
int StartShowCommand(int shown) {
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    GetStartupInfoW(&startup);
    return (startup.dwFlags & STARTF_USESHOWWINDOW) ? startup.wShowWindow : shown;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int shown) {
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> words;
    for (int i = 0; i < count; ++i) words.push_back(tarnivel::Narrow(arguments[i]));
    LocalFree(arguments);
    const tarnivel::StartRequest request = tarnivel::ParseCommandLine(words);
    if (request.exitStatus >= 0) {
        if (!request.output.empty()) Say(request.output, false);
        if (!request.error.empty()) Say(request.error, true);
        return request.exitStatus;
    }

    // --lang, else the language last chosen in the menu, else the system's display
    // language when there are texts in it, else Czech.
    tarnivel::ShowLanguage(*tarnivel::FindCatalogue(
        tarnivel::StartLanguage(request.language, tarnivel::RememberedLanguage(), PreferredLanguages())));

    tarnivel::FormWindow::Options options;
    options.scale = request.scale;
    options.fit = request.fit;
    // Asked on the command line, else as last left in the window.
    for (const tarnivel::SwitchRow& row : tarnivel::SwitchRows()) {
        options.switches.Set(row.which, request.switches.On(row.which) || tarnivel::RememberedSwitch(row.which));
    }
#ifdef TARNIVEL_TEST_HOOKS
    // The test build only (tarnivel-checks.exe), for the error box's tests: the first N
    // timer starts fail.
    wchar_t failures[16] = L"";
    if (GetEnvironmentVariableW(L"TARNIVEL_FAIL_TIMER_STARTS", failures, 16) > 0) options.failTimerStarts = _wtoi(failures);
#endif

    std::unique_ptr<tarnivel::FormWindow> window;
    try {
        window = std::make_unique<tarnivel::FormWindow>(instance, options);
    } catch (const std::exception& error) {
        MessageBoxW(nullptr, tarnivel::Wide(error.what()).c_str(), L"Application Error", MB_OK | MB_ICONERROR);
        return 1;
    }
    window->Show(StartShowCommand(shown));
    // The lesson a shortcut asked for, as if the user had chosen it.
    for (const tarnivel::Command& command : request.lesson) window->Perform(command);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (window->PreTranslate(message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}
