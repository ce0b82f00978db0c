#include "presentation/fit.h"

#include <algorithm>

#include "scene/layout.h"

namespace tarnivel {

namespace {

int BevelOf(const Panel& panel) { return panel.BevelOuter() == Bevel::None ? 0 : panel.BevelWidth(); }

}  // namespace

PixelSize FormSize() { return {StoredForm().clientWidth, StoredForm().clientHeight}; }

int FitScale(PixelSize room, PixelSize around) {
    const PixelSize form = FormSize();
    const int width = room.width - around.width;
    const int height = room.height - around.height;
    if (width < form.width || height < form.height) return 0;
    return std::min(width / form.width, height / form.height);
}

int CaptionLeft(const Label& label, int width) {
    const Element* parent = label.Parent();
    if (parent == nullptr || parent->Kind() != ElementKind::Panel) return label.Left();
    const auto& panel = static_cast<const Panel&>(*parent);
    const int bevel = BevelOf(panel);
    return std::max(bevel, std::min(label.Left(), panel.Width() - bevel - width));
}

int CaptionRoom(const Element& control) {
    if (control.Kind() == ElementKind::Panel) {
        const auto& button = static_cast<const Panel&>(control);
        return button.Width() - 2 * BevelOf(button);
    }
    const Element* parent = control.Parent();
    if (parent == nullptr || parent->Kind() != ElementKind::Panel) return control.Width();
    const auto& panel = static_cast<const Panel&>(*parent);
    return panel.Width() - 2 * BevelOf(panel);
}

int FittingFontSize(int size, const std::function<bool(int)>& fits) {
    int fitting = std::max(size, 1);
    while (fitting > 1 && !fits(fitting)) --fitting;
    return fitting;
}

}  // namespace tarnivel
