// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/settings.h"

#include <windows.h>

namespace tarnivel {
namespace {

const wchar_t* const kKey = L"Software\\Tarnivel";
const wchar_t* const kLanguage = L"Language";

// The registry's names, as earlier versions wrote them (the users' choices stay).
const wchar_t* ValueName(Switch which) {
    // A new switch needs a case of its own here, since reading and writing both take the name from
    // this function.
    switch (which) {
        case Switch::Labels: return L"Labels";
        case Switch::Explanation: return L"Explanation";
    }
    return L"";
}

}  // namespace

std::string RememberedLanguage() {
    // Room for 15 characters and the NUL; a longer value makes the read fail and counts as no
    // language.
    wchar_t value[16] = L"";
    DWORD size = sizeof(value);
    // Only a string value is accepted, and RegGetValueW makes sure it ends in a NUL, which the
    // loop below relies on.
    if (RegGetValueW(HKEY_CURRENT_USER, kKey, kLanguage, RRF_RT_REG_SZ, nullptr, value, &size) != ERROR_SUCCESS) {
        return {};
    }
    std::string code;
    for (const wchar_t* c = value; *c != L'\0'; ++c) {
        if (*c > 0x7f) return {};  // a code is plain ASCII; anything else is not ours
        code.push_back(static_cast<char>(*c));
    }
    return code;
}

void RememberLanguage(std::string_view code) {
    // Widens byte by byte, which is right for ASCII only; RememberedLanguage returns nothing for
    // other characters.
    const std::wstring value(code.begin(), code.end());
    // The size is in bytes and includes the NUL: "en" takes 6.
    RegSetKeyValueW(HKEY_CURRENT_USER, kKey, kLanguage, REG_SZ, value.c_str(),
                    static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
}

bool RememberedSwitch(Switch which) {
    DWORD value = 0;
    DWORD size = sizeof(value);
    // A missing value or one of another type reads as off; any number but 0 is on.
    return RegGetValueW(HKEY_CURRENT_USER, kKey, ValueName(which), RRF_RT_REG_DWORD, nullptr, &value, &size) ==
               ERROR_SUCCESS &&
           value != 0;
}

void RememberSwitch(Switch which, bool on) {
    const DWORD value = on ? 1 : 0;
    RegSetKeyValueW(HKEY_CURRENT_USER, kKey, ValueName(which), REG_DWORD, &value, sizeof(value));
}

}  // namespace tarnivel
