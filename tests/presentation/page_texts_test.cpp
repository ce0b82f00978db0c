// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The web page's own words: every one in every language, under a name of its own, the
// link's place kept in every translation.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "presentation/page_texts.h"
#include "presentation/texts.h"

namespace tarnivel {
namespace {

TEST(PageTexts, EveryLanguageHasEveryTextAndTheLinksPlace) {
    std::set<std::string> names;
    for (const PageText t : kPageTexts) EXPECT_TRUE(names.insert(std::string(NameOf(t))).second) << NameOf(t);

    const struct {
        const char* language;
        const char* heading;
        const char* copied;
    } cases[] = {
        {"cs", "Tarnivel: PN přechod, fotovoltaický jev a elektroluminiscence", "Odkaz je ve schránce."},
        {"en", "Tarnivel: the PN junction, the photovoltaic effect and electroluminescence",
         "The link is on the clipboard."},
        {"sk", nullptr, nullptr},
        {"de", nullptr, nullptr},
    };
    std::string czechNoScript;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        LanguageScope language(*FindCatalogue(c.language));
        if (c.heading) {
            EXPECT_EQ(Text(PageText::Heading), c.heading);
            EXPECT_EQ(Text(PageText::LinkCopied), c.copied);
        }
        for (const PageText t : kPageTexts) EXPECT_FALSE(Text(t).empty()) << NameOf(t);
        EXPECT_NE(Text(PageText::LinkNotCopied).find("{1}"), std::string::npos);
        // Translated, not the Czech words shown in another language.
        if (czechNoScript.empty()) {
            czechNoScript = Text(PageText::NoScript);
        } else {
            EXPECT_NE(Text(PageText::NoScript), czechNoScript);
        }
    }
}

}  // namespace
}  // namespace tarnivel
