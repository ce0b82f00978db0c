// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's context menu, built from the desktop's rows of the teacher's menu
// (presentation/menu.h) on first use: each entry performs its command through the session;
// its captions follow the pace (Pozastavit, Pokračovat), its switches and the speed are
// checked as on show, "Uložit animaci…" is disabled at rest with the reason.
#pragma once

#include <QMenu>
#include <QWidget>

#include <string_view>
#include <utility>
#include <vector>

#include "presentation/menu.h"
#include "presentation/session.h"

class QAction;
class QActionGroup;

namespace tarnivel {

class WindowMenu {
public:
    WindowMenu(QWidget& window, FormSession& session);

    QMenu& Menu();
    bool Built() const { return menu_ != nullptr; }
    void ShowPace(Pace pace);
    void ShowSwitches(const Switches& on);
    // The words changed language: the menu is made afresh when it next opens.
    void Forget();

private:
    void AddSpeeds(QMenu& menu);
    void AddLanguages(QMenu& menu, std::string_view caption);

    QWidget& window_;
    FormSession& session_;
    QMenu* menu_ = nullptr;
    QAction* saveAnimation_ = nullptr;   // disabled at rest, with the reason
    // The entries whose caption follows the pace (Pozastavit, Pokračovat).
    std::vector<std::pair<QAction*, MenuEntry>> captionedByPace_;
    QActionGroup* speedActions_ = nullptr;
    std::vector<std::pair<QAction*, Switch>> switches_;   // the checkable entries
};

}  // namespace tarnivel
