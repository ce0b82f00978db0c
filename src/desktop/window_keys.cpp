// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/window_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>

#include <utility>

#include "presentation/menu.h"

namespace tarnivel {
namespace {

// A key of the presentation's table as Qt writes it.
QKeySequence Sequence(const KeyBinding& binding) {
    int key = 0;
    switch (binding.key) {
        case Key::None: return {};
        case Key::Left: key = Qt::Key_Left; break;
        case Key::Right: key = Qt::Key_Right; break;
        case Key::Up: key = Qt::Key_Up; break;
        case Key::Down: key = Qt::Key_Down; break;
        case Key::PageUp: key = Qt::Key_PageUp; break;
        case Key::PageDown: key = Qt::Key_PageDown; break;
        case Key::Home: key = Qt::Key_Home; break;
        case Key::End: key = Qt::Key_End; break;
        case Key::Escape: key = Qt::Key_Escape; break;
        case Key::F11: key = Qt::Key_F11; break;
        case Key::C: key = Qt::Key_C; break;
        case Key::E: key = Qt::Key_E; break;
        case Key::F: key = Qt::Key_F; break;
        case Key::Q: key = Qt::Key_Q; break;
        case Key::S: key = Qt::Key_S; break;
        // By the character they type, not by a shortcut (TeacherKeys).
        case Key::P:
        case Key::Period:
        case Key::Minus:
        case Key::Plus:
        case Key::L:
        case Key::V: return {};
    }
    if (binding.modifiers != kAnyModifiers) {
        if (binding.modifiers & kShift) key |= Qt::SHIFT;
        if (binding.modifiers & kCtrl) key |= Qt::CTRL;
        if (binding.modifiers & kAlt) key |= Qt::ALT;
        if (binding.modifiers & kMeta) key |= Qt::META;
    }
    return QKeySequence(key);
}

// The key P where the layout has no Latin letters: X11 key code 33 (evdev KEY_P + 8) on
// X11 and Wayland, scan code 0x19 on Windows.
bool IsKeyP(const QKeyEvent& event) {
#ifdef Q_OS_WIN
    return event.nativeScanCode() == 0x19;
#else
    return event.nativeScanCode() == 33;
#endif
}

// The key of the presentation's table that a key event types, for the keys that go by
// their character; Key::None for others.
Key TypedKey(const QKeyEvent& event) {
    const QString text = event.text();
    if (text.size() != 1) return Key::None;
    const QChar typed = text.front();
    if (typed.isLetter() && typed.script() != QChar::Script_Latin && IsKeyP(event)) return Key::P;
    const Key key = KeyOfCharacter(typed.unicode());
    return GoesByCharacter(key) ? key : Key::None;
}

unsigned Modifiers(Qt::KeyboardModifiers held) {
    return (held & Qt::ShiftModifier ? kShift : 0u) | (held & Qt::ControlModifier ? kCtrl : 0u) |
           (held & Qt::AltModifier ? kAlt : 0u) | (held & Qt::MetaModifier ? kMeta : 0u);
}

}  // namespace

WindowKeys::WindowKeys(QWidget& window, std::function<void(Command)> perform, std::function<void()> openMenu)
    : QObject(&window), window_(window), perform_(std::move(perform)) {
    for (const KeyBinding& binding : KeyBindings(Platform::Desktop)) {
        if (binding.scope != KeyScope::Window || GoesByCharacter(binding.key)) continue;
        auto* shortcut = new QShortcut(Sequence(binding), &window);
        shortcut->setContext(Qt::WindowShortcut);
        shortcut->setAutoRepeat(!IgnoresRepeat(binding.command.action));
        connect(shortcut, &QShortcut::activated, this, [this, command = binding.command] { perform_(command); });
        if (binding.command.action == Action::LeaveFullScreen) {
            shortcut->setEnabled(false);
            leaveFullScreen_.push_back(shortcut);
        }
    }
    // It watches the whole application, since a key goes to the focused control.
    qApp->installEventFilter(this);
    for (const QKeySequence& menuKey : {QKeySequence(Qt::SHIFT | Qt::Key_F10), QKeySequence(Qt::Key_Menu)}) {
        auto* shortcut = new QShortcut(menuKey, &window);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, openMenu);
    }
}

void WindowKeys::FollowFullScreen(bool fullScreen) {
    for (QShortcut* shortcut : leaveFullScreen_) shortcut->setEnabled(fullScreen);
}

// A key pressed anywhere in the window (a slider or a button has the focus) that goes by
// the character it types is looked up before the control sees it.
bool WindowKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    if (static_cast<QWidget*>(watched)->window() != &window_) return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    const Key typed = TypedKey(key);
    if (typed == Key::None) return false;
    const Command command = CommandForKey(Platform::Desktop, KeyScope::Window, typed, Modifiers(key.modifiers()));
    if (command.action == Action::None) return false;
    if (!(key.isAutoRepeat() && IgnoresRepeat(command.action))) perform_(command);
    return true;
}

}  // namespace tarnivel
