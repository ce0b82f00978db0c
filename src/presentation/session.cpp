// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/session.h"

#include "presentation/fit.h"
#include "presentation/texts.h"

namespace tarnivel {

// Turns user commands and due ticks into model events, pace changes, switch changes or platform
// calls. Model events go through Dispatch, which runs them in the dispatcher and then has the
// platform show the changes. Pace changes compare the timers' state before and after, and keep in
// limit_ the end of the speeds that was hit, so that title and mark can show it. The constructor
// calls FormCreate directly, without the dispatcher or ShowChanges.
FormSession::FormSession(PacedTimerService& timers, SessionPlatform& platform)
    : timers_(timers),
      platform_(platform),
      form_(timers),
      dispatcher_([this](const std::string& message) { platform_.ShowError(ErrorText(message)); }) {
    form_.FormCreate();
}

void FormSession::Perform(Command command) {
    if (const SwitchRow* row = SwitchToggledBy(command.action)) {
        SetSwitch(row->which, !On(row->which), true);
        return;
    }
    if (IsTeacherAction(command.action)) {
        Teach(command.action);
        return;
    }
    switch (command.action) {
        case Action::None: return;
        case Action::ChooseEffect:
            Dispatch(ModelEvent(form_, command));
            // ShowChanges has run by now, so the platform can focus the slider that the chosen
            // effect put on show.
            platform_.FocusShownSlider();
            return;
        case Action::SetLevel:
        case Action::StepLevel: Dispatch(ModelEvent(form_, command)); return;
        case Action::ToggleFullScreen: platform_.SetFullScreen(!platform_.FullScreen()); return;
        case Action::LeaveFullScreen:
            if (platform_.FullScreen()) platform_.SetFullScreen(false);
            return;
        case Action::CopyPicture: platform_.CopyPicture(); return;
        case Action::Quit: platform_.Quit(); return;
        case Action::SavePicture: platform_.SavePicture(); return;
        case Action::SaveAnimation: platform_.SaveAnimation(); return;
        case Action::ShareLink: platform_.ShareLink(); return;
        case Action::About: platform_.ShowAbout(); return;
        // Taken above.
        case Action::TogglePause:
        case Action::StepOnce:
        case Action::Slower:
        case Action::Faster:
        case Action::ToggleLabels:
        case Action::ToggleExplanation: return;
    }
}

void FormSession::Tick(Timer& timer) {
    Dispatch([&timer] { timer.Tick(); });
}

void FormSession::Dispatch(const std::function<void()>& event) {
    // An empty function is skipped, but the platform is still told to show changes.
    if (event) dispatcher_.Run(event);
    platform_.ShowChanges();
}

// A step's tick goes through the dispatcher as any tick does.
void FormSession::Teach(Action action) {
    // Taken first, because the action changes the timer service in place.
    const Pace before = PaceOf(timers_);
    Timer* stepped = tarnivel::Teach(action, timers_);
    if (stepped != nullptr) Dispatch([stepped] { stepped->Tick(); });
    const Pace after = PaceAfter(action, before, timers_);
    // `before` never carries a limit, so "+" at full speed differs by its limit and is told on
    // every press. With equal paces and no tick, the earlier limit_ and title stay.
    if (stepped == nullptr && after == before) return;
    limit_ = after.limit;
    ShowPace(before, stepped != nullptr);
}

bool FormSession::SetSlowdown(int factor) {
    const Pace before = PaceOf(timers_);
    if (!timers_.SetSlowdown(factor)) return false;
    // Choosing the speed already set still clears a limit left by "+" or "-", which takes its
    // words out of the title.
    if (PaceOf(timers_) != before || limit_ != SpeedLimit::None) {
        limit_ = SpeedLimit::None;
        ShowPace(before, false);
    }
    return true;
}

void FormSession::ShowPace(Pace before, bool stepped) {
    const Pace pace = ShownPace();
    platform_.SetTitle(Title());
    platform_.ShowPace(pace);
    // Clearing only a limit gives no words to tell; announced_ then keeps the previous ones.
    const std::string told = PaceAnnouncement(before, pace, stepped);
    if (told.empty()) return;
    announced_ = told;
    platform_.Announce(announced_);
}

void FormSession::SetLanguage(const Catalogue& language, bool remember) {
    // Must come first: Title() below already takes its words from the new language.
    ShowLanguage(language);
    platform_.ShowLanguage();
    platform_.SetTitle(Title());
    platform_.ShowPace(ShownPace());
    if (remember) platform_.RememberLanguage(language.Code());
}

void FormSession::SetSwitch(Switch which, bool on, bool remember) {
    // Read before Set(), so that ShowSwitches runs only on a real change. Remember is called even
    // when the value stays the same.
    const bool changed = On(which) != on;
    switches_.Set(which, on);
    if (which == Switch::Explanation) ShowExplanationStrip(on);
    if (changed) platform_.ShowSwitches(switches_);
    if (remember) platform_.Remember(RowOf(which), on);
}

Pace FormSession::ShownPace() const {
    Pace pace = PaceOf(timers_);
    // PaceOf() leaves the limit at None, since the timer service does not hold it; the session
    // adds its own.
    pace.limit = limit_;
    return pace;
}

std::string FormSession::Title() const { return PaceTitle(StoredForm().caption, ShownPace()); }

}  // namespace tarnivel
