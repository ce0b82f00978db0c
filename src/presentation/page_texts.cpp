// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/page_texts.h"

#include <algorithm>
#include <iterator>

#include "presentation/texts.h"

namespace tarnivel {
namespace {

// Looks up the web page's wordings and their data names in one constant table. Text() puts a row's
// words into the language on show at the time of the call, while NameOf() gives the same name in
// every language.
struct Entry {
    PageText text;
    std::string_view name;
    SourceText words;
};

// clang-format off
constexpr Entry kEntries[] = {
    {PageText::Heading, "heading", Tr("Tarnivel: PN přechod, fotovoltaický jev a elektroluminiscence")},
    {PageText::NoScript, "noScript", Tr("Tarnivel potřebuje JavaScript. Povolte v prohlížeči JavaScript pro tuto stránku, nebo požádejte o to správce školních počítačů.")},
    {PageText::LinkCopied, "linkCopied", Tr("Odkaz je ve schránce.")},
    {PageText::LinkNotCopied, "linkNotCopied", Tr("Odkaz nejde zkopírovat, tady je: {1}")},
};
// clang-format on
static_assert(std::size(kEntries) == std::size(kPageTexts));

// The result is dereferenced unchecked, so each PageText needs its own row; the size assertion
// above compares counts only.
const Entry& EntryOf(PageText text) {
    return *std::find_if(std::begin(kEntries), std::end(kEntries), [text](const Entry& e) { return e.text == text; });
}

}  // namespace

std::string_view Text(PageText text) { return Words(EntryOf(text).words); }

std::string_view NameOf(PageText text) { return EntryOf(text).name; }

}  // namespace tarnivel
