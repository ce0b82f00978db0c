// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The teacher's menu, its key hints, the keys that do not repeat, the command line's
// options and the looks of the controls' own parts: what every front end builds from.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "presentation/catalogue.h"
#include "presentation/looks.h"
#include "presentation/menu.h"
#include "presentation/options.h"
#include "presentation/texts.h"
#include "support/program.h"

namespace tarnivel {
namespace {

using testing::Program;

// A menu as one line an entry: "caption<TAB>key", "---" for a separator, "[speeds]" and
// "[languages: caption]" for the choices.
std::vector<std::string> Lines(Platform platform, Pace pace) {
    // A command without a key still gets its tab, so such a line ends in one, as with the entry
    // for the about box. Choices are written without any key.
    std::vector<std::string> lines;
    for (const MenuEntry& entry : TeacherMenu(platform)) {
        switch (entry.item) {
            case MenuItem::Separator: lines.push_back("---"); break;
            case MenuItem::Speeds: lines.push_back("[speeds: " + std::string(MenuCaption(entry, pace)) + "]"); break;
            case MenuItem::Languages:
                lines.push_back("[languages: " + std::string(MenuCaption(entry, pace)) + "]");
                break;
            case MenuItem::Command:
                lines.push_back(std::string(MenuCaption(entry, pace)) + "\t" + KeyHint(platform, entry.command));
                break;
        }
    }
    return lines;
}

TEST(TeacherMenu, EachPlatformsEntriesInOrderWithTheirKeys) {
    // Captions are looked up as the menu is written out, so the language has to stay in force for
    // the whole test.
    const LanguageScope czech(SourceCatalogue());
    const std::vector<std::string> window = {
        "Pozastavit\tP", "Krok\t.", "---", "fotovoltaický jev\tAlt+F", "elektroluminiscenční jev\tAlt+E", "---",
        "Pomaleji\t-", "Rychleji\t+", "[speeds: Rychlost]", "---", "Popisky\tL", "Vysvětlení\tV", "---",
        "Celá obrazovka\tF11", "Kopírovat obrázek\tCtrl+C", "Uložit obrázek…\tCtrl+S", "Uložit animaci…\tCtrl+Shift+S",
        "---", "[languages: Jazyk]", "---", "O programu\t", "Konec\tCtrl+Q"};
    EXPECT_EQ(Lines(Platform::Desktop, {}), window);
    EXPECT_EQ(Lines(Platform::Windows, {}), window);
    for (const Platform platform : {Platform::Desktop, Platform::Windows, Platform::Web}) {
        for (const MenuEntry& entry : TeacherMenu(platform)) {
            // Separators and choices pass through this check as well, so only the two toggles may
            // be checkable on any platform.
            const bool isSwitch = entry.command.action == Action::ToggleLabels || entry.command.action == Action::ToggleExplanation;
            EXPECT_EQ(entry.checkable, isSwitch) << MenuCaption(entry, {});
        }
    }
    // The page's list has no separators and leaves out the effects, the slower and faster
    // commands, copying, saving the animation and quitting.
    EXPECT_EQ(Lines(Platform::Web, {}), (std::vector<std::string>{"Pozastavit\tP", "Krok\t.", "[speeds: Rychlost]",
                                                                  "Popisky\tL", "Vysvětlení\tV",
                                                                  "[languages: Jazyk]", "Celá obrazovka\tF",
                                                                  "Uložit obrázek\t", "Sdílet odkaz\t",
                                                                  "O programu\t"}));
    // Paused, the window's menu offers to go on; the page's pause button stays and is
    // shown pressed.
    EXPECT_EQ(Lines(Platform::Windows, {true, 2}).front(), "Pokračovat\tP");
    EXPECT_EQ(Lines(Platform::Web, {true, 2}).front(), "Pozastavit\tP");
}

TEST(TeacherMenu, CaptionsComeFromTheCatalogue) {
    const LanguageScope german(*FindCatalogue("de"));
    // Positions count the separators: in the window's menu the languages stand at 18, after the
    // separator at 17. A menu that became shorter makes at() throw instead of reading past the
    // end. An entry put in further up shifts these numbers and those in the next test.
    EXPECT_EQ(Lines(Platform::Desktop, {}).at(18), "[languages: Sprache]");
    EXPECT_EQ(Lines(Platform::Desktop, {}).at(10), "Beschriftungen\tL");
    EXPECT_EQ(Lines(Platform::Web, {true, 1}).at(7), "Bild speichern\t");
    EXPECT_EQ(Lines(Platform::Web, {true, 1}).at(8), "Link teilen\t");
    EXPECT_EQ(Lines(Platform::Web, {}).back(), "Über das Programm\t");
}

TEST(TeacherMenu, MenuLineWritesTheHintAsThePlatformDoes) {
    const LanguageScope english(*FindCatalogue("en"));
    struct Case {
        Platform platform;
        std::size_t entry;
        Pace pace;
        std::string line;
    };
    // One caption, three ways to write it: Windows puts a tab before the key, the convention by
    // which its menus set the key in a column of its own; the page puts the key in brackets; the
    // desktop line is the caption alone. The entry is an index into that platform's menu,
    // separators included.
    const Case cases[] = {
        {Platform::Windows, 0, {}, "Pause\tP"},
        {Platform::Windows, 0, {true, 1}, "Resume\tP"},
        {Platform::Windows, 3, {}, "photovoltaic effect\tAlt+F"},
        {Platform::Windows, 14, {}, "Copy picture\tCtrl+C"},
        {Platform::Windows, 10, {}, "Labels\tL"},
        {Platform::Windows, 8, {}, "Speed"},          // a choice has no key of its own
        {Platform::Desktop, 13, {}, "Full screen"},   // Qt's menu shows the key itself
        {Platform::Desktop, 4, {}, "electroluminescence"},
        {Platform::Desktop, 11, {}, "Explanation"},
        {Platform::Web, 0, {true, 1}, "Pause (P)"},
        {Platform::Web, 1, {}, "Step (.)"},
        {Platform::Web, 3, {}, "Labels (L)"},
        {Platform::Web, 4, {}, "Explanation (V)"},
        {Platform::Web, 6, {}, "Full screen (F)"},
        {Platform::Web, 5, {}, "Language"},
    };
    for (const Case& c : cases) {
        // The index is not checked here, so each one in the table has to lie within its platform's
        // menu.
        EXPECT_EQ(MenuLine(c.platform, TeacherMenu(c.platform)[c.entry], c.pace), c.line) << c.line;
    }
}

// Every command of a menu but "O programu" has its key on that platform, and the key runs
// that command; the box is reached through the menu only.
TEST(TeacherMenu, EveryHintIsAKeyOfTheTable) {
    // No language is set, because captions are compared only with captions made the same way.
    for (const Platform platform : {Platform::Desktop, Platform::Web, Platform::Windows}) {
        for (const MenuEntry& entry : TeacherMenu(platform)) {
            if (entry.item != MenuItem::Command) continue;
            // Ctrl+S on the page is the browser's own (it saves the page).
            if (platform == Platform::Web && entry.command.action == Action::SavePicture) continue;
            // The link is shared from the toolbar alone (a tap on a phone), with no key.
            if (entry.command.action == Action::ShareLink) continue;
            if (entry.command.action == Action::About) {
                EXPECT_EQ(KeyHint(platform, entry.command), "");
                // With no key to show, neither a tab nor empty brackets may be left behind, so the
                // line is the bare caption on every platform.
                EXPECT_EQ(MenuLine(platform, entry, {}), MenuCaption(entry, {}));
                continue;
            }
            EXPECT_FALSE(KeyHint(platform, entry.command).empty()) << ActionName(entry.command.action);
        }
    }
    // The number beside the action is part of the command: 1 chooses electroluminescence, and the
    // hint has to tell the two effects apart.
    EXPECT_EQ(KeyHint(Platform::Desktop, {Action::ChooseEffect, 1}), "Alt+E");
    EXPECT_EQ(KeyHint(Platform::Web, {Action::CopyPicture, 0}), "");   // the browser's own
    EXPECT_EQ(KeyHint(Platform::Desktop, {Action::StepLevel, 1}), "");  // a slider's key only
}

TEST(TeacherMenu, OnlyThePauseAndTheSavesIgnoreAHeldKey) {
    // Goes through every action by number, which relies on the enumerators running from 0 without
    // gaps. An action added later is tested too, and is expected to repeat unless it is named
    // here.
    for (int i = 0; i < kActionCount; ++i) {
        const auto action = static_cast<Action>(i);
        EXPECT_EQ(IgnoresRepeat(action), action == Action::TogglePause || action == Action::SavePicture ||
                                             action == Action::SaveAnimation)
            << ActionName(action);
    }
}

// At rest there is no loop to save: the entry says why; the picture can always be saved.
TEST(TeacherMenu, TheAnimationIsSavedOnlyWhileItRuns) {
    const LanguageScope english(*FindCatalogue("en"));
    Program p;
    // A new program stands at level 0 with nothing running. Moving the slider to 1 starts the
    // animation, and the reason has to become empty, which means the command is available.
    EXPECT_EQ(UnavailableReason(p.form, {Action::SaveAnimation, 0}),
              "Only a running animation can be saved: move the slider to 1 or 2.");
    EXPECT_EQ(UnavailableReason(p.form, {Action::SavePicture, 0}), "");
    p.form.MoveLevel(p.form.ScrollBar1, 1);
    EXPECT_EQ(UnavailableReason(p.form, {Action::SaveAnimation, 0}), "");
}

TEST(StartOptions, ScaleRange) {
    struct Case {
        const char* text;
        std::optional<int> scale;
    };
    // Exactly one character from 1 to 4 is accepted. Leading zeros, signs and trailing spaces are
    // refused, and fit is no number: ReadStartOptions deals with it.
    const Case cases[] = {{"1", 1}, {"4", 4},         {"0", {}},  {"5", {}},   {"", {}},
                          {"12", {}}, {"02", {}}, {"-1", {}}, {"fit", {}}, {"2 ", {}}};
    for (const Case& c : cases) EXPECT_EQ(ParseScale(c.text), c.scale) << '"' << c.text << '"';
}

TEST(StartOptions, ReadFromTheLeft) {
    struct Case {
        std::vector<std::string> arguments;
        Platform platform;
        int scale;
        bool fit;
        std::string language;
        std::string ends;   // "help", "version" or the mistake
    };
    // A later option overrides an earlier one: fit and then 2 leaves fit off, while 2 and then fit
    // turns it on and keeps the scale at 2. Reading stops at the first option that ends the start,
    // so --version hides the unknown option after it. An unknown option is named without its
    // value, and the code after --lang must match in case.
    const Case cases[] = {
        {{}, Platform::Desktop, 1, false, "", ""},
        {{"--scale", "3"}, Platform::Desktop, 3, false, "", ""},
        {{"--scale=2", "--lang=sk"}, Platform::Desktop, 2, false, "sk", ""},
        {{"--scale", "fit", "--scale", "2"}, Platform::Desktop, 2, false, "", ""},
        {{"--scale", "2", "--scale=fit"}, Platform::Windows, 2, true, "", ""},
        {{"-h"}, Platform::Desktop, 1, false, "", "help"},
        {{"/?"}, Platform::Windows, 1, false, "", "help"},
        {{"--version", "--bogus"}, Platform::Desktop, 1, false, "", "version"},
        {{"--bogus"}, Platform::Desktop, 1, false, "", "Unknown option '--bogus'."},
        {{"--bogus=1"}, Platform::Desktop, 1, false, "", "Unknown option '--bogus'."},
        {{"-x"}, Platform::Windows, 1, false, "", "Unknown option '-x'."},
        {{"--help=1"}, Platform::Desktop, 1, false, "", "Unknown option '--help'."},
        {{"/?"}, Platform::Desktop, 1, false, "", "unexpected argument '/?'"},
        {{"file.txt"}, Platform::Desktop, 1, false, "", "unexpected argument 'file.txt'"},
        {{"--scale"}, Platform::Desktop, 1, false, "", "Missing value after '--scale'."},
        {{"--scale", "5"}, Platform::Desktop, 1, false, "", "--scale takes 1, 2, 3, 4 or fit, not '5'"},
        {{"--scale="}, Platform::Desktop, 1, false, "", "--scale takes 1, 2, 3, 4 or fit, not ''"},
        {{"--lang", "EN"}, Platform::Windows, 1, false, "", "--lang: unknown language 'EN' (" + LanguageCodes() + ")"},
        {{"--lang"}, Platform::Windows, 1, false, "", "Missing value after '--lang'."},
        {{"--labels=on"}, Platform::Desktop, 1, false, "", "Unknown option '--labels'."},
        {{"--explain", "--lang", "de", "--labels"}, Platform::Desktop, 1, false, "de", ""},
    };
    for (const Case& c : cases) {
        const StartOptions options = ReadStartOptions(c.arguments, c.platform);
        // Folds the three ways a start can end into one word to compare with the table; an empty
        // string means the program goes on.
        const std::string ends = options.help ? "help" : options.version ? "version" : options.mistake;
        // The first argument only labels the messages. An empty list has no front to read, hence
        // the stand-by text.
        const std::string asked = c.arguments.empty() ? "(none)" : c.arguments.front();
        EXPECT_EQ(ends, c.ends) << asked;
        EXPECT_EQ(options.Ends(), !c.ends.empty()) << asked;
        // Where the start ends, the scale, fit and language columns of the table are fillers and
        // are not compared.
        if (!c.ends.empty()) continue;
        EXPECT_EQ(options.scale, c.scale) << asked;
        EXPECT_EQ(options.fit, c.fit) << asked;
        EXPECT_EQ(options.language, c.language) << asked;
        // The switches have no column in the table: what to expect is read off the arguments
        // themselves. Rows without a flag thus also check that the switch stays off.
        const auto asks = [&](const char* flag) { return std::ranges::count(c.arguments, std::string(flag)) > 0; };
        EXPECT_EQ(options.switches.On(Switch::Labels), asks("--labels")) << asked;
        EXPECT_EQ(options.switches.On(Switch::Explanation), asks("--explain")) << asked;
    }
}

// A lesson asked for on the command line: the commands a user would give after the
// start, or the mistake with the values allowed.
TEST(StartOptions, Lesson) {
    struct Case {
        std::vector<std::string> arguments;
        std::vector<Command> commands;
        std::string mistake;
    };
    // Speed is given as a divisor and reached by steps that halve it: 4 takes two slower commands,
    // 2 takes one and 1 takes none.
    const Command el{Action::ChooseEffect, 1}, slower{Action::Slower, 0}, pause{Action::TogglePause, 0};
    // Values must match to the letter, so 01 and PV are mistakes. An argument that was not given
    // adds no command, whereas --level 0 does add one.
    const Case cases[] = {
        {{}, {}, ""},
        {{"--effect", "pv"}, {{Action::ChooseEffect, 0}}, ""},
        {{"--effect=el", "--level", "2"}, {el, {Action::SetLevel, 2}}, ""},
        {{"--level", "0"}, {{Action::SetLevel, 0}}, ""},
        // The order on the command line does not matter: effect, slider, speed, pause.
        {{"--paused", "--speed", "4", "--level=1", "--effect", "el"}, {el, {Action::SetLevel, 1}, slower, slower, pause}, ""},
        {{"--speed", "2"}, {slower}, ""},
        {{"--speed=1"}, {}, ""},
        {{"--effect", "PV"}, {}, "--effect takes pv or el, not 'PV'"},
        {{"--effect", "led"}, {}, "--effect takes pv or el, not 'led'"},
        {{"--level", "3"}, {}, "--level takes 0, 1 or 2, not '3'"},
        {{"--level", "-1"}, {}, "--level takes 0, 1 or 2, not '-1'"},
        {{"--level=01"}, {}, "--level takes 0, 1 or 2, not '01'"},
        {{"--speed", "3"}, {}, "--speed takes 1, 2 or 4, not '3'"},
        {{"--speed", "1/2"}, {}, "--speed takes 1, 2 or 4, not '1/2'"},
        {{"--speed="}, {}, "--speed takes 1, 2 or 4, not ''"},
        {{"--paused=1"}, {}, "Unknown option '--paused'."},
        {{"--level"}, {}, "Missing value after '--level'."},
    };
    for (const Case& c : cases) {
        const StartOptions options = ReadStartOptions(c.arguments, Platform::Windows);
        const std::string asked = c.arguments.empty() ? "(none)" : c.arguments.front();
        EXPECT_EQ(options.mistake, c.mistake) << asked;
        // A row with a mistake leaves its commands empty only to fill the column; they are not
        // compared.
        if (c.mistake.empty()) {
            EXPECT_EQ(LessonCommands(options), c.commands) << asked;
        }
    }
}

TEST(StartOptions, ProgramNameHelpAndMistake) {
    // The folder is dropped, and on Windows the .exe ending as well. An empty path still gives a
    // name, so the usage line and the messages are never without one.
    EXPECT_EQ(ProgramName("/usr/bin/tarnivel", Platform::Desktop), "tarnivel");
    EXPECT_EQ(ProgramName("C:\\Program Files\\Tarnivel\\tarnivel.exe", Platform::Windows), "tarnivel");
    EXPECT_EQ(ProgramName("", Platform::Windows), "tarnivel");
    EXPECT_EQ(MistakeText("tarnivel", "Unknown option '--bogus'."),
              "tarnivel: Unknown option '--bogus'.\nTry 'tarnivel --help'.\n");
    const std::string help = HelpText("tarnivel");
    EXPECT_EQ(help.substr(0, help.find('\n')), "Usage: tarnivel [options]");
    EXPECT_NE(help.find("\n  -h, --help        Show this help and exit.\n"), std::string::npos) << help;
    EXPECT_NE(help.find("\n  --scale <N|fit>   Draw the window N times its size (1 to 4), or as large as\n"
                        "                    fits the screen (fit).\n"),
              std::string::npos)
        << help;
    // The codes come from the catalogues, so a new language needs no change here. The list has to
    // stand unbroken on one line of the help, or the search misses it.
    EXPECT_NE(help.find("(" + LanguageCodes() + ")"), std::string::npos) << help;
    EXPECT_NE(help.find("\n  --speed <N>       Start at 1/N of the normal speed (1, 2 or 4).\n"), std::string::npos) << help;
    std::size_t start = 0;
    // Start moves to just past each line break, so it reaches the end of the text only if the last
    // character is a break: "ab\ncd\n" takes it from 0 to 3 to 6. The length is counted in bytes,
    // without the break itself.
    for (std::size_t end; (end = help.find('\n', start)) != std::string::npos; start = end + 1) {
        EXPECT_LE(end - start, 79u) << help.substr(start, end - start);
    }
    EXPECT_EQ(start, help.size()) << "ends with a line break";
}

TEST(Looks, CaptionFonts) {
    EXPECT_EQ(CaptionFontOf(ControlKind::EffectButton), (CaptionFont{"Times New Roman", 11, true}));
    EXPECT_EQ(CaptionFontOf(ControlKind::Label), (CaptionFont{"Times New Roman", 16, true}));
    EXPECT_EQ(CaptionFontOf(ControlKind::Slider).pixels, 0);
}

// The rings as a picture: 'L' light, 'D' dark, '.' inside.
std::vector<std::string> Rings(int width, int height, Bevel bevel, int bevelWidth) {
    // Every cell starts as a space, and one that is neither stroked nor inside stays a space, so a
    // gap between the rings and the inside shows up in the comparison.
    std::vector<std::string> rows(static_cast<std::size_t>(height), std::string(static_cast<std::size_t>(width), ' '));
    // Strokes are painted in the order they come, a later one covering an earlier one where they
    // cross. The cells are written unchecked, so a stroke must stay within the given width and
    // height.
    const Rect inside = BevelRings(width, height, bevel, bevelWidth, [&](const BevelStroke& stroke) {
        for (int y = stroke.rect.top; y < stroke.rect.Bottom(); ++y) {
            for (int x = stroke.rect.left; x < stroke.rect.Right(); ++x) rows[y][x] = stroke.light ? 'L' : 'D';
        }
    });
    for (int y = inside.top; y < inside.Bottom(); ++y) {
        for (int x = inside.left; x < inside.Right(); ++x) {
            // The rectangle returned must be untouched by the strokes. This is an EXPECT because a
            // function that returns a value cannot use ASSERT.
            EXPECT_EQ(rows[y][x], ' ') << "a stroke inside at " << x << "," << y;
            rows[y][x] = '.';
        }
    }
    return rows;
}

TEST(Looks, BevelRings) {
    using Picture = std::vector<std::string>;
    // A raised bevel is light at the top and left, dark at the right and bottom, and both shared
    // corners go to the right and bottom strokes. One ring takes a pixel from each side, so 5 by 4
    // leaves 3 by 2 inside.
    EXPECT_EQ(Rings(5, 4, Bevel::Raised, 1), (Picture{"LLLLD", "L...D", "L...D", "DDDDD"}));
    // Lowered swaps the two shades and keeps the corner rule. In the second row the outer ring
    // gives the first D and the last L, and the inner ring the DDDL between them.
    EXPECT_EQ(Rings(6, 6, Bevel::Lowered, 2), (Picture{"DDDDDL", "DDDDLL", "DD..LL", "DD..LL", "DLLLLL", "LLLLLL"}));
    // Without a bevel the width is ignored and the whole area is inside.
    EXPECT_EQ(Rings(3, 3, Bevel::None, 2), (Picture{"...", "...", "..."}));
    // Rings stop where nothing is left inside.
    EXPECT_EQ(Rings(3, 3, Bevel::Raised, 5), (Picture{"LLD", "L.D", "DDD"}));
}

}  // namespace
}  // namespace tarnivel
