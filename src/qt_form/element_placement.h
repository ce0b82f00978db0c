// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Where a control widget stands and whether it is shown, copied from its element.
// Nothing is aligned or anchored: the widget keeps its element's Left and Top in its
// parent panel whatever the window's size.
#pragma once

#include <QWidget>

#include "scene/element.h"

namespace tarnivel {

// Moves and shows or hides `widget` like `element`, at `scale` screen pixels per layout
// pixel; its size is the caller's business.
// A control that is hidden gives up the keyboard focus to the window itself, so that no
// other control takes it: after a switch of effect nothing has the focus until the user
// presses Tab or clicks a control. A control that is shown takes no focus (a switch made
// with Alt+F or Alt+E then hands it to the slider shown; see main_window.h).
void MirrorPlacement(const Element& element, QWidget& widget, int scale = 1);

}  // namespace tarnivel
