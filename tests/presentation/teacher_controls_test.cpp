// The teacher's controls as the user meets them: which character is which action, what
// the actions do to the timer service, and what the title, the mark, the description and
// a screen reader say of it.
#include <gtest/gtest.h>

#include <string>

#include "presentation/description.h"
#include "presentation/teacher_controls.h"
#include "support/program.h"

namespace tarnivel {
namespace {

// The timer service without a platform: it only keeps the teacher's state.
class QuietTimers final : public PacedTimerService {
protected:
    bool Arm(Timer&, int) override { return true; }
    void Disarm(Timer&) override {}
};

// The keys by the character they type, on both platforms, on a slider or elsewhere:
// Shift does not matter ("+" is shifted on the US layout), Ctrl and Alt do.
TEST(TeacherControls, EachCharacterHasOneActionOnEveryPlatform) {
    struct Case {
        char32_t typed;
        unsigned modifiers;
        Action action;
    };
    const Case cases[] = {
        {U'p', kNoModifier, Action::TogglePause}, {U'P', kShift, Action::TogglePause},
        {U'.', kNoModifier, Action::StepOnce},    {U'-', kNoModifier, Action::Slower},
        {U'+', kShift, Action::Faster},           {U'+', kNoModifier, Action::Faster},
        {U'p', kCtrl, Action::None},              {U'-', kAlt, Action::None},
        {U',', kNoModifier, Action::None},        {U'=', kNoModifier, Action::None},
        {U'з', kNoModifier, Action::None},        {U' ', kNoModifier, Action::None},
    };
    for (const Platform platform : {Platform::Desktop, Platform::Web}) {
        for (const KeyScope scope : {KeyScope::Window, KeyScope::Slider}) {
            for (const Case& c : cases) {
                EXPECT_EQ(CommandForKey(platform, scope, KeyOfCharacter(c.typed), c.modifiers).action, c.action)
                    << static_cast<int>(c.typed) << " " << c.modifiers;
            }
        }
    }
    for (const Key key : {Key::P, Key::Period, Key::Minus, Key::Plus}) EXPECT_TRUE(GoesByCharacter(key));
    for (const Key key : {Key::F, Key::C, Key::Right, Key::None}) EXPECT_FALSE(GoesByCharacter(key));
}

// "-" twice is a quarter of the speed and a third does no more; "+" climbs back.
TEST(TeacherControls, SpeedKeysWalkNormalHalfQuarterAndStopAtTheEnds) {
    QuietTimers timers;
    std::string walked;
    for (Action a : {Action::Faster, Action::Slower, Action::Slower, Action::Slower, Action::Faster, Action::Faster,
                     Action::Faster}) {
        EXPECT_EQ(Teach(a, timers), nullptr);
        walked += std::to_string(timers.Slowdown());
    }
    EXPECT_EQ(walked, "1244211");
    EXPECT_FALSE(timers.Paused());
}

TEST(TeacherControls, PTogglesThePauseAndAFullStopStepsOnlyWithATimerRunning) {
    QuietTimers timers;
    EXPECT_EQ(Teach(Action::StepOnce, timers), nullptr);
    EXPECT_EQ(PaceOf(timers), (Pace{false, 1}));
    Timer timer("Timer2", true, 100, timers);
    EXPECT_EQ(Teach(Action::StepOnce, timers), &timer);
    EXPECT_EQ(PaceOf(timers), (Pace{true, 1}));
    Teach(Action::TogglePause, timers);
    EXPECT_EQ(PaceOf(timers), (Pace{false, 1}));
    Teach(Action::TogglePause, timers);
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
}

// "+" at full speed and "-" at the slowest change nothing, and say so: in the title and
// the mark until the next action, and to a screen reader.
TEST(TeacherControls, ASpeedKeyAtItsEndSaysSo) {
    QuietTimers timers;
    struct Step {
        Action action;
        const char* title;
        const char* announced;
    };
    const Step steps[] = {
        {Action::Faster, "Tarnivel – nejvyšší rychlost", "Už je nejvyšší rychlost."},
        {Action::Faster, "Tarnivel – nejvyšší rychlost", "Už je nejvyšší rychlost."},
        {Action::Slower, "Tarnivel – zpomaleno 2x", "Poloviční rychlost."},
        {Action::Slower, "Tarnivel – zpomaleno 4x", "Čtvrtinová rychlost."},
        {Action::Slower, "Tarnivel – zpomaleno 4x, nejnižší rychlost", "Už je nejnižší rychlost."},
        {Action::TogglePause, "Tarnivel – pozastaveno, zpomaleno 4x", "Animace pozastavena."},
        {Action::Slower, "Tarnivel – pozastaveno, zpomaleno 4x, nejnižší rychlost", "Už je nejnižší rychlost."},
        {Action::Faster, "Tarnivel – pozastaveno, zpomaleno 2x", "Poloviční rychlost."},
        {Action::Faster, "Tarnivel – pozastaveno", "Normální rychlost."},
        {Action::StepOnce, "Tarnivel – pozastaveno", ""},  // no timer runs: no step
    };
    for (const Step& step : steps) {
        const Pace before = PaceOf(timers);
        Timer* stepped = Teach(step.action, timers);
        const Pace after = PaceAfter(step.action, before, timers);
        EXPECT_EQ(PaceTitle("Tarnivel", after), step.title);
        EXPECT_EQ(PaceAnnouncement(before, after, stepped != nullptr), step.announced);
    }
    EXPECT_EQ(PaceWords({false, 1, SpeedLimit::Fastest}), "nejvyšší rychlost");
}

TEST(TeacherControls, TheDescriptionSaysHowARunningAnimationGoes) {
    testing::Program p;
    EXPECT_EQ(SceneDescription(p.form, {true, 4}), "Fotovoltaický jev, osvětlení 0, animace stojí.");
    p.form.ScrollBar1.SetPosition(1);
    const std::pair<Pace, const char*> rows[] = {
        {{false, 1}, "Fotovoltaický jev, osvětlení 1, animace běží."},
        {{true, 2}, "Fotovoltaický jev, osvětlení 1, animace pozastavena."},
        {{false, 2}, "Fotovoltaický jev, osvětlení 1, animace běží dvakrát pomaleji."},
        {{false, 4}, "Fotovoltaický jev, osvětlení 1, animace běží čtyřikrát pomaleji."},
    };
    for (const auto& [pace, said] : rows) EXPECT_EQ(SceneDescription(p.form, pace), said);
}

// Every word of the table is there: a missing row would show an empty caption.
TEST(TeacherControls, EveryTextHasWords) {
    for (int t = 0; t <= static_cast<int>(TeacherText::AnnounceSlowest); ++t) {
        EXPECT_FALSE(Text(static_cast<TeacherText>(t)).empty()) << t;
    }
}

}  // namespace
}  // namespace tarnivel
