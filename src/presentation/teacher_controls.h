// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The teacher's controls as every front end offers them: pause and resume, one step, and
// slow motion (normal, 1/2, 1/4). Their actions and keys are in actions.h; here is what
// they do to the front end's timer service, what the front end shows of the teacher's
// time (title, a mark beside the form, words for screen readers), and every caption of
// the window's menu and the page's toolbar (presentation/menu.h), in one table through
// Words().
//
// All of it is state of the front end's timer service (scene/paced_timers.h), never of
// the model: the model's timers, their intervals and the driver's state stay as they are.
#pragma once

#include <string>
#include <string_view>

#include "presentation/actions.h"
#include "scene/paced_timers.h"

namespace tarnivel {

bool IsTeacherAction(Action action);

// Carries out one of the teacher's actions on the timer service. A step returns the
// timer whose one tick the front end delivers next, through its dispatcher, as any other
// tick; every other action (and a step with no timer running) returns nullptr.
Timer* Teach(Action action, PacedTimerService& timers);

// "+" at full speed or "-" at the slowest: nowhere to go, which the front end says.
enum class SpeedLimit { None, Fastest, Slowest };

// What the user sees of the teacher's time.
struct Pace {
    bool paused = false;
    int slowdown = 1;   // 1, 2 or 4
    SpeedLimit limit = SpeedLimit::None;  // set only by PaceAfter, shown until the next action

    bool operator==(const Pace&) const = default;
};
Pace PaceOf(const PacedTimerService& timers);

// The pace to show after one of the teacher's actions, `before` being the pace before
// it: the service's, with `limit` set when "+" or "-" found the speed at its end.
Pace PaceAfter(Action action, Pace before, const PacedTimerService& timers);

// Every word of the teacher's controls.
enum class TeacherText {
    Pause,          // menu and toolbar: hold the animation
    Resume,         // menu: run it on
    Step,
    Slower,
    Faster,
    Speed,          // the toolbar's speed choice
    Speed1,
    Speed2,
    Speed4,
    FullScreen,
    CopyPicture,
    Quit,
    Language,       // the language choice
    Toolbar,        // the toolbar's accessible name
    Paused,         // the state, in the title and the mark
    Slowed2,
    Slowed4,
    AnnouncePaused,
    AnnounceRunning,
    AnnounceStep,
    AnnounceSpeed1,
    AnnounceSpeed2,
    AnnounceSpeed4,
    Fastest,        // "+" or "-" at the end of the speeds: in the title and the mark
    Slowest,
    AnnounceFastest,
    AnnounceSlowest,
    SavePicture,       // the window's menu: the picture as a file, asks where
    SaveAnimation,     // the window's menu: the loop as a file, asks where
    DownloadPicture,   // the page's toolbar: the picture downloaded
    AnimationAtRest,   // why the animation cannot be saved at rest
    Photovoltaic,   // menu: the effect buttons' own captions
    Electroluminescence,
    Labels,         // menu: the labels on the diagram, on or off
    Explanation,    // menu: the explanation under the form, on or off
    SavingAnimation,   // the progress of a loop being saved
    ShareLink,      // the page's toolbar: the address of the state on show
    About,          // menu and toolbar: the box about the program
};
std::string_view Text(TeacherText text);

// The caption of a speed: "Rychlost 1x", "Rychlost 1/2x", "Rychlost 1/4x".
std::string_view SpeedCaption(int slowdown);

// The state in a few words, empty at normal speed and running: "pozastaveno",
// "zpomaleno 2x", "pozastaveno, zpomaleno 4x", "zpomaleno 4x, nejnižší rychlost". The
// mark beside the form in full screen.
std::string PaceWords(Pace pace);

// The window's title: the form's caption, then the state after a dash
// ("Tarnivel – pozastaveno"); the caption alone at normal speed and running.
std::string PaceTitle(std::string_view caption, Pace pace);

// What a screen reader is told when the state changes from `before` to `after`
// ("Animace pozastavena.", "Poloviční rychlost."), of a step when `stepped`, and of a
// speed that could go no further ("Už je nejvyšší rychlost."). Empty when nothing worth
// telling happened.
std::string PaceAnnouncement(Pace before, Pace after, bool stepped);

}  // namespace tarnivel
