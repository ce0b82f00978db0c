// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The explanation: one or two sentences saying what happens in the state on show, in a
// strip under the form, in the form's caption font (CaptionFontOf(ControlKind::Label)),
// wrapped to the form's width alike in every edition. The strip's height is the same
// for every state, so the window does not change size as the state changes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/form.h"

namespace tarnivel {

// The text for the effect and level on show, in the language on show.
std::string_view Explanation(const TForm1& form);

inline constexpr int kExplanationLines = 3;
inline constexpr int kExplanationMargin = 8;   // left, right, above and below the text

// The strip's height at scale 1.
int ExplanationHeight();

// The explanation's lines, wrapped to the form's width less the margins at scale 1.
std::vector<std::string> ExplanationLines(std::string_view text);

}  // namespace tarnivel
