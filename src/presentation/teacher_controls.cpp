// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/teacher_controls.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "presentation/texts.h"

namespace tarnivel {
namespace {

// Applies the teacher's actions to the timer service and puts the resulting pace into words.
// Teach() changes the service; PaceAfter() then compares it with the earlier pace, to tell an
// action that ran into the end of the speeds from one that moved. That Pace feeds PaceWords() for
// title and mark, and PaceAnnouncement() for the screen reader. No state is kept here, so the
// caller must take the earlier pace with PaceOf() before it calls Teach().
constexpr std::pair<TeacherText, SourceText> kTexts[] = {
    {TeacherText::Pause, Tr("Pozastavit")},
    {TeacherText::Resume, Tr("Pokračovat")},
    {TeacherText::Step, Tr("Krok")},
    {TeacherText::Slower, Tr("Pomaleji")},
    {TeacherText::Faster, Tr("Rychleji")},
    {TeacherText::Speed, Tr("Rychlost")},
    {TeacherText::Speed1, Tr("Rychlost 1x")},
    {TeacherText::Speed2, Tr("Rychlost 1/2x")},
    {TeacherText::Speed4, Tr("Rychlost 1/4x")},
    {TeacherText::FullScreen, Tr("Celá obrazovka")},
    {TeacherText::CopyPicture, Tr("Kopírovat obrázek")},
    {TeacherText::Quit, Tr("Konec")},
    {TeacherText::Language, Tr("Jazyk")},
    {TeacherText::Toolbar, Tr("Ovládání animace")},
    {TeacherText::Paused, Tr("pozastaveno")},
    {TeacherText::Slowed2, Tr("zpomaleno 2x")},
    {TeacherText::Slowed4, Tr("zpomaleno 4x")},
    {TeacherText::AnnouncePaused, Tr("Animace pozastavena.")},
    {TeacherText::AnnounceRunning, Tr("Animace běží.")},
    {TeacherText::AnnounceStep, Tr("O krok dál.")},
    {TeacherText::AnnounceSpeed1, Tr("Normální rychlost.")},
    {TeacherText::AnnounceSpeed2, Tr("Poloviční rychlost.")},
    {TeacherText::AnnounceSpeed4, Tr("Čtvrtinová rychlost.")},
    {TeacherText::Fastest, Tr("nejvyšší rychlost")},
    {TeacherText::Slowest, Tr("nejnižší rychlost")},
    {TeacherText::AnnounceFastest, Tr("Už je nejvyšší rychlost.")},
    {TeacherText::AnnounceSlowest, Tr("Už je nejnižší rychlost.")},
    {TeacherText::SavePicture, Tr("Uložit obrázek…")},
    {TeacherText::SaveAnimation, Tr("Uložit animaci…")},
    {TeacherText::DownloadPicture, Tr("Uložit obrázek")},
    {TeacherText::AnimationAtRest, Tr("Uložit lze jen běžící animaci: posuňte posuvník na 1 nebo 2.")},
    {TeacherText::Photovoltaic, Tr("fotovoltaický jev")},
    {TeacherText::Electroluminescence, Tr("elektroluminiscenční jev")},
    {TeacherText::Labels, Tr("Popisky")},
    {TeacherText::Explanation, Tr("Vysvětlení")},
    {TeacherText::SavingAnimation, Tr("Ukládá se animace…")},
    {TeacherText::ShareLink, Tr("Sdílet odkaz")},
    {TeacherText::About, Tr("O programu")},
};

// The speed one step slower (+1) or faster (-1), from normal to slowest.
int Next(int slowdown, int direction) {
    const auto& speeds = PacedTimerService::kSlowdowns;
    // With speeds 1, 2 and 4, Next(2, +1) finds index 1 and returns 4; Next(4, +1) clamps index 3
    // to 2 and returns 4 again.
    const auto* at = std::find(std::begin(speeds), std::end(speeds), slowdown);
    // A slowdown that is not in the table has no neighbours, so it goes back to normal speed.
    if (at == std::end(speeds)) return 1;
    // Signed, so that index 0 with direction -1 gives -1, which the clamp raises to 0; unsigned
    // arithmetic would wrap to a huge index.
    const auto last = static_cast<std::ptrdiff_t>(std::size(speeds)) - 1;
    return speeds[std::clamp<std::ptrdiff_t>(at - std::begin(speeds) + direction, 0, last)];
}

// Works by thresholds: 1 gives the normal text, 2 and 3 the half, 4 and above the quarter.
TeacherText SpeedText(int slowdown, TeacherText normal, TeacherText half, TeacherText quarter) {
    return slowdown >= 4 ? quarter : slowdown >= 2 ? half : normal;
}

}  // namespace

bool IsTeacherAction(Action action) {
    return action == Action::TogglePause || action == Action::StepOnce || action == Action::Slower ||
           action == Action::Faster;
}

Timer* Teach(Action action, PacedTimerService& timers) {
    switch (action) {
        case Action::TogglePause:
            if (timers.Paused()) {
                timers.Resume();
            } else {
                timers.Pause();
            }
            break;
        case Action::StepOnce: return timers.Step();
        // At the slowest speed Next() returns the same value, and PaceAfter() recognises the limit
        // by that unchanged slowdown.
        case Action::Slower: timers.SetSlowdown(Next(timers.Slowdown(), +1)); break;
        case Action::Faster: timers.SetSlowdown(Next(timers.Slowdown(), -1)); break;
        default: break;
    }
    return nullptr;
}

Pace PaceOf(const PacedTimerService& timers) { return {timers.Paused(), timers.Slowdown()}; }

Pace PaceAfter(Action action, Pace before, const PacedTimerService& timers) {
    Pace after = PaceOf(timers);
    // Reaching an end is not yet a limit. "+" from 2 to 1 changes the slowdown and sets nothing; a
    // second "+" goes from 1 to 1 and sets Fastest.
    if (after.slowdown == before.slowdown) {
        const auto& speeds = PacedTimerService::kSlowdowns;
        if (action == Action::Faster && after.slowdown == speeds[0]) after.limit = SpeedLimit::Fastest;
        if (action == Action::Slower && after.slowdown == speeds[std::size(speeds) - 1]) after.limit = SpeedLimit::Slowest;
    }
    return after;
}

std::string_view Text(TeacherText text) {
    // Searched by id, so the rows may stand in any order; a text without a row gives an empty
    // view.
    for (const auto& [id, words] : kTexts) {
        if (id == text) return Words(words);
    }
    return {};
}

std::string_view SpeedCaption(int slowdown) {
    return Text(SpeedText(slowdown, TeacherText::Speed1, TeacherText::Speed2, TeacherText::Speed4));
}

// Joins up to three parts with commas, in the order paused, slowdown, limit. A limit counts at
// normal speed too: running at 1 with Fastest gives "nejvyšší rychlost" alone.
std::string PaceWords(Pace pace) {
    std::string words;
    if (pace.paused) words = Text(TeacherText::Paused);
    if (pace.slowdown > 1) {
        if (!words.empty()) words += ", ";
        // Normal speed does not get here, so the first text only fills the parameter.
        words += Text(SpeedText(pace.slowdown, TeacherText::Slowed2, TeacherText::Slowed2, TeacherText::Slowed4));
    }
    if (pace.limit != SpeedLimit::None) {
        if (!words.empty()) words += ", ";
        words += Text(pace.limit == SpeedLimit::Fastest ? TeacherText::Fastest : TeacherText::Slowest);
    }
    return words;
}

std::string PaceTitle(std::string_view caption, Pace pace) {
    std::string title(caption);
    const std::string words = PaceWords(pace);
    if (!words.empty()) title += " – " + words;
    return title;
}

// Joins whole sentences with spaces, in the order pause, speed, step, limit. From running at 1 to
// paused at 2, it tells the pause and then the half speed.
std::string PaceAnnouncement(Pace before, Pace after, bool stepped) {
    std::string told;
    const auto tell = [&told](TeacherText text) {
        if (!told.empty()) told += ' ';
        told += Text(text);
    };
    if (before.paused != after.paused) tell(after.paused ? TeacherText::AnnouncePaused : TeacherText::AnnounceRunning);
    if (before.slowdown != after.slowdown) {
        tell(SpeedText(after.slowdown, TeacherText::AnnounceSpeed1, TeacherText::AnnounceSpeed2,
                       TeacherText::AnnounceSpeed4));
    }
    if (stepped) tell(TeacherText::AnnounceStep);
    // Not compared with `before`: a limit that is set is told even if the last action ran into the
    // same one.
    if (after.limit != SpeedLimit::None) {
        tell(after.limit == SpeedLimit::Fastest ? TeacherText::AnnounceFastest : TeacherText::AnnounceSlowest);
    }
    return told;
}

}  // namespace tarnivel
