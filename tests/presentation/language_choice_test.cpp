// Which language the program speaks without being told: the first preferred language
// with a catalogue, else Czech; on a POSIX system the preferences come from the locale
// variables as gettext reads them.
#include <gtest/gtest.h>

#include <map>

#include "presentation/language_choice.h"

namespace tarnivel {
namespace {

TEST(LanguageChoice, TagsNameACatalogue) {
    const std::pair<const char*, const char*> cases[] = {
        {"sk_SK.UTF-8", "sk"}, {"de_DE.UTF-8@euro", "de"}, {"de-AT", "de"}, {"en", "en"},
        {"EN-gb", "en"},       {"cs_CZ", "cs"},            {"C", ""},      {"POSIX", ""},
        {"C.UTF-8", ""},       {"fr_FR.UTF-8", ""},        {"", ""},       {"-", ""},
        {"sk_", "sk"},         {"es", ""},
    };
    for (const auto& [tag, code] : cases) EXPECT_EQ(LanguageOfTag(tag), code) << tag;
}

TEST(LanguageChoice, TheFirstPreferenceWithACatalogueWinsElseCzech) {
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{}, "cs"},
        {{"C"}, "cs"},
        {{"fr-FR", "fr", "de-DE", "en"}, "de"},
        {{"sk-SK", "cs"}, "sk"},
        {{"pl", "es"}, "cs"},
        {{"en-US", "sk"}, "en"},
    };
    for (const auto& [preferences, code] : cases) EXPECT_EQ(ChooseLanguage(preferences), code);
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
