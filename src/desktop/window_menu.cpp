// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/window_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>

#include "presentation/menu.h"
#include "presentation/texts.h"

namespace tarnivel {
namespace {

QString FromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

WindowMenu::WindowMenu(QWidget& window, FormSession& session) : window_(window), session_(session) {}

// Built once and then returned as it stands, so ShowPace and ShowSwitches have to keep it true
// while it lives. The window owns it as its parent; the pointers kept here are bare.
QMenu& WindowMenu::Menu() {
    if (menu_ != nullptr) return *menu_;
    menu_ = new QMenu(&window_);
    menu_->setObjectName(QStringLiteral("ContextMenu"));
    const Pace pace = session_.ShownPace();
    for (const MenuEntry& entry : TeacherMenu(Platform::Desktop)) {
        switch (entry.item) {
            case MenuItem::Separator: menu_->addSeparator(); break;
            case MenuItem::Command: {
                QAction* action = menu_->addAction(FromUtf8(MenuCaption(entry, pace)));
                // The keys are the window's own; the menu only shows them.
                action->setShortcut(QKeySequence::fromString(
                    QString::fromStdString(KeyHint(Platform::Desktop, entry.command)), QKeySequence::PortableText));
                // In the widget context the entry's key does not compete with the window's own
                // QShortcut for the same key.
                action->setShortcutContext(Qt::WidgetShortcut);
                QObject::connect(action, &QAction::triggered, action, [this, command = entry.command] { session_.Perform(command); });
                if (const SwitchRow* row = SwitchToggledBy(entry.command.action)) {
                    action->setCheckable(true);
                    action->setChecked(session_.On(row->which));
                    switches_.push_back({action, row->which});
                }
                // Only a row with a second caption for the pause needs ShowPace to rewrite it.
                if (entry.caption != entry.whilePaused) captionedByPace_.push_back({action, entry});
                if (entry.command.action == Action::SaveAnimation) saveAnimation_ = action;
                break;
            }
            case MenuItem::Speeds: AddSpeeds(*menu_); break;
            case MenuItem::Languages: AddLanguages(*menu_, MenuCaption(entry, pace)); break;
        }
    }
    // At rest there is no loop to save: the entry says why.
    menu_->setToolTipsVisible(true);
    // Asked again before each showing, as the form may have changed since the last. An empty
    // reason means the loop can be saved.
    QObject::connect(menu_, &QMenu::aboutToShow, menu_, [this] {
        // Forget clears the pointer while the old menu still waits to be deleted.
        if (saveAnimation_ == nullptr) return;
        const QString reason = FromUtf8(UnavailableReason(session_.Form(), {Action::SaveAnimation, 0}));
        saveAnimation_->setEnabled(reason.isEmpty());
        saveAnimation_->setToolTip(reason.isEmpty() ? saveAnimation_->text() : reason);
        saveAnimation_->setStatusTip(reason);
    });
    ShowPace(pace);
    return *menu_;
}

void WindowMenu::AddSpeeds(QMenu& menu) {
    speedActions_ = new QActionGroup(&menu);
    for (const int slowdown : PacedTimerService::kSlowdowns) {
        QAction* speed = menu.addAction(FromUtf8(SpeedCaption(slowdown)));
        speed->setCheckable(true);
        speed->setData(slowdown);
        speedActions_->addAction(speed);
        QObject::connect(speed, &QAction::triggered, speed, [this, slowdown] { session_.SetSlowdown(slowdown); });
    }
}

// Each language by its own name; the choice is kept for the next start.
void WindowMenu::AddLanguages(QMenu& menu, std::string_view caption) {
    QMenu* languages = menu.addMenu(FromUtf8(caption));
    languages->setObjectName(QStringLiteral("LanguageMenu"));
    auto* languageGroup = new QActionGroup(languages);
    for (const Catalogue& language : Catalogues()) {
        QAction* entry = languages->addAction(FromUtf8(language.Name()));
        entry->setCheckable(true);
        // Compared by address: the shown language has to be one of the objects in Catalogues(),
        // not a copy.
        entry->setChecked(&language == &ShownLanguage());
        entry->setData(QString::fromUtf8(language.Code().data(), static_cast<qsizetype>(language.Code().size())));
        languageGroup->addAction(entry);
        // The lambda refers to the catalogue itself, so the catalogues must outlive the menu.
        QObject::connect(entry, &QAction::triggered, entry, [this, &language] { session_.SetLanguage(language, true); });
    }
}

// Before the menu is built the list is empty and the group null, so a call does nothing; Menu()
// reads the pace itself.
void WindowMenu::ShowPace(Pace pace) {
    for (const auto& [action, entry] : captionedByPace_) action->setText(FromUtf8(MenuCaption(entry, pace)));
    if (speedActions_ != nullptr) {
        // With a slowdown of 2 only an action whose data is 2 is checked; a slowdown not in
        // kSlowdowns leaves none checked. setChecked does not emit triggered, so nothing goes back
        // to the session.
        for (QAction* speed : speedActions_->actions()) speed->setChecked(speed->data().toInt() == pace.slowdown);
    }
}

void WindowMenu::ShowSwitches(const Switches& on) {
    for (const auto& [action, which] : switches_) action->setChecked(on.On(which));
}

// Not at once: this may run from one of the menu's own entries.
void WindowMenu::Forget() {
    if (menu_ == nullptr) return;
    menu_->deleteLater();
    // The pointers into the old menu go together: ShowPace or ShowSwitches would otherwise reach
    // deleted actions, and Menu() builds anew only when menu_ is null.
    menu_ = nullptr;
    saveAnimation_ = nullptr;
    captionedByPace_.clear();
    switches_.clear();
    speedActions_ = nullptr;
}

}  // namespace tarnivel
