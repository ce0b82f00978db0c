// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt_form/element_placement.h"

namespace tarnivel {
namespace {

void GiveUpFocus(QWidget& widget) {
    QWidget* window = widget.window();
    QWidget* focus = window->focusWidget();
    if (focus != nullptr && (focus == &widget || widget.isAncestorOf(focus))) {
        // Hiding the focus widget would make Qt pass the focus on to the next control in
        // the chain; parking it on the window keeps every control unfocused, also when
        // the window is activated again later.
        window->setFocus(Qt::OtherFocusReason);
    }
}

}  // namespace

void MirrorPlacement(const Element& element, QWidget& widget, int scale) {
    widget.move(element.Left() * scale, element.Top() * scale);
    if (element.Visible() != widget.isHidden()) return;
    if (!element.Visible()) GiveUpFocus(widget);
    widget.setVisible(element.Visible());
}

}  // namespace tarnivel
