// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The session as every edition runs it: scripted commands against a platform that writes
// down what it was asked to do, in order. The traces are what a window, the page and the
// Windows edition do for the same keys and clicks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "presentation/session.h"
#include "presentation/texts.h"

namespace tarnivel {
namespace {

// A timer service without a platform; `refuse` makes every start fail as a system out
// of timers does.
class QuietTimers final : public PacedTimerService {
public:
    bool refuse = false;

protected:
    bool Arm(Timer&, int) override { return !refuse; }
    void Disarm(Timer&) override {}
};

class RecordingPlatform final : public SessionPlatform {
public:
    std::vector<std::string> calls;
    bool fullScreen = false;

    void ShowChanges() override { Note("changes"); }
    void FocusShownSlider() override { Note("focus slider"); }
    void SetTitle(std::string_view title) override { Note("title " + std::string(title)); }
    void ShowPace(Pace pace) override {
        Note("pace " + std::string(pace.paused ? "paused" : "running") + " " + std::to_string(pace.slowdown));
    }
    void ShowSwitches(const Switches& on) override {
        Note(std::string("switches") + (on.On(Switch::Labels) ? " labels" : "") +
             (on.On(Switch::Explanation) ? " explanation" : ""));
    }
    void ShowLanguage() override { Note("language"); }
    void Announce(std::string_view words) override { Note("announce " + std::string(words)); }
    bool FullScreen() const override { return fullScreen; }
    void SetFullScreen(bool on) override {
        fullScreen = on;
        Note(on ? "full screen" : "window");
    }
    void CopyPicture() override { Note("copy"); }
    void SavePicture() override { Note("save picture"); }
    void SaveAnimation() override { Note("save animation"); }
    void ShareLink() override { Note("share"); }
    void Quit() override { Note("quit"); }
    void ShowAbout() override { Note("about"); }
    void ShowError(std::string_view message) override { Note("error " + std::string(message)); }
    void Remember(const SwitchRow& row, bool on) override {
        Note("remember " + std::string(row.setting) + (on ? " on" : " off"));
    }
    void RememberLanguage(std::string_view code) override { Note("remember language " + std::string(code)); }

    std::vector<std::string> Take() { return std::exchange(calls, {}); }

private:
    void Note(std::string call) { calls.push_back(std::move(call)); }
};

struct SessionTest : ::testing::Test {
    QuietTimers timers;
    RecordingPlatform platform;
    FormSession session{timers, platform};

    using Trace = std::vector<std::string>;
    Trace Run(std::initializer_list<Command> commands) {
        platform.Take();
        for (const Command& command : commands) session.Perform(command);
        return platform.Take();
    }
};

TEST_F(SessionTest, BuildingAsksNothingOfThePlatform) {
    EXPECT_TRUE(platform.calls.empty());
    EXPECT_TRUE(session.Form().Panel2.Showing());
    EXPECT_EQ(session.Title(), "Tarnivel");
}

// The teacher's time: the title, the pace and what a screen reader hears, in that order;
// a step is a tick through the dispatcher first.
TEST_F(SessionTest, TeacherActionsShowTitlePaceAndAnnouncement) {
    session.Perform({Action::SetLevel, 1});
    EXPECT_EQ(Run({{Action::TogglePause, 0}}),
              (Trace{"title Tarnivel – pozastaveno", "pace paused 1", "announce Animace pozastavena."}));
    EXPECT_EQ(Run({{Action::StepOnce, 0}}),
              (Trace{"changes", "title Tarnivel – pozastaveno", "pace paused 1", "announce O krok dál."}));
    EXPECT_EQ(Run({{Action::Slower, 0}}), (Trace{"title Tarnivel – pozastaveno, zpomaleno 2x", "pace paused 2",
                                                 "announce Poloviční rychlost."}));
    EXPECT_EQ(Run({{Action::TogglePause, 0}}),
              (Trace{"title Tarnivel – zpomaleno 2x", "pace running 2", "announce Animace běží."}));
    EXPECT_EQ(session.MarkWords(), "zpomaleno 2x");
    EXPECT_TRUE(session.SetSlowdown(1));
    EXPECT_EQ(platform.Take(), (Trace{"title Tarnivel", "pace running 1", "announce Normální rychlost."}));
    EXPECT_FALSE(session.SetSlowdown(3));
    EXPECT_TRUE(platform.Take().empty());
}

// "+" at full speed says so each time it is pressed, and the title keeps the words
// until the teacher's next action.
TEST_F(SessionTest, SpeedLimitIsSaidEveryTimeAndLeavesWithTheNextAction) {
    const Trace fastest{"title Tarnivel – nejvyšší rychlost", "pace running 1", "announce Už je nejvyšší rychlost."};
    EXPECT_EQ(Run({{Action::Faster, 0}}), fastest);
    EXPECT_EQ(Run({{Action::Faster, 0}}), fastest);
    EXPECT_EQ(session.MarkWords(), "nejvyšší rychlost");
    EXPECT_EQ(Run({{Action::Slower, 0}}),
              (Trace{"title Tarnivel – zpomaleno 2x", "pace running 2", "announce Poloviční rychlost."}));
    // At rest nothing runs, so a step has nothing to tick and changes nothing.
    EXPECT_EQ(Run({{Action::StepOnce, 0}}), Trace{});
}

TEST_F(SessionTest, EffectsAndLevelsGoToTheModel) {
    EXPECT_EQ(Run({{Action::ChooseEffect, 1}}), (Trace{"changes", "focus slider"}));
    EXPECT_TRUE(session.Form().Panel3.Showing());
    EXPECT_EQ(Run({{Action::StepLevel, +1}, {Action::SetLevel, 2}}), (Trace{"changes", "changes"}));
    EXPECT_EQ(session.Form().ScrollBar2.Position(), 2);
    EXPECT_EQ(Run({{Action::None, 0}}), Trace{});
}

// A switch is shown and kept for the next start when the user turns it; the start's own
// state is shown only.
TEST_F(SessionTest, SwitchesAreShownAndRemembered) {
    EXPECT_EQ(Run({{Action::ToggleLabels, 0}}), (Trace{"switches labels", "remember labels on"}));
    EXPECT_EQ(Run({{Action::ToggleExplanation, 0}}),
              (Trace{"switches labels explanation", "remember explanation on"}));
    EXPECT_EQ(Run({{Action::ToggleLabels, 0}}), (Trace{"switches explanation", "remember labels off"}));
    session.SetSwitch(Switch::Explanation, false, false);
    EXPECT_EQ(platform.Take(), (Trace{"switches"}));
    session.SetSwitch(Switch::Explanation, false, false);
    EXPECT_TRUE(platform.Take().empty());
}

TEST_F(SessionTest, ThePlatformsOwnActions) {
    EXPECT_EQ(Run({{Action::LeaveFullScreen, 0}}), Trace{});
    EXPECT_EQ(Run({{Action::ToggleFullScreen, 0}, {Action::LeaveFullScreen, 0}, {Action::ToggleFullScreen, 0},
                   {Action::ToggleFullScreen, 0}}),
              (Trace{"full screen", "window", "full screen", "window"}));
    EXPECT_EQ(Run({{Action::CopyPicture, 0}, {Action::SavePicture, 0}, {Action::SaveAnimation, 0},
                   {Action::ShareLink, 0}, {Action::About, 0}, {Action::Quit, 0}}),
              (Trace{"copy", "save picture", "save animation", "share", "about", "quit"}));
}

// A timer that cannot start ends the handler; the error is the platform's to show, and
// what the handler changed before it is shown too.
TEST_F(SessionTest, ToolkitErrorReachesThePlatformInTheLanguageOnShow) {
    timers.refuse = true;
    const Trace trace = Run({{Action::SetLevel, 1}});
    ASSERT_EQ(trace.size(), 2u);
    EXPECT_EQ(trace[0].rfind("error ", 0), 0u);
    EXPECT_EQ(trace[1], "changes");
    EXPECT_EQ(session.Form().ScrollBar1.Position(), 1);
}

TEST_F(SessionTest, LanguageIsShownAndRememberedWhenChosen) {
    const Catalogue* english = FindCatalogue("en");
    ASSERT_NE(english, nullptr);
    session.Perform({Action::TogglePause, 0});
    platform.Take();
    session.SetLanguage(*english, true);
    EXPECT_EQ(platform.Take(),
              (Trace{"language", "title Tarnivel – paused", "pace paused 1", "remember language en"}));
    session.SetLanguage(SourceCatalogue(), false);
    EXPECT_EQ(platform.Take(), (Trace{"language", "title Tarnivel – pozastaveno", "pace paused 1"}));
}

// Ticks run through the dispatcher like every other event.
TEST_F(SessionTest, TicksAreEvents) {
    session.Perform({Action::SetLevel, 1});
    platform.Take();
    Timer* running = timers.Running();
    ASSERT_NE(running, nullptr);
    session.Tick(*running);
    EXPECT_EQ(platform.Take(), (Trace{"changes"}));
}

}  // namespace
}  // namespace tarnivel
