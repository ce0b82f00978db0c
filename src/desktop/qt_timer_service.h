// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The model's timers on real QTimers: one precise QTimer per model timer, made on its
// first start. A QTimer does not pile up late ticks, and start() begins a full period
// from that moment, as the model's timers require. Pause, step and slow motion are the
// teacher's time (scene/paced_timers.h): while paused no QTimer runs, so the program
// sleeps; slowed, a QTimer waits the interval two or four times over.
#pragma once

#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

#include "scene/paced_timers.h"

namespace tarnivel {

class QtTimerService : public PacedTimerService {
public:
    QtTimerService();
    ~QtTimerService() override;

    // Called on every tick that comes due; the window dispatches it to the timer.
    std::function<void(Timer&)> OnDue;

    // The QTimer behind a model timer, nullptr before its first start.
    const QTimer* QtTimer(const Timer& timer) const;

protected:
    bool Arm(Timer& timer, int ms) override;
    void Disarm(Timer& timer) override;

private:
    QTimer& TimerFor(Timer& timer);

    struct Entry {
        const Timer* timer;
        std::unique_ptr<QTimer> qtimer;
    };
    std::vector<Entry> entries_;
};

}  // namespace tarnivel
