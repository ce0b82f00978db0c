// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The session: one window's model and everything the user does to it, the same in every
// edition. It owns the model (TForm1) on the front end's paced timers, the dispatcher,
// the teacher's pace (pause, step, speed and the limit "+" or "-" ran into) and the
// switches on show. A front end forwards its input here (Perform, Tick, SetSlowdown,
// SetLanguage) and implements SessionPlatform for what only a platform can do.
//
// What one command does, in order:
//   an effect or a level    the handler call through the dispatcher, then ShowChanges;
//                           a chosen effect gives the slider on show the focus
//   pause, step, speed      the timer service; a step's tick through the dispatcher as
//                           any tick; then the title, the pace and the announcement
//   a switch                on or off, shown, remembered for the next start
//   the rest                the platform's: full screen, copy, save, share, quit, about
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "model/dispatcher.h"
#include "model/form.h"
#include "presentation/actions.h"
#include "presentation/catalogue.h"
#include "presentation/switches.h"
#include "presentation/teacher_controls.h"
#include "scene/paced_timers.h"

namespace tarnivel {

class SessionPlatform {
public:
    virtual ~SessionPlatform() = default;

    // The model changed: mirror the controls, repaint what went stale, describe the scene.
    virtual void ShowChanges() = 0;
    // An effect was chosen (its button, its key, the menu): the slider on show takes the focus.
    virtual void FocusShownSlider() {}
    virtual void SetTitle(std::string_view title) = 0;
    // The pace on show changed: the menu's captions and checks, the mark in full screen.
    virtual void ShowPace(Pace pace) { static_cast<void>(pace); }
    // A switch changed: draw or take away what it shows, and size the window to it.
    virtual void ShowSwitches(const Switches& on) = 0;
    // The words on show changed language: captions, menus, names for screen readers.
    virtual void ShowLanguage() {}
    // Tells a screen reader.
    virtual void Announce(std::string_view words) = 0;

    virtual bool FullScreen() const = 0;
    virtual void SetFullScreen(bool on) = 0;
    virtual void CopyPicture() = 0;
    virtual void SavePicture() = 0;
    virtual void SaveAnimation() = 0;
    virtual void ShareLink() {}
    virtual void Quit() = 0;
    virtual void ShowAbout() = 0;
    // A toolkit error raised inside a handler, in the language on show; shown once the
    // event that carried the handler is done with.
    virtual void ShowError(std::string_view message) = 0;
    // Kept for the next start.
    virtual void Remember(const SwitchRow& row, bool on) = 0;
    virtual void RememberLanguage(std::string_view code) { static_cast<void>(code); }
};

class FormSession {
public:
    // Builds the model from the stored layout on `timers` and runs FormCreate; nothing is
    // asked of the platform yet.
    FormSession(PacedTimerService& timers, SessionPlatform& platform);
    FormSession(const FormSession&) = delete;
    FormSession& operator=(const FormSession&) = delete;

    TForm1& Form() { return form_; }
    const TForm1& Form() const { return form_; }
    PacedTimerService& Timers() { return timers_; }

    // Carries out what the user asked for.
    void Perform(Command command);
    // A period of `timer` came due.
    void Tick(Timer& timer);
    // Runs one event through the dispatcher and shows what it changed.
    void Dispatch(const std::function<void()>& event);
    // The speed choice: 1, 2 or 4; any other changes nothing (false).
    bool SetSlowdown(int factor);
    // Every text in `language` from now on; `remember` keeps the choice for the next start.
    void SetLanguage(const Catalogue& language, bool remember);

    bool On(Switch which) const { return switches_.On(which); }
    const Switches& SwitchesOn() const { return switches_; }
    // Turns a switch on or off (the start's remembered or asked-for state: `remember`
    // false) and shows it.
    void SetSwitch(Switch which, bool on, bool remember);

    // The teacher's time as shown, with the limit the last "+" or "-" ran into.
    Pace ShownPace() const;
    // The window's title: "Tarnivel – pozastaveno".
    std::string Title() const;
    // The mark where the title cannot be seen (full screen): "pozastaveno"; empty when
    // the animation runs at full speed.
    std::string MarkWords() const { return PaceWords(ShownPace()); }
    // The last words told to a screen reader.
    const std::string& Announced() const { return announced_; }

private:
    void Teach(Action action);
    void ShowPace(Pace before, bool stepped);

    PacedTimerService& timers_;
    SessionPlatform& platform_;
    TForm1 form_;
    Dispatcher dispatcher_;
    Switches switches_;
    SpeedLimit limit_ = SpeedLimit::None;
    std::string announced_;
};

}  // namespace tarnivel
