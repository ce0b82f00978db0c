// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Which language the program speaks without being told: the first preferred language
// with a catalogue, else Czech; on a POSIX system the preferences come from the locale
// variables as gettext reads them.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "presentation/language_choice.h"

namespace tarnivel {
namespace {

// The cases the page's own choice (src/web/languages.js) is tested with as well.
TEST(LanguageChoice, TheFirstPreferenceWithACatalogueWinsElseCzech) {
    std::ifstream file(TARNIVEL_TEST_DATA "/presentation/language_choice_cases.txt");
    ASSERT_TRUE(file) << "no cases";
    int cases = 0;
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line[0] == '#') continue;
        const std::size_t arrow = line.find("->");
        ASSERT_NE(arrow, std::string::npos) << line;
        std::vector<std::string> preferences;
        std::istringstream words(line.substr(0, arrow));
        for (std::string word; words >> word;) preferences.push_back(word);
        std::string code;
        std::istringstream(line.substr(arrow + 2)) >> code;
        EXPECT_EQ(ChooseLanguage(preferences), code) << line;
        ++cases;
    }
    EXPECT_GT(cases, 10);
    EXPECT_EQ(LanguageOfTag("es"), "");
    EXPECT_EQ(LanguageOfTag(""), "");
}

TEST(LanguageChoice, AskedBeforeRememberedBeforeTheSystem) {
    const std::vector<std::string> slovak{"sk_SK.UTF-8"};
    struct Case {
        const char* asked;
        const char* remembered;
        const std::vector<std::string>& preferences;
        const char* code;
    };
    const std::vector<std::string> none;
    const Case cases[] = {
        {"en", "de", slovak, "en"}, {"", "de", slovak, "de"}, {"", "", slovak, "sk"},
        {"", "", none, "cs"},       {"", "xx", slovak, "sk"}, {"cs", "de", slovak, "cs"},
    };
    for (const Case& c : cases) EXPECT_EQ(StartLanguage(c.asked, c.remembered, c.preferences), c.code) << c.asked << c.remembered;
}

TEST(LanguageChoice, PosixPreferencesFollowTheLocaleVariables) {
    using Environment = std::map<std::string, std::string>;
    const std::pair<Environment, std::vector<std::string>> cases[] = {
        {{}, {}},
        {{{"LANG", "sk_SK.UTF-8"}}, {"sk_SK.UTF-8"}},
        {{{"LANG", "C"}}, {}},
        {{{"LANG", "POSIX"}}, {}},
        {{{"LANG", "C.UTF-8"}, {"LANGUAGE", "de"}}, {}},  // LANGUAGE counts only beside a real locale
        {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "en_GB.UTF-8"}}, {"en_GB.UTF-8"}},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_ALL", "C"}}, {}},
        {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "sk:cs::de"}}, {"sk", "cs", "de", "en_US.UTF-8"}},
        {{{"LANG", ""}, {"LC_MESSAGES", "de_AT"}}, {"de_AT"}},
    };
    for (const auto& [environment, preferences] : cases) {
        const auto read = [&environment](const char* name) -> const char* {
            const auto it = environment.find(name);
            return it == environment.end() ? nullptr : it->second.c_str();
        };
        EXPECT_EQ(PosixPreferences(read), preferences);
    }
}

}  // namespace
}  // namespace tarnivel
