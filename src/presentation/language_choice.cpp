// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/language_choice.h"

#include <algorithm>

#include "presentation/catalogue.h"

namespace tarnivel {
namespace {

// Turns what the user asked for, chose earlier or set in the system into the code of a language
// that has a catalogue. PosixPreferences only gathers tags; ChooseLanguage tries them in order
// through LanguageOfTag and falls back to the source language, and StartLanguage puts two explicit
// codes before that. Case is folded for ASCII letters only, so the result does not depend on the
// process's locale.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

std::string_view LanguageOfTag(std::string_view tag) {
    // "sk_SK.UTF-8@euro" and "sk-sk" alike become "sk" and "SK".
    tag = tag.substr(0, tag.find_first_of(".@"));
    const std::size_t cut = tag.find_first_of("_-");
    std::string language;
    for (char c : tag.substr(0, cut)) language += Lower(c);
    // The encoding is already cut off and the case folded, so "C.UTF-8" is caught here too.
    if (language.empty() || language == "c" || language == "posix") return {};
    if (cut != std::string_view::npos) {
        std::string region;
        // The region ends at the next separator: "de-AT-1996" gives "AT". Without one the count is
        // huge and substr stops at the end.
        for (char c : tag.substr(cut + 1, tag.find_first_of("_-", cut + 1) - cut - 1)) region += Upper(c);
        if (const Catalogue* catalogue = FindCatalogue(language + "_" + region)) return catalogue->Code();
    }
    if (const Catalogue* catalogue = FindCatalogue(language)) return catalogue->Code();
    return {};
}

std::string_view ChooseLanguage(std::span<const std::string> preferences) {
    for (const std::string& tag : preferences) {
        const std::string_view code = LanguageOfTag(tag);
        if (!code.empty()) return code;
    }
    return kSourceLanguage;
}

std::string_view StartLanguage(std::string_view asked, std::string_view remembered,
                               std::span<const std::string> preferences) {
    // These are looked up as they stand, without the tag parsing that the preferences get.
    for (std::string_view code : {asked, remembered}) {
        if (const Catalogue* catalogue = FindCatalogue(code)) return catalogue->Code();
    }
    return ChooseLanguage(preferences);
}

std::vector<std::string> PosixPreferences(const std::function<const char*(const char*)>& environment) {
    // A null pointer must not reach std::string, so unset and empty variables both read as empty.
    const auto variable = [&](const char* name) -> std::string {
        const char* value = environment(name);
        return value != nullptr ? value : "";
    };
    std::string locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = variable(name);
        if (!locale.empty()) break;
    }
    const std::string_view bare = std::string_view(locale).substr(0, locale.find_first_of(".@"));
    // Tested before LANGUAGE is read, so that list has no effect in the C locale.
    if (locale.empty() || bare == "C" || bare == "POSIX") return {};
    std::vector<std::string> preferences;
    const std::string list = variable("LANGUAGE");
    // The end of the list acts as a last colon: "sk:cs" gives "sk", then "cs", then from is 6 and
    // the loop ends. Empty entries are skipped.
    for (std::size_t from = 0; from <= list.size();) {
        const std::size_t colon = std::min(list.find(':', from), list.size());
        if (colon > from) preferences.push_back(list.substr(from, colon - from));
        from = colon + 1;
    }
    preferences.push_back(locale);
    return preferences;
}

}  // namespace tarnivel
