// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/qt_timer_service.h"

namespace tarnivel {

QtTimerService::QtTimerService() = default;
QtTimerService::~QtTimerService() = default;

// Entries are matched by the model timer's address, and the lambda holds a reference to that
// timer, so it must outlive the ticks. Growing entries_ moves only the unique_ptrs, so references
// returned earlier stay valid.
QTimer& QtTimerService::TimerFor(Timer& timer) {
    for (Entry& entry : entries_) {
        if (entry.timer == &timer) return *entry.qtimer;
    }
    auto qtimer = std::make_unique<QTimer>();
    qtimer->setTimerType(Qt::PreciseTimer);
    // OnDue is read at each tick, so it may be set after the QTimer is made; while it is empty,
    // ticks are dropped.
    QObject::connect(qtimer.get(), &QTimer::timeout, qtimer.get(), [this, &timer] {
        if (OnDue) OnDue(timer);
    });
    entries_.push_back({&timer, std::move(qtimer)});
    return *entries_.back().qtimer;
}

bool QtTimerService::Arm(Timer& timer, int ms) {
    QTimer& qtimer = TimerFor(timer);
    qtimer.setInterval(ms);
    qtimer.start();
    // The system refused a timer: QObject::startTimer gave no id.
    if (qtimer.timerId() <= 0) {
        qtimer.stop();
        return false;
    }
    return true;
}

// The stopped entry is kept for the next Arm; a timer without an entry is left alone.
void QtTimerService::Disarm(Timer& timer) {
    for (Entry& entry : entries_) {
        if (entry.timer == &timer) entry.qtimer->stop();
    }
}

const QTimer* QtTimerService::QtTimer(const Timer& timer) const {
    for (const Entry& entry : entries_) {
        if (entry.timer == &timer) return entry.qtimer.get();
    }
    return nullptr;
}

}  // namespace tarnivel
