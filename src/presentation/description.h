// The scene in words, for screen readers: the window's accessible description and the
// page's canvas label are this one text. It is made from the model's own answers (which
// effect is on show, the level of its slider, whether a timer runs), never from what a
// front end last did.
#pragma once

#include <string>
#include <string_view>

#include "model/form.h"

namespace tarnivel {

// What the scene is: "Pásový diagram přechodu PN".
std::string_view SceneName();

// What it shows now, e.g. "Fotovoltaický jev, osvětlení 1, animace běží."
std::string SceneDescription(const TForm1& form);

}  // namespace tarnivel
