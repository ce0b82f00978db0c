// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's keys, from the desktop's key table (presentation/actions.h): a QShortcut
// for each key that goes by its key code, and a watch on every key press in the window for
// the keys that go by the character they type (P, ".", "-", "+", L, V): Qt's shortcuts would
// miss P on a layout without Latin letters. A held key repeats only where
// presentation/menu.h lets it (P pauses once). Shift+F10 and the Menu key open the menu.
#pragma once

#include <QObject>
#include <QShortcut>
#include <QWidget>

#include <functional>
#include <vector>

#include "presentation/actions.h"

namespace tarnivel {

class WindowKeys : public QObject {
public:
    // Installs the keys of `window`; it belongs to the window and goes with it.
    WindowKeys(QWidget& window, std::function<void(Command)> perform, std::function<void()> openMenu);

    // Escape leaves full screen, and means nothing elsewhere.
    void FollowFullScreen(bool fullScreen);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    std::function<void(Command)> perform_;
    std::vector<QShortcut*> leaveFullScreen_;
};

}  // namespace tarnivel
