// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Which language the program speaks when the user has not said: the first of the
// user's preferred languages that has a catalogue, else the source language (Czech).
// A preference is a locale or language tag as systems and browsers write them
// ("sk_SK.UTF-8", "de-AT", "en"); "C" and "POSIX" name no language.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tarnivel {

// The catalogue code a tag asks for, or "" when there is none: a catalogue of the tag's
// language and region ("pt_BR") before one of its language alone ("pt").
std::string_view LanguageOfTag(std::string_view tag);

// The code of the first preference with a catalogue, else the source language.
std::string_view ChooseLanguage(std::span<const std::string> preferences);

// The language a front end starts in: the one asked for on its command line or in its
// address, else the one the user last chose in the program (remembered by the front
// end), else the choice from the preferences. A code without a catalogue counts as not
// given.
std::string_view StartLanguage(std::string_view asked, std::string_view remembered,
                               std::span<const std::string> preferences);

// The user's preferred languages on a POSIX system, most wanted first, read as gettext
// reads them: the locale of messages is LC_ALL, else LC_MESSAGES, else LANG; in the C or
// POSIX locale there is none (so LANGUAGE counts only beside a real locale); otherwise
// the colon-separated list in LANGUAGE, then that locale. `environment` reads a variable
// (nullptr when unset).
std::vector<std::string> PosixPreferences(const std::function<const char*(const char*)>& environment);

}  // namespace tarnivel
