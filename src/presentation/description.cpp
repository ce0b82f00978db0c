#include "presentation/description.h"

#include "presentation/controls.h"
#include "presentation/texts.h"

namespace tarnivel {

std::string_view SceneName() { return Words("Pásový diagram přechodu PN"); }

// Whole sentences, so that each language words them its own way.
std::string SceneDescription(const TForm1& form) {
    const ScrollBar& slider = ShownSlider(form);
    const std::string_view level = ValueWords(slider, slider.Position());
    const bool running = form.RunningTimer() != nullptr;
    if (EffectOnShow(form) == Effect::Photovoltaic) {
        return running ? Sentence("Fotovoltaický jev, osvětlení {1}, animace běží.", {level})
                       : Sentence("Fotovoltaický jev, osvětlení {1}, animace stojí.", {level});
    }
    return running ? Sentence("Elektroluminiscenční jev, napětí {1}, animace běží.", {level})
                   : Sentence("Elektroluminiscenční jev, napětí {1}, animace stojí.", {level});
}

}  // namespace tarnivel
