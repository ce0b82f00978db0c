// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What FormView's windows answer a screen reader, given to the wrapper of accessible.cpp.
#include <windows.h>
#include <oleacc.h>

#include "presentation/controls.h"
#include "presentation/description.h"
#include "presentation/texts.h"
#include "windows/accessible.h"
#include "windows/form_view.h"

namespace tarnivel {

// The scene is an animation with a name and the description of what it shows; an
// effect button a push button, pressed while its effect is on show; a slider has its
// label's name and its position in the label's words.
AccessibleAnswers FormView::AnswersFor(HWND window) const {
    AccessibleAnswers answers;
    if (window == scene_) {
        answers.name = [] { return Wide(SceneName()); };
        answers.description = [this] { return Wide(SceneDescription(form_, pace_)); };
        answers.role = ROLE_SYSTEM_ANIMATION;
        return answers;
    }
    const Native* control = ControlOf(window);
    if (control == nullptr) return answers;
    if (control->kind == ControlKind::EffectButton) {
        const auto& panel = static_cast<const Panel&>(*control->element);
        answers.name = [control = control->control] { return Wide(AccessibleName(control)); };
        answers.role = ROLE_SYSTEM_PUSHBUTTON;
        answers.extraState = [&panel] { return Pressed(panel) ? STATE_SYSTEM_PRESSED : 0L; };
    } else if (control->kind == ControlKind::Slider) {
        const auto& slider = static_cast<const ScrollBar&>(*control->element);
        answers.name = [control = control->control] { return Wide(AccessibleName(control)); };
        answers.value = [&slider] { return Wide(ValueWords(slider, slider.Position())); };
    }
    return answers;
}

IAccessible* FormView::Accessible(HWND window) const { return WrapAccessible(window, AnswersFor(window)); }

}  // namespace tarnivel
