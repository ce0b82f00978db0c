/*
 * Turns the model's elements, captions and positions into control kinds, spoken words and whole
 * scales, keeping nothing between calls. One constant table ties a slider's name to its label and
 * value texts; SliderName and SliderValue both look there. SceneDescription picks the slider of
 * the effect on show and reads its position through SliderValue. The two scale functions need only
 * sizes or the dpi.
 */
#include "windows/presentation_rules.h"

#include <algorithm>

#include "scene/compositor.h"

namespace tarnivel::windows_rules {
namespace {

struct SliderWords {
    std::string_view slider;
    std::string_view label;
    // Indexed by the slider's position, 0 to 2.
    std::string_view values[3];
};
constexpr SliderWords kSliderWords[] = {
    {"ScrollBar1", "Label1", {"0", "1", "2"}},
    {"ScrollBar2", "Label2", {"0 V", "1,7 V", "1,9 V"}},
};

const SliderWords* WordsOf(std::string_view slider) {
    for (const SliderWords& words : kSliderWords) {
        if (words.slider == slider) return &words;
    }
    return nullptr;
}

}  // namespace

ControlKind KindOf(const Scene& scene, const Element& element) {
    switch (element.Kind()) {
        case ElementKind::Picture: return ControlKind::None;
        case ElementKind::Label: return ControlKind::Label;
        case ElementKind::Slider: return ControlKind::Slider;
        case ElementKind::Panel: {
            const auto& panel = static_cast<const Panel&>(element);
            // Tested first, so a panel with a caption is a button even if it holds controls.
            if (!panel.Caption().empty()) return ControlKind::EffectButton;
            // A panel without a parent never becomes a control of its own.
            if (panel.Parent() != nullptr && scene.HoldsControls(panel)) return ControlKind::ControlPanel;
            return ControlKind::None;
        }
    }
    return ControlKind::None;
}

std::string SliderName(const TForm1& form, const ScrollBar& slider) {
    const SliderWords* words = WordsOf(slider.Name());
    if (words == nullptr) return {};
    const std::string& caption = form.scene.LabelNamed(words->label).Caption();
    // Without a colon `find` gives npos and the whole caption is kept.
    std::string name = caption.substr(0, caption.find(':'));
    while (!name.empty() && name.back() == ' ') name.pop_back();
    return name;
}

std::string SliderValue(const ScrollBar& slider, int position) {
    const SliderWords* words = WordsOf(slider.Name());
    // Anything without a text in the table is read as its plain number.
    if (words == nullptr || position < 0 || position > 2) return std::to_string(position);
    return std::string(words->values[position]);
}

std::string SceneDescription(const TForm1& form) {
    const bool photovoltaic = form.PhotovoltaicOnShow();
    const ScrollBar& slider = photovoltaic ? form.ScrollBar1 : form.ScrollBar2;
    std::string text = photovoltaic ? "Fotovoltaický jev, osvětlení " : "Elektroluminiscenční jev, napětí ";
    text += SliderValue(slider, slider.Position());
    text += form.RunningTimer() != nullptr ? ", animace běží." : ", animace stojí.";
    return text;
}

int LargestScale(int roomWidth, int roomHeight, int extraWidth, int extraHeight) {
    // Division drops the fraction: 1920 x 1080 with no extra gives min(2, 2), so 2. A room too
    // small gives 0 or less, raised to 1.
    return std::max(1, std::min((roomWidth - extraWidth) / kSceneWidth, (roomHeight - extraHeight) / kSceneHeight));
}

int ScaleForDpi(int dpi) { return std::max(1, (dpi + 48) / 96); }

}  // namespace tarnivel::windows_rules
