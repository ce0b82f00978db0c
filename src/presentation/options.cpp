// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/options.h"

#include "presentation/catalogue.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace tarnivel {
namespace {

// All switches share Option::Switch; the row's `turnsOn` tells which one is meant.
enum class Option { Help, Version, Scale, Lang, Switch, Effect, Level, Paused, Speed };

// One row serves both the parser and the help. A non-empty `value` makes the parser demand a value
// and makes the help print it in angle brackets.
struct OptionRow {
    Option option;
    std::string_view shortName;   // without its dash; empty when none
    std::string_view longName;    // without its dashes
    std::string_view value;       // what the value is called; empty when it takes none
    const SwitchRow* turnsOn = nullptr;   // for Option::Switch
};

// The help lists options in this order. A new row with a new Option also needs a case in
// Description and one in ReadStartOptions.
constexpr OptionRow kOwnOptions[] = {
    {Option::Help, "h", "help", ""},
    {Option::Version, "v", "version", ""},
    {Option::Scale, "", "scale", "N|fit"},
    {Option::Lang, "", "lang", "CODE"},
    {Option::Switch},   // each switch's option goes here, in the switches' order
    {Option::Effect, "", "effect", "pv|el"},
    {Option::Level, "", "level", "N"},
    {Option::Paused, "", "paused", ""},
    {Option::Speed, "", "speed", "N"},
};

// The switches' options from their rows ("--labels"), where the marker stands.
constexpr std::array<OptionRow, std::size(kOwnOptions) - 1 + kSwitchCount> WithSwitches() {
    // The marker's place is given up and each switch gets one: with two switches, 9 rows become
    // 10.
    std::array<OptionRow, std::size(kOwnOptions) - 1 + kSwitchCount> all{};
    std::size_t k = 0;
    for (const OptionRow& row : kOwnOptions) {
        if (row.option != Option::Switch) {
            all[k++] = row;
            continue;
        }
        // substr(2) drops the dashes, since longName is compared and printed without them:
        // "--labels" becomes "labels". The address of `on` stays valid because the loop refers to
        // the rows of kSwitchRows themselves, not to copies.
        for (const SwitchRow& on : kSwitchRows) all[k++] = {Option::Switch, "", on.option.substr(2), "", &on};
    }
    return all;
}
constexpr auto kOptions = WithSwitches();

// The values --effect, --level and --speed take, in the order the help names them.
constexpr std::string_view kEffects[] = {"pv", "el"};
// The position is what gets stored, so it must equal the number written: "2" stands at index 2.
constexpr std::string_view kLevels[] = {"0", "1", "2"};
// The position is an exponent: "4" at index 2 becomes 1 << 2, a slowdown of 4. Each value must
// therefore be double the one before.
constexpr std::string_view kSpeeds[] = {"1", "2", "4"};

// "pv or el", "0, 1 or 2".
std::string Choices(std::span<const std::string_view> values) {
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // The last value is joined with "or", those before it with commas. With just two values
        // the second is already the last, so no comma appears.
        if (i > 0) text += i + 1 == values.size() ? " or " : ", ";
        text += values[i];
    }
    return text;
}

// Where `value` stands among `values`; nothing when it is not one of them.
std::optional<int> IndexOf(std::span<const std::string_view> values, std::string_view value) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (values[i] == value) return static_cast<int>(i);
    }
    return std::nullopt;
}

// Built on each call because some texts take in the scale range, the language codes or the
// accepted values, which keeps the help in step with the parser.
std::string Description(const OptionRow& row) {
    switch (row.option) {
        case Option::Help: return "Show this help and exit.";
        case Option::Version: return "Show the version and exit.";
        case Option::Scale:
            return "Draw the window N times its size (" + std::to_string(kMinScale) + " to " +
                   std::to_string(kMaxScale) + "), or as large as fits the screen (fit).";
        case Option::Lang:
            return "Show the texts in this language (" + LanguageCodes() +
                   "); by default in the system's language where there are texts in it, else in Czech.";
        case Option::Switch: return std::string(row.turnsOn->optionHelp);
        case Option::Effect:
            return "Start on the photovoltaic effect (pv) or on electroluminescence (el).";
        case Option::Level:
            return "Start with the effect's slider at N (" + Choices(kLevels) + ").";
        case Option::Paused: return "Start with the animation paused.";
        case Option::Speed: return "Start at 1/N of the normal speed (" + Choices(kSpeeds) + ").";
    }
    return {};
}

// These keys are written out by hand, not taken from the key table, so a changed binding must be
// changed here too.
constexpr std::string_view kAbout =
    "Tarnivel: a teaching animation of a semiconductor PN junction\n"
    "(the photovoltaic effect and electroluminescence).\n"
    "Keys: Alt+F and Alt+E choose the effect, the arrows move the slider,\n"
    "P pauses and resumes, . (full stop) steps one tick, - and + slow down and\n"
    "speed up (1/2, 1/4), L the labels, V the explanation, Shift+F10 or the Menu\n"
    "key opens the menu, F11 full screen, Ctrl+C copies the picture, Ctrl+Q quits.\n";

constexpr std::size_t kLineWidth = 79;

// `text` after `head`, broken at spaces so that no line is longer than kLineWidth; the
// lines after the first start at `indent`.
std::string Wrapped(std::string head, std::string_view text, std::size_t indent) {
    std::string out;
    std::string line = std::move(head);
    // Pads the head out to the column of the descriptions. The max keeps a head longer than
    // `indent` from being cut.
    line.resize(std::max(line.size(), indent), ' ');
    bool empty = true;
    while (!text.empty()) {
        const std::size_t space = text.find(' ');
        const std::string_view word = text.substr(0, space);
        text = space == std::string_view::npos ? std::string_view() : text.substr(space + 1);
        // The 1 is the space before the word: after 70 characters a word of 8 just fits in 79, one
        // of 9 moves down. The first word on a line is never moved, so a word too long for the
        // column stays whole instead of leaving blank lines.
        if (!empty && line.size() + 1 + word.size() > kLineWidth) {
            out += line + '\n';
            line.assign(indent, ' ');
            empty = true;
        }
        if (!empty) line += ' ';
        line += word;
        empty = false;
    }
    return out + line + '\n';
}

std::string Spelled(const OptionRow& row) {
    std::string spelled;
    if (!row.shortName.empty()) spelled += "-" + std::string(row.shortName) + ", ";
    spelled += "--" + std::string(row.longName);
    if (!row.value.empty()) spelled += " <" + std::string(row.value) + ">";
    return spelled;
}

}  // namespace

std::optional<int> ParseScale(std::string_view text) {
    // Compares a single digit, so "02" and "10" are refused by their length. This works only while
    // kMaxScale is at most 9.
    if (text.size() != 1 || text[0] < '0' + kMinScale || text[0] > '0' + kMaxScale) return std::nullopt;
    return text[0] - '0';
}

// Takes one word per turn, with its value where the option needs one, and stops at the first help,
// version or mistake. Options read before that stay set, so callers should check Ends() before
// using them.
StartOptions ReadStartOptions(std::span<const std::string> arguments, Platform platform) {
    StartOptions options;
    for (std::size_t i = 0; i < arguments.size() && !options.Ends(); ++i) {
        const std::string& word = arguments[i];
        if (platform == Platform::Windows && word == "/?") {
            options.help = true;
            break;
        }
        // Catches plain words, the empty argument and a lone "-", and ensures that word[1] exists
        // below.
        if (word.size() < 2 || word[0] != '-') {
            options.mistake = "unexpected argument '" + word + "'";
            break;
        }
        const bool isLong = word[1] == '-';
        // Only long options can carry their value after an equals sign. In "--scale=2" the sign is
        // at 7, so the name is the 5 characters after the dashes.
        const std::size_t equals = isLong ? word.find('=') : std::string::npos;
        const std::string_view name = std::string_view(word).substr(isLong ? 2 : 1, equals == std::string::npos ? std::string::npos : equals - 2);
        const OptionRow* row = nullptr;
        for (const OptionRow& candidate : kOptions) {
            // Names must match in full: long options cannot be shortened, and "-hv" is not read as
            // -h and -v.
            if (isLong ? name == candidate.longName : (!candidate.shortName.empty() && name == candidate.shortName)) row = &candidate;
        }
        // A value attached to an option that takes none is refused like an unknown name:
        // "--paused=1" is reported as '--paused'.
        if (row == nullptr || (equals != std::string::npos && row->value.empty())) {
            options.mistake = "Unknown option '" + word.substr(0, equals) + "'.";
            break;
        }
        std::string value;
        if (!row->value.empty()) {
            if (equals != std::string::npos) {
                value = word.substr(equals + 1);
            } else if (i + 1 < arguments.size()) {
                // Takes the next word whatever it looks like and steps past it. In "--scale
                // --help" the second word is the scale's value, so the result is a mistake and not
                // the help.
                value = arguments[++i];
            } else {
                options.mistake = "Missing value after '" + word + "'.";
                break;
            }
        }
        // A break in here leaves only the switch; after a mistake it is Ends() in the loop's
        // condition that stops the reading.
        switch (row->option) {
            case Option::Help: options.help = true; break;
            case Option::Version: options.version = true; break;
            case Option::Scale:
                if (value == "fit") {
                    options.fit = true;
                } else if (const std::optional<int> scale = ParseScale(value)) {
                    options.scale = *scale;
                    // Lets the later option win: "--scale fit --scale 3" gives 3. The other way
                    // round `scale` keeps its 3 beside `fit`, so `fit` has to be looked at first.
                    options.fit = false;
                } else {
                    options.mistake = "--scale takes ";
                    for (int n = kMinScale; n <= kMaxScale; ++n) options.mistake += std::to_string(n) + ", ";
                    // Cuts the comma and space after the last number, leaving "1, 2, 3, 4" for "
                    // or fit" to follow.
                    options.mistake.resize(options.mistake.size() - 2);
                    options.mistake += " or fit, not '" + value + "'";
                }
                break;
            case Option::Lang:
                if (FindCatalogue(value) == nullptr) {
                    options.mistake = "--lang: unknown language '" + value + "' (" + LanguageCodes() + ")";
                } else {
                    options.language = value;
                }
                break;
            case Option::Switch: options.switches.Set(row->turnsOn->which, true); break;
            case Option::Effect:
                // An unknown value leaves the option unset as well as giving a mistake. Index 0 is
                // a real choice, so test whether there is a value, not whether it is zero.
                options.effect = IndexOf(kEffects, value);
                if (!options.effect) options.mistake = "--effect takes " + Choices(kEffects) + ", not '" + value + "'";
                break;
            case Option::Level:
                options.level = IndexOf(kLevels, value);
                if (!options.level) options.mistake = "--level takes " + Choices(kLevels) + ", not '" + value + "'";
                break;
            case Option::Paused: options.paused = true; break;
            case Option::Speed:
                if (const std::optional<int> at = IndexOf(kSpeeds, value)) {
                    options.slowdown = 1 << *at;
                } else {
                    options.mistake = "--speed takes " + Choices(kSpeeds) + ", not '" + value + "'";
                }
                break;
        }
    }
    return options;
}

// An option not given adds no command, so with the defaults the list is empty. The effect comes
// before the level because the level is meant for that effect's slider.
std::vector<Command> LessonCommands(const StartOptions& options) {
    std::vector<Command> commands;
    if (options.effect) commands.push_back({Action::ChooseEffect, *options.effect});
    if (options.level) commands.push_back({Action::SetLevel, *options.level});
    // One Slower for each doubling: a slowdown of 4 gives two, 1 gives none.
    for (int slowdown = 1; slowdown < options.slowdown; slowdown *= 2) commands.push_back({Action::Slower, 0});
    // A toggle, so it pauses only if the animation is not already paused when the commands are
    // performed.
    if (options.paused) commands.push_back({Action::TogglePause, 0});
    return commands;
}

std::string ProgramName(std::string_view path, Platform platform) {
    if (path.empty()) return "tarnivel";
    // Windows accepts both slashes in a path; elsewhere a backslash is an ordinary character of
    // the name.
    const std::size_t slash = path.find_last_of(platform == Platform::Windows ? "\\/" : "/");
    std::string name(slash == std::string_view::npos ? path : path.substr(slash + 1));
    // Cuts from the last dot, so "tarnivel.exe" gives "tarnivel". Without a dot find_last_of gives
    // npos and the whole name stays.
    if (platform == Platform::Windows) name = name.substr(0, name.find_last_of('.'));
    return name;
}

std::string HelpText(std::string_view program) {
    std::string text = "Usage: " + std::string(program) + " [options]\n" + std::string(kAbout) + "\nOptions:\n";
    // The widest spelling must be known before any line is written, hence two passes. The 4 added
    // to it is the two spaces before each option and at least two after it.
    std::size_t widest = 0;
    for (const OptionRow& row : kOptions) widest = std::max(widest, Spelled(row).size());
    for (const OptionRow& row : kOptions) {
        text += Wrapped("  " + Spelled(row), Description(row), widest + 4);
    }
    return text;
}

std::string MistakeText(std::string_view program, std::string_view mistake) {
    const std::string name(program);
    return name + ": " + std::string(mistake) + "\nTry '" + name + " --help'.\n";
}

}  // namespace tarnivel
