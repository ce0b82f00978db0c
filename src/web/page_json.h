// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the page builds its HTML from and mirrors it by, as JSON in the language on show:
// the controls over the canvas, how they look now, and the toolbar's words. Each comes
// from the presentation floor; the page decides none of it.
#pragma once

#include <string>
#include <vector>

#include "model/form.h"
#include "presentation/controls.h"
#include "presentation/teacher_controls.h"

namespace tarnivel {

// The controls the page builds over the canvas, in layout order (a later one lies over
// an earlier one), with the form's size, the system colours and the captions' fonts:
//   {"width": 865, "height": 441, "buttonFace": "#c0c0c0", "text": "#000000",
//    "sceneName": "...", "fonts": {"button": {...}, "label": {...}}, "controls": [{"id": "Panel1", "kind": "panel",
//    "parent": -1, "left": 0, "top": 328, "width": 273, "height": 113, "bevel": 1}, ...]}
// A parent is the index of a control, or -1 for the scene. A button has "effect"
// (what it chooses) and "caption"; a label its "color"; both the "room" their caption
// has (CaptionRoom, form pixels); a slider its "label" (the index of the label beside it)
// and "name" (its accessible name).
std::string ControlsJson(const std::vector<Control>& controls);

// How each control looks now, in the order of ControlsJson, and the scene's words:
//   {"description": "...", "controls": [{"left": 0, "top": 328, "shown": true}, ...]}
// with a button's "color", "bevel", "pressed" and "caption", a label's "caption", a
// slider's "value", "valueText" and "name".
std::string LooksJson(const TForm1& form, Pace pace, const std::vector<Control>& controls);

// The toolbar built from the teacher's menu, with the pace it shows:
//   {"paused": false, "slowdown": 1, "title": "Tarnivel", "words": "", "toolbar": "...",
//    "speeds": [{"slowdown": 1, "caption": "Rychlost 1x"}, ...],
//    "menu": [{"item": "command", "action": "toggle-pause", "caption": "Pozastavit (P)",
//              "keys": "P"}, {"item": "speeds", "caption": "Rychlost", "keys": "- +"},
//             {"item": "languages", "caption": "Jazyk", "keys": ""}, ...]}
// A command's caption carries its key hint; "keys" are its keys for assistive technology
// (the speed choice's are slower's and faster's); a switch (the labels, the explanation)
// is "checkable".
std::string ToolbarJson(Pace pace);

}  // namespace tarnivel
