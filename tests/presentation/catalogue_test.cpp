// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The catalogues against each other and against the program: every language translates
// every Czech text and nothing more, keeps the placeholders, and the Czech catalogue
// holds exactly the texts the program shows (the model's captions in every state and
// every text written in src/ as Words("...") or Tr("..."), and as tr("...") in the
// page's script).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <utility>

#include "presentation/catalogue.h"
#include "support/program.h"

namespace tarnivel {
namespace {

using Key = std::pair<std::string, std::string>;  // context, Czech text

std::set<Key> KeysOf(const Catalogue& catalogue) {
    std::set<Key> keys;
    for (const Message& m : catalogue.Messages()) keys.emplace(m.context, m.id);
    return keys;
}

std::string Shown(const Key& key) {
    return key.first.empty() ? '"' + key.second + '"' : key.first + " \"" + key.second + '"';
}

std::set<std::string> Placeholders(std::string_view text) {
    std::set<std::string> names;
    static const std::regex placeholder(R"(\{[0-9a-z]+\})");
    const std::string s(text);
    for (auto it = std::sregex_iterator(s.begin(), s.end(), placeholder); it != std::sregex_iterator(); ++it) {
        names.insert(it->str());
    }
    return names;
}

// The codes of po/LINGUAS, as LanguageCodes() writes them: "cs, de, en, sk".
std::string LinguasCodes() {
    std::ifstream linguas(std::string(TARNIVEL_SOURCE_DIR) + "/po/LINGUAS");
    std::string line, codes;
    while (std::getline(linguas, line)) {
        if (line.empty() || line[0] == '#') continue;
        codes += (codes.empty() ? "" : ", ") + line.substr(0, line.find_first_of(" \t#"));
    }
    return codes;
}

TEST(Catalogues, TheSourceIsCzechAndTheCodesAreInOrder) {
    ASSERT_NE(FindCatalogue("cs"), nullptr);
    EXPECT_EQ(&SourceCatalogue(), FindCatalogue("cs"));
    EXPECT_EQ(LanguageCodes(), LinguasCodes());
    EXPECT_EQ(FindCatalogue("xx"), nullptr);
    EXPECT_EQ(FindCatalogue(""), nullptr);
    for (const Message& m : SourceCatalogue().Messages()) {
        EXPECT_EQ(m.text, "") << "the source catalogue translates " << m.id;
    }
}

// A message missing, left empty or marked fuzzy, or one the source no longer has, fails.
TEST(Catalogues, EveryLanguageTranslatesEveryTextAndNothingElse) {
    const std::set<Key> source = KeysOf(SourceCatalogue());
    for (const Catalogue& catalogue : Catalogues()) {
        if (&catalogue == &SourceCatalogue()) continue;
        SCOPED_TRACE(std::string(catalogue.Code()) + ".po");
        const std::set<Key> keys = KeysOf(catalogue);
        for (const Key& key : source) EXPECT_TRUE(keys.contains(key)) << "not translated: " << Shown(key);
        for (const Key& key : keys) EXPECT_TRUE(source.contains(key)) << "not in cs.po any more: " << Shown(key);
        for (const Message& m : catalogue.Messages()) {
            EXPECT_NE(m.text, "") << "empty or fuzzy: " << Shown({std::string(m.context), std::string(m.id)});
            EXPECT_EQ(Placeholders(m.text), Placeholders(m.id)) << "placeholders differ: " << m.text;
        }
    }
}

TEST(Catalogues, LookupFallsBackToTheCzechText) {
    const Catalogue& en = *FindCatalogue("en");
    EXPECT_EQ(en.Text("fotovoltaický jev"), "photovoltaic effect");
    EXPECT_EQ(en.Text(Tr("page", "Tarnivel se nepodařilo spustit: {1}")), "Tarnivel could not start: {1}");
    EXPECT_EQ(en.Text("Tarnivel se nepodařilo spustit: {1}"), "Tarnivel se nepodařilo spustit: {1}")
        << "the context is part of the key";
    EXPECT_EQ(en.Text("nic takového"), "nic takového");
    EXPECT_EQ(SourceCatalogue().Text("napětí:  0V"), "napětí:  0V");
    EXPECT_EQ(en.Name(), "English");
    EXPECT_EQ(SourceCatalogue().Name(), "Čeština");
}

// Every caption the model can show: the stored ones and those its handlers write, at
// every level of both effects.
std::set<std::string> ModelCaptions() {
    std::set<std::string> captions;
    testing::Program p;
    const auto collect = [&] {
        for (const Element* e : p.form.scene.Elements()) {
            if (e->Kind() == ElementKind::Label) captions.insert(static_cast<const Label*>(e)->Caption());
            if (e->Kind() == ElementKind::Panel && !static_cast<const Panel*>(e)->Caption().empty()) {
                captions.insert(static_cast<const Panel*>(e)->Caption());
            }
        }
    };
    collect();
    for (int position : {1, 2, 0}) {
        p.form.ScrollBar1.SetPosition(position);
        collect();
    }
    p.form.Panel3.Click();
    for (int position : {1, 2, 0}) {
        p.form.ScrollBar2.SetPosition(position);
        collect();
    }
    return captions;
}

// The texts marked in the sources: Words("text"), Tr("text") or Tr("context", "text") in
// C++, tr("text") in the page's script (whose texts are all in
// the context "page"), $(Name) in the Windows installer (the text in the context
// "installer Name"; NSIS's own texts are $(^Name) and $(MUI_...)).
std::set<Key> MarkedTexts() {
    static const std::regex cpp(
        R"re(\b(?:Words|Tr)\(\s*"((?:[^"\\]|\\.)*)"\s*(?:,\s*"((?:[^"\\]|\\.)*)"\s*)?[,)])re");
    static const std::regex js(R"re(\btr\(\s*"((?:[^"\\]|\\.)*)"\s*\))re");
    static const std::regex nsis(R"re(\$\(((?!MUI_|MULTIUSER_)[A-Za-z]\w*)\))re");
    const auto unescape = [](const std::string& s) {
        std::string out;
        for (std::size_t i = 0; i < s.size(); ++i) {
            if (s[i] == '\\' && i + 1 < s.size()) {
                ++i;
                out += s[i] == 'n' ? '\n' : s[i] == 't' ? '\t' : s[i];
            } else {
                out += s[i];
            }
        }
        return out;
    };
    std::set<Key> marked;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(TARNIVEL_SOURCE_DIR "/src")) {
        const std::string extension = entry.path().extension().string();
        const bool isCpp = extension == ".cpp" || extension == ".h";
        if (!isCpp && extension != ".js" && extension != ".nsi") continue;
        std::ifstream file(entry.path());
        std::stringstream text;
        text << file.rdbuf();
        const std::string source = text.str();
        if (extension == ".nsi") {
            for (auto it = std::sregex_iterator(source.begin(), source.end(), nsis); it != std::sregex_iterator(); ++it) {
                const std::string context = "installer " + (*it)[1].str();
                const Message* found = nullptr;
                for (const Message& m : SourceCatalogue().Messages()) {
                    if (m.context == context) found = &m;
                }
                // A name with no text: the key that names it is reported missing.
                marked.emplace(context, found != nullptr ? std::string(found->id) : "?");
            }
            continue;
        }
        const std::regex& pattern = isCpp ? cpp : js;
        for (auto it = std::sregex_iterator(source.begin(), source.end(), pattern); it != std::sregex_iterator(); ++it) {
            const std::smatch& m = *it;
            if (!isCpp) marked.emplace("page", unescape(m[1]));
            else if (m[2].matched) marked.emplace(unescape(m[1]), unescape(m[2]));
            else marked.emplace("", unescape(m[1]));
        }
    }
    return marked;
}

TEST(Catalogues, CzechHoldsExactlyTheTextsTheProgramShows) {
    std::set<Key> shown = MarkedTexts();
    for (const std::string& caption : ModelCaptions()) shown.emplace("", caption);
    const std::set<Key> source = KeysOf(SourceCatalogue());
    for (const Key& key : shown) EXPECT_TRUE(source.contains(key)) << "not in cs.po: " << Shown(key);
    for (const Key& key : source) EXPECT_TRUE(shown.contains(key)) << "cs.po has a text nothing shows: " << Shown(key);
    // The two voltage captions of 0 V differ by a space, and both are there.
    EXPECT_TRUE(source.contains({"", "napětí: 0V"}));
    EXPECT_TRUE(source.contains({"", "napětí:  0V"}));
}

}  // namespace
}  // namespace tarnivel
