// The model's timers on real QTimers: one precise QTimer per model timer, made on its
// first start. A QTimer does not pile up late ticks, and start() begins a full period
// from that moment, as the model's timers require.
#pragma once

#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

#include "scene/timer.h"

namespace tarnivel {

class QtTimerService : public TimerService {
public:
    QtTimerService();
    ~QtTimerService() override;

    bool Start(Timer& timer) override;
    void Stop(Timer& timer) override;

    // Called on every tick that comes due; the window dispatches it to the timer.
    std::function<void(Timer&)> OnDue;

    // The QTimer behind a model timer, nullptr before its first start.
    const QTimer* QtTimer(const Timer& timer) const;

private:
    QTimer& TimerFor(Timer& timer);

    struct Entry {
        const Timer* timer;
        std::unique_ptr<QTimer> qtimer;
    };
    std::vector<Entry> entries_;
};

}  // namespace tarnivel
