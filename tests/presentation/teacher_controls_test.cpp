// The teacher's controls as the user meets them: which character is which action, what
// the actions do to the timer service, and what the title, the mark and a screen reader
// say of it.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "presentation/teacher_controls.h"

namespace tarnivel {
namespace {

// The timer service without a platform: it only keeps the teacher's state.
class QuietTimers final : public PacedTimerService {
protected:
    bool Arm(Timer&, int) override { return true; }
    void Disarm(Timer&) override {}
};

TEST(TeacherControls, EachCharacterHasOneActionAndOthersNone) {
    struct Case {
        char32_t typed;
        std::optional<TeacherAction> action;
    };
    const Case cases[] = {
        {U'p', TeacherAction::TogglePause}, {U'P', TeacherAction::TogglePause}, {U'.', TeacherAction::Step},
        {U'-', TeacherAction::Slower},      {U'+', TeacherAction::Faster},      {U',', std::nullopt},
        {U'=', std::nullopt},               {U'f', std::nullopt},               {U'e', std::nullopt},
        {U'з', std::nullopt},               {U' ', std::nullopt},               {U'\r', std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(TeacherActionOf(c.typed), c.action) << static_cast<int>(c.typed);
}

// "-" twice is a quarter of the speed and a third does no more; "+" climbs back.
TEST(TeacherControls, SpeedKeysWalkNormalHalfQuarterAndStopAtTheEnds) {
    QuietTimers timers;
    std::string walked;
    for (TeacherAction a : {TeacherAction::Faster, TeacherAction::Slower, TeacherAction::Slower,
                            TeacherAction::Slower, TeacherAction::Faster, TeacherAction::Faster,
                            TeacherAction::Faster}) {
        EXPECT_EQ(Perform(a, timers), nullptr);
        walked += std::to_string(timers.Slowdown());
    }
    EXPECT_EQ(walked, "1244211");
    EXPECT_FALSE(timers.Paused());
}

TEST(TeacherControls, PTogglesThePauseAndAFullStopStepsOnlyWithATimerRunning) {
    QuietTimers timers;
    EXPECT_EQ(Perform(TeacherAction::Step, timers), nullptr);
    EXPECT_EQ(PaceOf(timers), (Pace{false, 1}));
    Timer timer("Timer2", true, 100, timers);
    EXPECT_EQ(Perform(TeacherAction::Step, timers), &timer);
    EXPECT_EQ(PaceOf(timers), (Pace{true, 1}));
    Perform(TeacherAction::TogglePause, timers);
    EXPECT_EQ(PaceOf(timers), (Pace{false, 1}));
    Perform(TeacherAction::TogglePause, timers);
    EXPECT_EQ(PaceOf(timers), (Pace{true, 1}));
}

TEST(TeacherControls, TitleMarkAndAnnouncementSayTheState) {
    struct Case {
        Pace pace;
        const char* title;
        const char* announced;   // coming from running at normal speed
    };
    const Case cases[] = {
        {{false, 1}, "Tarnivel", ""},
        {{true, 1}, "Tarnivel – pozastaveno", "Animace pozastavena."},
        {{false, 2}, "Tarnivel – zpomaleno 2x", "Poloviční rychlost."},
        {{false, 4}, "Tarnivel – zpomaleno 4x", "Čtvrtinová rychlost."},
        {{true, 4}, "Tarnivel – pozastaveno, zpomaleno 4x", "Animace pozastavena. Čtvrtinová rychlost."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PaceTitle("Tarnivel", c.pace), c.title);
        EXPECT_EQ(PaceAnnouncement({false, 1}, c.pace, false), c.announced);
    }
    EXPECT_EQ(PaceWords({true, 2}), "pozastaveno, zpomaleno 2x");
    EXPECT_EQ(PaceAnnouncement({true, 2}, {false, 1}, false), "Animace běží. Normální rychlost.");
    EXPECT_EQ(PaceAnnouncement({false, 1}, {true, 1}, true), "Animace pozastavena. O krok dál.");
    EXPECT_EQ(PaceAnnouncement({true, 1}, {true, 1}, true), "O krok dál.");
    EXPECT_EQ(SpeedCaption(2), "Rychlost 1/2x");
    EXPECT_EQ(RunningAnimationWords({true, 4}), "pozastavena");
    EXPECT_EQ(RunningAnimationWords({false, 4}), "běží čtyřikrát pomaleji");
    EXPECT_EQ(RunningAnimationWords({false, 1}), "");
}

// Every word of the table is there: a missing row would show an empty caption.
TEST(TeacherControls, EveryTextHasWords) {
    for (int t = 0; t <= static_cast<int>(TeacherText::AnimationSlowed4); ++t) {
        EXPECT_FALSE(Text(static_cast<TeacherText>(t)).empty()) << t;
    }
}

}  // namespace
}  // namespace tarnivel
