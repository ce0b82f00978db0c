// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the user perceives of the form's controls, for every front end: which elements
// are controls and of what kind, which label names which slider, their captions and
// accessible names, and the words for each slider position. A front end builds a widget
// of its own for each control (a Qt widget, an HTML element, a Win32 control) and lets
// the compositor draw everything else.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "model/form.h"

namespace tarnivel {

enum class ControlKind {
    Panel,          // a panel holding controls, drawn with its fill and bevel (Panel1)
    EffectButton,   // a captioned panel: a toggle button that chooses an effect
    Label,          // a one-line caption
    Slider,         // a three-position slider
};

enum class Effect { Photovoltaic, Electroluminescence };

struct Control {
    Element* element;
    ControlKind kind;
    Effect effect = Effect::Photovoltaic;   // effect button: the effect it chooses
    Label* label = nullptr;                 // slider: the label beside it that names it
};

// The controls in layout order (a later one lies over an earlier one), each inside a
// parent that is the scene panel or a control itself.
std::vector<Control> FormControls(const Scene& scene);

// The kind of control `element` is, or nothing for an element the compositor draws.
std::optional<ControlKind> ControlKindOf(const Scene& scene, const Element& element);
inline bool IsControl(const Scene& scene, const Element& element) {
    return ControlKindOf(scene, element).has_value();
}

// The caption a button or label shows now; empty for other elements.
std::string_view Caption(const Element& control);

// The name assistive technology reads: a button's caption, a label's caption, a slider's
// quantity ("osvětlení", "napětí"); empty for a panel.
std::string_view AccessibleName(const Control& control);

// How a slider's position is read out: "0", "1", "2" for the light, "0 V", "1,7 V",
// "1,9 V" for the voltage.
std::string_view ValueWords(const Element& slider, int position);

// An effect button is pressed while its effect is on show: its bevel is lowered.
bool Pressed(const Panel& button);

Effect EffectOnShow(const TForm1& form);
Panel& EffectButton(TForm1& form, Effect effect);
// The slider of the effect on show (the only one a user can reach).
ScrollBar& ShownSlider(TForm1& form);
const ScrollBar& ShownSlider(const TForm1& form);

}  // namespace tarnivel
