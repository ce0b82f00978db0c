// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Ends a start-up probe once its window has shown its first frame: on the first paint of
// the watched widget the application is asked to quit, which happens when control is
// back in the event loop, after the painted frame has been flushed to the window.
// Given "stay" as the first argument, a probe keeps running (for measuring a window at rest).
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

#include <cstring>

namespace startup {

class QuitAfterFirstPaint : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool seen_ = false;
};

inline bool Stays(int argc, char* argv[]) { return argc > 1 && std::strcmp(argv[1], "stay") == 0; }

// Watches `widget` unless the probe stays.
inline void QuitAfterFirstFrame(QObject& widget, bool stays) {
    if (!stays) widget.installEventFilter(new QuitAfterFirstPaint(&widget));
}

}  // namespace startup
