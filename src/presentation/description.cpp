#include "presentation/description.h"

#include "presentation/controls.h"
#include "presentation/texts.h"

namespace tarnivel {

std::string_view SceneName() { return Words("Pásový diagram přechodu PN"); }

std::string SceneDescription(const TForm1& form, Pace pace) {
    const bool photovoltaic = EffectOnShow(form) == Effect::Photovoltaic;
    const ScrollBar& slider = ShownSlider(form);
    const std::string_view effect = Words(photovoltaic ? "Fotovoltaický jev" : "Elektroluminiscenční jev");
    const std::string_view quantity = Words(photovoltaic ? "osvětlení" : "napětí");
    const std::string_view level = ValueWords(slider, slider.Position());
    if (form.RunningTimer() == nullptr) return Sentence("{1}, {2} {3}, animace stojí.", {effect, quantity, level});
    if (pace.paused) return Sentence("{1}, {2} {3}, animace pozastavena.", {effect, quantity, level});
    if (pace.slowdown >= 4) return Sentence("{1}, {2} {3}, animace běží čtyřikrát pomaleji.", {effect, quantity, level});
    if (pace.slowdown >= 2) return Sentence("{1}, {2} {3}, animace běží dvakrát pomaleji.", {effect, quantity, level});
    return Sentence("{1}, {2} {3}, animace běží.", {effect, quantity, level});
}

}  // namespace tarnivel
