// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The scene in words, for screen readers: the window's accessible description and the
// page's canvas label are this one text. It is made from the model's own answers (which
// effect is on show, the level of its slider, whether a timer runs), never from what a
// front end last did.
#pragma once

#include <string>
#include <string_view>

#include "model/form.h"
#include "presentation/teacher_controls.h"

namespace tarnivel {

// What the scene is: "Pásový diagram přechodu PN".
std::string_view SceneName();

// What it shows now, e.g. "Fotovoltaický jev, osvětlení 1, animace běží.", and how a
// running animation goes under the teacher's controls ("animace pozastavena", "animace
// běží dvakrát pomaleji").
std::string SceneDescription(const TForm1& form, Pace pace = {});

}  // namespace tarnivel
