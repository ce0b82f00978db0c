// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/description.h"

#include "presentation/controls.h"
#include "presentation/texts.h"

namespace tarnivel {

// Puts the form's state into one translated sentence: the effect picks a set of sentences, the
// timer and pace pick one of the set, and the shown slider's position supplies the level for {1}.
std::string_view SceneName() { return Words("Pásový diagram přechodu PN"); }

namespace {

// Whole sentences, so that each language words them its own way; {1} is the level.
struct Sentences {
    // Both tables below are filled by position, so this order must match theirs.
    SourceText still, paused, quarterSpeed, halfSpeed, running;
};
constexpr Sentences kPhotovoltaic{
    Tr("Fotovoltaický jev, osvětlení {1}, animace stojí."),
    Tr("Fotovoltaický jev, osvětlení {1}, animace pozastavena."),
    Tr("Fotovoltaický jev, osvětlení {1}, animace běží čtyřikrát pomaleji."),
    Tr("Fotovoltaický jev, osvětlení {1}, animace běží dvakrát pomaleji."),
    Tr("Fotovoltaický jev, osvětlení {1}, animace běží."),
};
constexpr Sentences kElectroluminescence{
    Tr("Elektroluminiscenční jev, napětí {1}, animace stojí."),
    Tr("Elektroluminiscenční jev, napětí {1}, animace pozastavena."),
    Tr("Elektroluminiscenční jev, napětí {1}, animace běží čtyřikrát pomaleji."),
    Tr("Elektroluminiscenční jev, napětí {1}, animace běží dvakrát pomaleji."),
    Tr("Elektroluminiscenční jev, napětí {1}, animace běží."),
};

}  // namespace

std::string SceneDescription(const TForm1& form, Pace pace) {
    const Sentences& sentences = EffectOnShow(form) == Effect::Photovoltaic ? kPhotovoltaic : kElectroluminescence;
    const ScrollBar& slider = ShownSlider(form);
    const std::string_view level = ValueWords(slider, slider.Position());
    // Rest is tested before pause, so with no timer running the animation is described as standing
    // still even when the pace is paused.
    if (form.RunningTimer() == nullptr) return Sentence(sentences.still, {level});
    if (pace.paused) return Sentence(sentences.paused, {level});
    // The larger slowdown comes first, since 4 would also pass the test for 2. With the light at
    // 1, a running timer and a slowdown of 2, the result is "Fotovoltaický jev, osvětlení 1,
    // animace běží dvakrát pomaleji."
    if (pace.slowdown >= 4) return Sentence(sentences.quarterSpeed, {level});
    if (pace.slowdown >= 2) return Sentence(sentences.halfSpeed, {level});
    return Sentence(sentences.running, {level});
}

}  // namespace tarnivel
