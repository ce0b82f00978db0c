// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/explanation.h"

#include <algorithm>

#include "presentation/controls.h"
#include "presentation/looks.h"
#include "presentation/text_metrics.h"
#include "presentation/texts.h"
#include "scene/layout.h"

namespace tarnivel {
namespace {

// Per effect, by the level of its slider: 0, 1, 2.
constexpr SourceText kPhotovoltaic[] = {
    Tr("Bez osvětlení je přechod v rovnováze: Fermiho hladina je v celé struktuře vodorovná a obvodem neteče proud."),
    Tr("Fotony pohlcené v přechodu vytvářejí páry elektron–díra. Elektrické pole přechodu žene elektrony do oblasti N a díry do oblasti P, takže zátěží teče proud."),
    Tr("Silnější osvětlení: víc fotonů, víc párů elektron–díra a větší proud."),
};
// Indexed by level just like the array above. Explanation lets through 0 to 2, so both arrays need
// three entries.
constexpr SourceText kElectroluminescence[] = {
    Tr("Bez napětí je přechod v rovnováze: bariéra drží elektrony v oblasti N a díry v oblasti P. Dioda nesvítí."),
    Tr("Napětí v propustném směru snižuje bariéru. Elektrony z oblasti N a díry z oblasti P vstupují do přechodu a rekombinují; energii každé rekombinace odnáší foton: dioda svítí."),
    Tr("Vyšší napětí snižuje bariéru ještě víc: teče větší proud, rekombinací a fotonů je víc a dioda svítí jasněji."),
};

// The height and the wrapping must both use this one size, or the strip would no longer match the
// lines put in it.
int Pixels() { return CaptionFontOf(ControlKind::Label).pixels; }

}  // namespace

std::string_view Explanation(const TForm1& form) {
    // The clamp keeps the index inside the three texts whatever range the slider has: a position
    // of 3 would show the text for 2.
    const int level = std::clamp(ShownSlider(form).Position(), 0, 2);
    const auto& texts = EffectOnShow(form) == Effect::Photovoltaic ? kPhotovoltaic : kElectroluminescence;
    return Words(texts[level]);
}

// Counts the fixed kExplanationLines, not the lines a text really has, so a translation must wrap
// to at most three lines to stay inside the strip.
int ExplanationHeight() { return kExplanationLines * LineHeight(Pixels()) + 2 * kExplanationMargin; }

std::vector<std::string> ExplanationLines(std::string_view text) {
    // With the form 865 wide and margins of 8, a line has 849 pixels.
    return WrapText(text, Pixels(), StoredForm().clientWidth - 2 * kExplanationMargin);
}

}  // namespace tarnivel
