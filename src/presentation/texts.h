// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The words a user reads or hears, in the language on show. The model writes its captions
// in Czech and this floor writes its own texts in Czech where they are used; each passes
// through Words(), which gives it in the language on show from the catalogues
// (presentation/catalogue.h). Every front end shows one language at a time; it sets it
// with ShowLanguage, and a switch changes texts only, never the model.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "presentation/catalogue.h"

namespace tarnivel {

// The language on show: Czech until a front end says otherwise.
const Catalogue& ShownLanguage();
void ShowLanguage(const Catalogue& language);

// Shows `language` until the end of the scope, then the language shown before: for the
// driver's pictures and state block, which are in the script's language whatever the
// page around the driver shows.
class LanguageScope {
public:
    explicit LanguageScope(const Catalogue& language) : before_(ShownLanguage()) { ShowLanguage(language); }
    ~LanguageScope() { ShowLanguage(before_); }
    LanguageScope(const LanguageScope&) = delete;
    LanguageScope& operator=(const LanguageScope&) = delete;

private:
    const Catalogue& before_;
};

// The text to show for the Czech `source` (a caption of the model or a text of this
// floor) in the language on show.
std::string_view Words(std::string_view source);
std::string_view Words(SourceText source);

// A toolkit error raised inside a handler ("Not enough timers available") as the error
// box shows it in the language on show.
std::string_view ErrorText(std::string_view message);

// A sentence with placeholders {1}, {2}, ... filled in order, after Words() has had the
// whole pattern, so that a translation may put the parts in its own order.
std::string Sentence(SourceText pattern, std::initializer_list<std::string_view> parts);

}  // namespace tarnivel
