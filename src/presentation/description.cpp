#include "presentation/description.h"

#include "presentation/controls.h"
#include "presentation/texts.h"

namespace tarnivel {

std::string_view SceneName() { return Words("Pásový diagram přechodu PN"); }

std::string SceneDescription(const TForm1& form) {
    const bool photovoltaic = EffectOnShow(form) == Effect::Photovoltaic;
    const ScrollBar& slider = ShownSlider(form);
    const std::string_view effect = Words(photovoltaic ? "Fotovoltaický jev" : "Elektroluminiscenční jev");
    const std::string_view quantity = Words(photovoltaic ? "osvětlení" : "napětí");
    const std::string_view level = ValueWords(slider, slider.Position());
    return form.RunningTimer() != nullptr ? Sentence("{1}, {2} {3}, animace běží.", {effect, quantity, level})
                                          : Sentence("{1}, {2} {3}, animace stojí.", {effect, quantity, level});
}

}  // namespace tarnivel
