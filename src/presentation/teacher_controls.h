// The teacher's controls as every front end offers them: pause and resume, one step, and
// slow motion (normal, 1/2, 1/4). Here are the actions, the key of each (matched by the
// character it types, so that every layout works), what the front end shows of the
// teacher's time (title, a mark beside the form, words for screen readers), and every
// caption of the menu and the page's toolbar, in one table.
//
// All of it is state of the front end's timer service (scene/paced_timers.h), never of
// the model: the model's timers, their intervals and the driver's state stay as they are.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "scene/paced_timers.h"

namespace tarnivel {

enum class TeacherAction {
    TogglePause,   // P
    Step,          // . (full stop)
    Slower,        // -
    Faster,        // +
};

// The action of a typed character, main row or numeric pad alike: 'p' or 'P', '.', '-',
// '+'. A front end passes the character the key types; on a layout without Latin
// letters it passes the Latin letter of the key, so that P works on every layout.
// Keys with Ctrl, Alt or the logo key held are not these actions.
std::optional<TeacherAction> TeacherActionOf(char32_t typed);

// The characters of the actions above, one each, lower case: for front ends that
// register their keys ahead (a shortcut per character, on the main row and the pad).
inline constexpr char32_t kTeacherKeys[] = {U'p', U'.', U'-', U'+'};

// Carries the action out on the timer service. A step returns the timer whose one tick
// the front end delivers next, through its dispatcher, as any other tick; every other
// action (and a step with no timer running) returns nullptr.
Timer* Perform(TeacherAction action, PacedTimerService& timers);

// What the user sees of the teacher's time.
struct Pace {
    bool paused = false;
    int slowdown = 1;   // 1, 2 or 4

    bool operator==(const Pace&) const = default;
};
Pace PaceOf(const PacedTimerService& timers);

// Every word of the teacher's controls; one table, so that a catalogue can take it over.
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
    AnimationPaused,     // the scene's description: how a running animation goes
    AnimationSlowed2,
    AnimationSlowed4,
};
std::string_view Text(TeacherText text);

// The caption of a speed: "Rychlost 1x", "Rychlost 1/2x", "Rychlost 1/4x".
std::string_view SpeedCaption(int slowdown);

// The state in a few words, empty at normal speed and running: "pozastaveno",
// "zpomaleno 2x", "pozastaveno, zpomaleno 4x". The mark beside the form in full screen.
std::string PaceWords(Pace pace);

// How the scene's description says a running animation goes under the teacher's time
// ("pozastavena", "běží dvakrát pomaleji"); empty at normal speed, where the
// description's own words stand.
std::string_view RunningAnimationWords(Pace pace);

// The window's title: the form's caption, then the state after a dash
// ("Tarnivel – pozastaveno"); the caption alone at normal speed and running.
std::string PaceTitle(std::string_view caption, Pace pace);

// What a screen reader is told when the state changes from `before` to `after`
// ("Pozastaveno.", "Animace běží.", "Zpomaleno 2x."); a step is told by `stepped`.
// Empty when nothing worth telling changed.
std::string PaceAnnouncement(Pace before, Pace after, bool stepped);

}  // namespace tarnivel
