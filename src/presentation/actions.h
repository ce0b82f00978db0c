// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a user can do, the same on every platform, and which key means what. A front end
// turns its clicks, slider moves and keys into a Command, runs the model's part of it
// (ModelEvent) through its dispatcher, and carries out the rest itself (full screen, the
// clipboard, quitting).
//
// The keys, one table per platform (KeyBindings):
//   desktop and Windows   Alt+F, Alt+E    choose the photovoltaic effect, electroluminescence
//                         Ctrl+C          copy the picture
//                         Ctrl+S          save the picture (PNG)
//                         Ctrl+Shift+S    save the animation's loop (GIF, MP4, WebM)
//                         Ctrl+Q          quit
//                         F11             full screen on and off; Escape leaves it
//   web                   F               full screen on and off
//   all                   P               pause and resume (the teacher's controls,
//                         . (full stop)   one step               presentation/teacher_controls.h)
//                         -  +            slower, faster (main row and numeric pad)
// These four go by the character the key types, so that every layout has them ("+" is
// unshifted on the Czech layout, shifted on the US one: Shift is not asked for); on a
// layout without Latin letters the front end takes the key where P is for P.
// On the slider that has the focus each platform keeps its own slider's convention:
//   desktop and Windows   Right, Down, Page Down one step up; Left, Up, Page Up one
//                         down (the Windows scroll bar the slider stands for)
//   web                   Right, Up, Page Up one step up; Left, Down, Page Down one down
//                         (the web's range input)
//   all                   Home to 0, End to 2
// Where the platform's own control already does what a key means (a Qt scroll bar's
// steps, a button's Enter and Space on the page), the front end lets it, with the step
// this table gives.
#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "model/form.h"

namespace tarnivel {

enum class Action {
    None,
    ChooseEffect,       // value: the Effect (0 photovoltaic, 1 electroluminescence)
    SetLevel,           // value: the position for the slider on show, 0 to 2
    StepLevel,          // value: +1 or -1 on the slider on show
    ToggleFullScreen,
    LeaveFullScreen,
    CopyPicture,
    Quit,
    // The teacher's controls: the front end's timer service, never the model.
    TogglePause,
    StepOnce,           // pauses, then one tick of the running timer
    Slower,             // normal, 1/2, 1/4 of the speed
    Faster,
    // The language comes here.
    SavePicture,        // the front end's: the picture on show as a file
    SaveAnimation,      // the running animation's loop as a file; not at rest
    // What is shown over and under the form: the labels on the diagram, the explanation.
    ToggleLabels,
    ToggleExplanation,
    ShareLink,          // the page's: the address of the state on show, to hand out
    About,              // the box that says what the program is, its version and licence
};
inline constexpr int kActionCount = static_cast<int>(Action::About) + 1;

struct Command {
    Action action = Action::None;
    int value = 0;
    friend bool operator==(const Command&, const Command&) = default;
};

// A short name for each action ("choose-effect", "toggle-full-screen"), for front ends
// that cannot share the enum (the page's script).
std::string_view ActionName(Action action);

enum class Platform { Desktop, Web, Windows };

// The keys that mean something somewhere. Letters are Latin letters, whatever the
// keyboard layout.
enum class Key { None, Left, Right, Up, Down, PageUp, PageDown, Home, End, Escape, F11, C, E, F, Q, P, Period, Minus, Plus, S, L, V };

enum Modifier : unsigned { kNoModifier = 0, kShift = 1, kCtrl = 2, kAlt = 4, kMeta = 8 };
// A binding with these modifiers takes the key with any modifiers held.
inline constexpr unsigned kAnyModifiers = ~0u;

// Where a key is pressed: anywhere in the window, or on the slider that has the focus
// (where the window's keys work too).
enum class KeyScope { Window, Slider };

// The key of the table a typed character is (a Latin letter of the table in either case,
// '.', '-', '+'), Key::None for any other: for front ends whose keys come as characters.
Key KeyOfCharacter(char32_t typed);

// Keys that go by the character they type rather than by a key code (see the table
// above): the teacher's P, '.', '-', '+'.
bool GoesByCharacter(Key key);

struct KeyBinding {
    KeyScope scope;
    Key key;
    unsigned modifiers;
    Command command;
};

std::span<const KeyBinding> KeyBindings(Platform platform);

// The command of a key pressed in `scope`; Action::None when it has none there. Shift
// is ignored unless a binding asks for it.
Command CommandForKey(Platform platform, KeyScope scope, Key key, unsigned modifiers);

// What a command does to the model: a handler call for the front end's dispatcher, or
// an empty function when it does nothing there (a command of the front end's own, a
// control not on show, a level already at its end).
std::function<void()> ModelEvent(TForm1& form, Command command);

}  // namespace tarnivel
