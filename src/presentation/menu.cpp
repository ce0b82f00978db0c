// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/menu.h"

#include <array>

#include "presentation/controls.h"
#include "presentation/switches.h"
#include "presentation/texts.h"

namespace tarnivel {
namespace {

// Both caption slots get the same text, so MenuCaption answers alike whether the animation is
// paused or running.
constexpr MenuEntry Entry(Action action, TeacherText caption) { return {MenuItem::Command, {action, 0}, caption, caption}; }
// One command serves both states; just the caption follows the pause. Pause in the window menu
// reads as Resume while paused.
constexpr MenuEntry Toggle(Action action, TeacherText caption, TeacherText whilePaused) {
    return {MenuItem::Command, {action, 0}, caption, whilePaused};
}
// An effect, as its button chooses it (the slider then has the focus).
constexpr MenuEntry Choice(Effect effect, TeacherText caption) {
    return {MenuItem::Command, {Action::ChooseEffect, static_cast<int>(effect)}, caption, caption};
}
// Where the switches' rows go, in their order.
constexpr MenuEntry kSwitches{MenuItem::Command, {Action::None, 0}};
// MenuEntry's defaults already make a separator. Its two captions still hold their default, Pause,
// so look at `item` before showing a caption.
constexpr MenuEntry kSeparator{};
constexpr MenuEntry kSpeeds{MenuItem::Speeds, {}, TeacherText::Speed, TeacherText::Speed};
constexpr MenuEntry kLanguages{MenuItem::Languages, {}, TeacherText::Language, TeacherText::Language};

// The window's context menu, the desktop's and Windows's.
constexpr MenuEntry kWindowMenuRows[] = {
    Toggle(Action::TogglePause, TeacherText::Pause, TeacherText::Resume),
    Entry(Action::StepOnce, TeacherText::Step),
    kSeparator,
    Choice(Effect::Photovoltaic, TeacherText::Photovoltaic),
    Choice(Effect::Electroluminescence, TeacherText::Electroluminescence),
    kSeparator,
    Entry(Action::Slower, TeacherText::Slower),
    Entry(Action::Faster, TeacherText::Faster),
    kSpeeds,
    kSeparator,
    kSwitches,
    kSeparator,
    Entry(Action::ToggleFullScreen, TeacherText::FullScreen),
    Entry(Action::CopyPicture, TeacherText::CopyPicture),
    Entry(Action::SavePicture, TeacherText::SavePicture),
    Entry(Action::SaveAnimation, TeacherText::SaveAnimation),
    kSeparator,
    kLanguages,
    kSeparator,
    Entry(Action::About, TeacherText::About),
    Entry(Action::Quit, TeacherText::Quit),
};

// The page's toolbar: the pause button shows its state by being pressed, so its caption
// stays; slower and faster are the speed choice's keys.
constexpr MenuEntry kToolbarRows[] = {
    Entry(Action::TogglePause, TeacherText::Pause),
    Entry(Action::StepOnce, TeacherText::Step),
    kSpeeds,
    kSwitches,
    kLanguages,
    Entry(Action::ToggleFullScreen, TeacherText::FullScreen),
    Entry(Action::SavePicture, TeacherText::DownloadPicture),
    Entry(Action::ShareLink, TeacherText::ShareLink),
    Entry(Action::About, TeacherText::About),
};

// Builds the finished menu at compile time, putting one row per switch where kSwitches stands. The
// size takes off one row for the marker, so a table passed in must hold it exactly once. With two
// switches, for example, the window menu's 21 rows become 22.
template <std::size_t N>
constexpr std::array<MenuEntry, N - 1 + kSwitchCount> WithSwitches(const MenuEntry (&rows)[N]) {
    std::array<MenuEntry, N - 1 + kSwitchCount> all{};
    std::size_t k = 0;
    for (const MenuEntry& row : rows) {
        // The marker is told apart by comparing whole entries, so no real row may equal it: a
        // Command row with Action::None and default captions would be replaced by the switches.
        if (row != kSwitches) {
            all[k++] = row;
            continue;
        }
        // The last field makes these rows checkable, which Entry, Toggle and Choice leave false. A
        // switch added to kSwitchRows shows up in both menus without a change here.
        for (const SwitchRow& on : kSwitchRows) {
            all[k++] = {MenuItem::Command, {on.toggle, 0}, on.caption, on.caption, true};
        }
    }
    return all;
}
constexpr auto kWindowMenu = WithSwitches(kWindowMenuRows);
constexpr auto kToolbar = WithSwitches(kToolbarRows);

// Key names are not translated. A new Key needs a case here, or its hint would end after the
// modifiers, as in "Ctrl+".
std::string_view KeyName(Key key) {
    switch (key) {
        case Key::None: return {};
        case Key::Left: return "Left";
        case Key::Right: return "Right";
        case Key::Up: return "Up";
        case Key::Down: return "Down";
        case Key::PageUp: return "PgUp";
        case Key::PageDown: return "PgDown";
        case Key::Home: return "Home";
        case Key::End: return "End";
        case Key::Escape: return "Esc";
        case Key::F11: return "F11";
        case Key::C: return "C";
        case Key::E: return "E";
        case Key::F: return "F";
        case Key::Q: return "Q";
        case Key::P: return "P";
        case Key::Period: return ".";
        case Key::Minus: return "-";
        case Key::Plus: return "+";
        case Key::S: return "S";
        case Key::L: return "L";
        case Key::V: return "V";
    }
    return {};
}

}  // namespace

// The spans point into constants that live as long as the program, so callers may keep them.
std::span<const MenuEntry> TeacherMenu(Platform platform) {
    switch (platform) {
        case Platform::Desktop:
        case Platform::Windows: return kWindowMenu;
        case Platform::Web: return kToolbar;
    }
    return {};
}

std::string_view MenuCaption(const MenuEntry& entry, Pace pace) {
    return Text(pace.paused ? entry.whilePaused : entry.caption);
}

// Follows the order of the key table: when two window keys run the same command, the earlier
// binding gives the hint. Keys of a narrower scope are passed over, since they would not work
// everywhere in the window.
std::string KeyHint(Platform platform, Command command) {
    for (const KeyBinding& binding : KeyBindings(platform)) {
        if (binding.scope != KeyScope::Window || binding.command != command) continue;
        std::string hint;
        // A binding that takes any modifiers is written as the bare key. kAnyModifiers must be
        // ruled out before the bits are tested, as it is a marker and not a set of keys to hold.
        if (binding.modifiers != kAnyModifiers) {
            if (binding.modifiers & kCtrl) hint += "Ctrl+";
            if (binding.modifiers & kAlt) hint += "Alt+";
            if (binding.modifiers & kShift) hint += "Shift+";
            if (binding.modifiers & kMeta) hint += "Meta+";
        }
        return hint += KeyName(binding.key);
    }
    return {};
}

std::string MenuLine(Platform platform, const MenuEntry& entry, Pace pace) {
    std::string line(MenuCaption(entry, pace));
    // Rows other than commands carry a default `command`, so they are never looked up in the key
    // table.
    const std::string hint = entry.item == MenuItem::Command ? KeyHint(platform, entry.command) : std::string();
    // Leaves before the platform's punctuation is added, so a row without a key gets no trailing
    // tab or empty brackets.
    if (hint.empty()) return line;
    switch (platform) {
        case Platform::Desktop: break;
        case Platform::Windows: line += '\t' + hint; break;
        case Platform::Web: line += " (" + hint + ")"; break;
    }
    return line;
}

// Other actions, such as StepOnce or Slower, give false, so a held key may go on repeating them.
bool IgnoresRepeat(Action action) {
    return action == Action::TogglePause || action == Action::SavePicture || action == Action::SaveAnimation;
}

// The effect and slider position keep pictures of different states apart: the photovoltaic effect
// at 2 with "png" gives "tarnivel-photovoltaic-2.png". Pass `extension` without its dot; the name
// stays the same in every language.
std::string SuggestedFileName(const TForm1& form, std::string_view extension) {
    const bool photovoltaic = EffectOnShow(form) == Effect::Photovoltaic;
    return std::string("tarnivel-") + (photovoltaic ? "photovoltaic-" : "electroluminescence-") +
           std::to_string(ShownSlider(form).Position()) + "." + std::string(extension);
}

std::string SaveFailed(std::string_view why) {
    return Sentence(Tr("Soubor se nepodařilo uložit: {1}"), {why});
}

// Only saving the animation can be refused, and only while the form has no running timer. An empty
// answer means the command is available.
std::string_view UnavailableReason(const TForm1& form, Command command) {
    if (command.action == Action::SaveAnimation && form.RunningTimer() == nullptr) {
        return Text(TeacherText::AnimationAtRest);
    }
    return {};
}

}  // namespace tarnivel
