// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// MSAA for the window's own parts, where the standard controls do not already say
// enough: a wrapper around the standard accessible object of a window that answers a few
// questions itself (name, description, value, role, extra state) and passes every other
// to the standard object. An effect button is a push button that reads as pressed while
// its effect is on show; a slider has its label's name and its position in words; the
// scene is an animation with a name and a description of what it shows.
#pragma once

#include <windows.h>
#include <oleacc.h>

#include <functional>
#include <string>

namespace tarnivel {

// IAccessible's interface id. MinGW's liboleacc.a offers IID_IAccessible as an import
// from oleacc.dll, and linked statically the name ends up on the import's jump stub:
// every call made with it fails with E_NOINTERFACE. The id is written out here instead.
inline constexpr GUID kAccessibleId = {0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};

struct AccessibleAnswers {
    std::function<std::wstring()> name;          // empty function: the standard answer
    std::function<std::wstring()> description;
    std::function<std::wstring()> value;
    long role = 0;                               // 0: the standard role
    std::function<long()> extraState;            // STATE_SYSTEM_* bits added
};

// The client object of `window` wrapped with `answers`, one reference. Where the system
// gives no standard object, the wrapper still gives its own answers.
IAccessible* WrapAccessible(HWND window, const AccessibleAnswers& answers);

// The answer to WM_GETOBJECT for `window`: its client object wrapped with `answers`, or
// 0 (let DefWindowProc answer) for any other object.
LRESULT AnswerGetObject(HWND window, WPARAM wParam, LPARAM lParam, const AccessibleAnswers& answers);

// Tells assistive technology that a window's name, value, state or description changed.
void NotifyAccessible(HWND window, DWORD event);

// UTF-8 to UTF-16 and back.
std::wstring Wide(std::string_view text);
std::string Narrow(std::wstring_view text);

}  // namespace tarnivel
