// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/controls.h"

#include "presentation/texts.h"

namespace tarnivel {
namespace {

// Each slider is named after the quantity it sets, which the label beside it shows,
// and its positions are read out as that label writes them.
struct SliderRole {
    // The names of the slider and label elements in the form; SliderRoleOf matches on the first,
    // and FormControls finds the label by the second.
    std::string_view slider;
    std::string_view label;
    SourceText quantity;
    // Indexed directly by the slider's position, so there must be one text for each position from
    // 0 to ScrollBar::Max.
    SourceText values[ScrollBar::Max + 1];
};
constexpr SliderRole kSliders[] = {
    {"ScrollBar1", "Label1", Tr("osvětlení"), {Same("0"), Same("1"), Same("2")}},
    {"ScrollBar2", "Label2", Tr("napětí"), {Tr("0 V"), Tr("1,7 V"), Tr("1,9 V")}},
};

struct ButtonRole {
    std::string_view button;
    Effect effect;
};
constexpr ButtonRole kButtons[] = {
    {"Panel2", Effect::Photovoltaic},
    {"Panel3", Effect::Electroluminescence},
};

// Gives a pointer into the constant table, or nullptr for an element that is not a listed slider;
// callers have to handle the latter.
const SliderRole* SliderRoleOf(const Element& slider) {
    for (const SliderRole& role : kSliders) {
        if (role.slider == slider.Name()) return &role;
    }
    return nullptr;
}

}  // namespace

// The order of the tests matters for panels: a caption makes a panel an effect button even if it
// also holds controls, and a panel with neither is left to the compositor.
std::optional<ControlKind> ControlKindOf(const Scene& scene, const Element& e) {
    if (e.Parent() == nullptr) return std::nullopt;   // the scene panel is the compositor's
    switch (e.Kind()) {
        case ElementKind::Picture: return std::nullopt;
        case ElementKind::Label: return ControlKind::Label;
        case ElementKind::Slider: return ControlKind::Slider;
        case ElementKind::Panel: {
            const auto& panel = static_cast<const Panel&>(e);
            if (!panel.Caption().empty()) return ControlKind::EffectButton;
            if (scene.HoldsControls(panel)) return ControlKind::Panel;
            return std::nullopt;
        }
    }
    return std::nullopt;
}

std::vector<Control> FormControls(const Scene& scene) {
    std::vector<Control> controls;
    for (Element* e : scene.Elements()) {
        const std::optional<ControlKind> kind = ControlKindOf(scene, *e);
        if (!kind) continue;
        Control control{e, *kind};
        if (*kind == ControlKind::EffectButton) {
            // A captioned panel missing from kButtons keeps the default effect, Photovoltaic, so a
            // new button needs a row there.
            for (const ButtonRole& role : kButtons) {
                if (role.button == e->Name()) control.effect = role.effect;
            }
        } else if (*kind == ControlKind::Slider) {
            if (const SliderRole* role = SliderRoleOf(*e)) control.label = &scene.LabelNamed(role->label);
        }
        controls.push_back(control);
    }
    return controls;
}

// The caption is read from the element and put through Words on each call, so callers should ask
// again after a change rather than keep the result.
std::string_view Caption(const Element& control) {
    switch (control.Kind()) {
        case ElementKind::Panel: return Words(static_cast<const Panel&>(control).Caption());
        case ElementKind::Label: return Words(static_cast<const Label&>(control).Caption());
        case ElementKind::Picture:
        case ElementKind::Slider: break;
    }
    return {};
}

std::string_view AccessibleName(const Control& control) {
    switch (control.kind) {
        case ControlKind::Panel: return {};
        case ControlKind::EffectButton:
        case ControlKind::Label: return Caption(*control.element);
        case ControlKind::Slider: {
            const SliderRole* role = SliderRoleOf(*control.element);
            return role != nullptr ? Words(role->quantity) : std::string_view();
        }
    }
    return {};
}

std::string_view ValueWords(const Element& slider, int position) {
    const SliderRole* role = SliderRoleOf(slider);
    // The range is tested before the position is used as an index; an unknown slider or a position
    // such as 3 gives an empty text.
    if (role == nullptr || position < ScrollBar::Min || position > ScrollBar::Max) return {};
    return Words(role->values[position]);
}

// The bevel is the only record consulted, so the pressed look and the reported state cannot
// differ.
bool Pressed(const Panel& button) { return button.BevelOuter() == Bevel::Lowered; }

Effect EffectOnShow(const TForm1& form) {
    return form.PhotovoltaicOnShow() ? Effect::Photovoltaic : Effect::Electroluminescence;
}

Panel& EffectButton(TForm1& form, Effect effect) {
    return effect == Effect::Photovoltaic ? form.Panel2 : form.Panel3;
}

// Follows the effect on show at the moment of the call; a reference kept across a change of effect
// would name the slider of the other effect.
ScrollBar& ShownSlider(TForm1& form) {
    return EffectOnShow(form) == Effect::Photovoltaic ? form.ScrollBar1 : form.ScrollBar2;
}

const ScrollBar& ShownSlider(const TForm1& form) {
    return EffectOnShow(form) == Effect::Photovoltaic ? form.ScrollBar1 : form.ScrollBar2;
}

}  // namespace tarnivel
