// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The words of the web page around the form, in the language on show. The page has
// them before its core runs: the form recorded at start carries them in every language,
// and the message for a browser that runs no scripts is written into the page itself.
#pragma once

#include <string_view>

namespace tarnivel {

enum class PageText {
    Heading,         // the page's level-one heading, for screen readers: what the page is
    NoScript,        // where the browser runs no scripts: what is needed
    LinkCopied,      // "Sdílet odkaz" put the link on the clipboard
    LinkNotCopied,   // ... could not: the link is shown instead, in place of {1}
};
inline constexpr PageText kPageTexts[] = {PageText::Heading, PageText::NoScript, PageText::LinkCopied,
                                          PageText::LinkNotCopied};

std::string_view Text(PageText text);

// The text's name in the page's data: "heading", "noScript", "linkCopied", "linkNotCopied".
std::string_view NameOf(PageText text);

}  // namespace tarnivel
