// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/actions.h"

#include <algorithm>
#include <array>

#include "presentation/controls.h"
#include "presentation/switches.h"

namespace tarnivel {
namespace {

// Two key tables, joined with the switches' keys at compile time, turn a pressed key into a
// Command, and ModelEvent turns a Command into a call for the dispatcher to run later.
// CommandForKey takes the first binding that fits, so the order within a table decides between
// bindings that would take the same key. ModelEvent only inspects the form; the click or slider
// move happens when the returned function is called. An empty function means there is nothing for
// the model to do.
constexpr std::string_view kActionNames[kActionCount] = {
    "none", "choose-effect", "set-level", "step-level", "toggle-full-screen", "leave-full-screen",
    "copy-picture", "quit", "toggle-pause", "step", "slower", "faster", "save-picture", "save-animation",
    "toggle-labels", "toggle-explanation", "share-link", "about",
};

constexpr Command Choose(Effect effect) { return {Action::ChooseEffect, static_cast<int>(effect)}; }
constexpr Command Step(int by) { return {Action::StepLevel, by}; }
constexpr Command Set(int position) { return {Action::SetLevel, position}; }
constexpr Command Do(Action action) { return {action, 0}; }

using enum KeyScope;

// The desktop's slider is the Windows scroll bar: Down and Page Down go right (up).
constexpr KeyBinding kDesktopOwn[] = {
    {Window, Key::F, kAlt, Choose(Effect::Photovoltaic)},
    {Window, Key::E, kAlt, Choose(Effect::Electroluminescence)},
    {Window, Key::C, kCtrl, Do(Action::CopyPicture)},
    // Before Ctrl+S, which would take a held Shift too.
    {Window, Key::S, kCtrl | kShift, Do(Action::SaveAnimation)},
    {Window, Key::S, kCtrl, Do(Action::SavePicture)},
    {Window, Key::Q, kCtrl, Do(Action::Quit)},
    {Window, Key::F11, kNoModifier, Do(Action::ToggleFullScreen)},
    {Window, Key::Escape, kNoModifier, Do(Action::LeaveFullScreen)},
    {Window, Key::P, kNoModifier, Do(Action::TogglePause)},
    {Window, Key::Period, kNoModifier, Do(Action::StepOnce)},
    {Window, Key::Minus, kNoModifier, Do(Action::Slower)},
    {Window, Key::Plus, kNoModifier, Do(Action::Faster)},
    {Slider, Key::Right, kAnyModifiers, Step(+1)},
    {Slider, Key::Down, kAnyModifiers, Step(+1)},
    {Slider, Key::PageDown, kAnyModifiers, Step(+1)},
    {Slider, Key::Left, kAnyModifiers, Step(-1)},
    {Slider, Key::Up, kAnyModifiers, Step(-1)},
    {Slider, Key::PageUp, kAnyModifiers, Step(-1)},
    {Slider, Key::Home, kAnyModifiers, Set(ScrollBar::Min)},
    {Slider, Key::End, kAnyModifiers, Set(ScrollBar::Max)},
};

// The web's range input: Up and Page Up go up. Alt+F and Alt+E belong to the browser.
constexpr KeyBinding kWebOwn[] = {
    {Window, Key::F, kNoModifier, Do(Action::ToggleFullScreen)},
    {Window, Key::P, kNoModifier, Do(Action::TogglePause)},
    {Window, Key::Period, kNoModifier, Do(Action::StepOnce)},
    {Window, Key::Minus, kNoModifier, Do(Action::Slower)},
    {Window, Key::Plus, kNoModifier, Do(Action::Faster)},
    {Slider, Key::Right, kNoModifier, Step(+1)},
    {Slider, Key::Up, kNoModifier, Step(+1)},
    {Slider, Key::PageUp, kNoModifier, Step(+1)},
    {Slider, Key::Left, kNoModifier, Step(-1)},
    {Slider, Key::Down, kNoModifier, Step(-1)},
    {Slider, Key::PageDown, kNoModifier, Step(-1)},
    {Slider, Key::Home, kNoModifier, Set(ScrollBar::Min)},
    {Slider, Key::End, kNoModifier, Set(ScrollBar::Max)},
};

// A platform's own keys and the switches' keys, the same everywhere.
template <std::size_t N>
constexpr std::array<KeyBinding, N + kSwitchCount> WithSwitches(const KeyBinding (&own)[N]) {
    // The platform's own bindings go in first, so if a switch ever shared a key with one of them,
    // the own binding would be found. The array is sized from both tables, so a new row in either
    // needs no change here.
    std::array<KeyBinding, N + kSwitchCount> all{};
    std::size_t k = 0;
    for (const KeyBinding& binding : own) all[k++] = binding;
    for (const SwitchRow& row : kSwitchRows) all[k++] = {Window, row.key, kNoModifier, Do(row.toggle)};
    return all;
}
constexpr auto kDesktop = WithSwitches(kDesktopOwn);
constexpr auto kWeb = WithSwitches(kWebOwn);

// Shift is dropped from the held keys unless the binding asks for it: wanted kCtrl (2) with
// Ctrl+Shift held (3) compares 2 with 2 and matches, while wanted Ctrl+Shift (3) with only Ctrl
// held (2) does not. Ctrl, Alt and Meta have to agree exactly. kAnyModifiers must be answered
// first, as its set bits would otherwise be compared with the keys really held.
bool ModifiersMatch(unsigned wanted, unsigned held) {
    if (wanted == kAnyModifiers) return true;
    if ((wanted & kShift) == 0) held &= ~kShift;
    return wanted == held;
}

}  // namespace

// The names are indexed by the enum's value, so they must stay in the order of Action. A value
// cast from outside the enum gets an empty name instead of reading past the table.
std::string_view ActionName(Action action) {
    const int i = static_cast<int>(action);
    return i >= 0 && i < kActionCount ? kActionNames[i] : std::string_view();
}

Key KeyOfCharacter(char32_t typed) {
    switch (typed) {
        case U'c': case U'C': return Key::C;
        case U'e': case U'E': return Key::E;
        case U'f': case U'F': return Key::F;
        case U'q': case U'Q': return Key::Q;
        case U'p': case U'P': return Key::P;
        case U'.': return Key::Period;
        case U'-': return Key::Minus;
        case U'+': return Key::Plus;
        case U's': case U'S': return Key::S;
        case U'l': case U'L': return Key::L;
        case U'v': case U'V': return Key::V;
        default: return Key::None;
    }
}

// The switches' keys are read from their rows, so a new switch goes by its character without an
// edit here.
bool GoesByCharacter(Key key) {
    if (key == Key::P || key == Key::Period || key == Key::Minus || key == Key::Plus) return true;
    for (const SwitchRow& row : kSwitchRows) {
        if (row.key == key) return true;
    }
    return false;
}

std::span<const KeyBinding> KeyBindings(Platform platform) {
    switch (platform) {
        case Platform::Desktop:
        case Platform::Windows: return kDesktop;
        case Platform::Web: return kWeb;
    }
    return {};
}

// The slider's own bindings win over the window's. With the slider focused, P has no slider
// binding and falls back to TogglePause, whereas Home is answered by the slider's SetLevel and the
// window is not asked.
Command CommandForKey(Platform platform, KeyScope scope, Key key, unsigned modifiers) {
    const auto find = [&](KeyScope where) -> Command {
        for (const KeyBinding& binding : KeyBindings(platform)) {
            if (binding.scope == where && binding.key == key && ModifiersMatch(binding.modifiers, modifiers)) {
                return binding.command;
            }
        }
        return {};
    };
    const Command own = find(scope);
    return own.action == Action::None && scope != KeyScope::Window ? find(KeyScope::Window) : own;
}

// The returned function holds references to the form and its controls, so the form must outlive
// it. Checks and the target position are settled now, not when it runs: two steps up requested at
// position 0 before either has run both move to 1.
std::function<void()> ModelEvent(TForm1& form, Command command) {
    switch (command.action) {
        case Action::ChooseEffect: {
            // The value is checked before the cast because EffectButton gives the
            // electroluminescence button for anything that is not Photovoltaic.
            if (command.value != static_cast<int>(Effect::Photovoltaic) &&
                command.value != static_cast<int>(Effect::Electroluminescence)) {
                return {};
            }
            Panel& button = EffectButton(form, static_cast<Effect>(command.value));
            if (!button.Showing()) return {};
            return [&button] { button.Click(); };
        }
        case Action::SetLevel:
        case Action::StepLevel: {
            ScrollBar& slider = ShownSlider(form);
            if (!slider.Showing()) return {};
            const int target = command.action == Action::SetLevel ? command.value : slider.Position() + command.value;
            // A position set outright must be in range and is refused otherwise, while a step is
            // clamped: from position 2, a step of +1 aims at 3, is clamped to 2, equals the
            // present position and so yields no event.
            if (command.action == Action::SetLevel && (target < ScrollBar::Min || target > ScrollBar::Max)) return {};
            const int position = std::clamp(target, ScrollBar::Min, ScrollBar::Max);
            if (position == slider.Position()) return {};
            return [&form, &slider, position] { form.MoveLevel(slider, position); };
        }
        case Action::None:
        case Action::ToggleFullScreen:
        case Action::LeaveFullScreen:
        case Action::CopyPicture:
        case Action::Quit:
        case Action::TogglePause:
        case Action::StepOnce:
        case Action::Slower:
        case Action::Faster:
        case Action::SavePicture:
        case Action::SaveAnimation:
        case Action::ToggleLabels:
        case Action::ToggleExplanation:
        case Action::ShareLink:
        case Action::About: break;
    }
    // Reached by commands the front end carries out itself. The switch names every action and has
    // no default, so a compiler that checks enum switches can point out a new one.
    return {};
}

}  // namespace tarnivel
