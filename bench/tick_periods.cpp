// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// tarnivel_tick_periods [TICKS]: the periods between the ticks of the window's real
// timers, measured on a shown window (run it on a display, e.g. Xvfb), as ratios to the
// timer's interval.
//
//   the photovoltaic scene at illumination 1 (the 100 ms timer), TICKS periods;
//   the electroluminescent scene at 1.9 V (ScrollBar2 1 then 2: the 50 ms timer), TICKS periods;
//   a stall: the event loop is held busy for 1 s while the 50 ms timer runs. A timer that
//   piled up the late ticks would deliver about 20 at once when the stall ends; ours
//   delivers one and goes on a period later.
//
// Every tick goes through the window's dispatcher as it does in the program (the handler,
// mirroring, composing and repainting the stale rectangles); only a time stamp is taken
// before it.
#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "desktop/main_window.h"
#include "desktop/program.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Takes a time stamp at every tick and ends a wait once the wanted number has come.
class TickLog {
public:
    explicit TickLog(tarnivel::QtTimerService& service) : dispatch_(service.OnDue) {
        service.OnDue = [this](tarnivel::Timer& timer) {
            stamps_.push_back(Clock::now());
            dispatch_(timer);
            if (loop_ != nullptr && stamps_.size() >= wanted_) loop_->quit();
        };
    }

    // Forgets what came before and waits for `count` ticks (or `limitMs`).
    const std::vector<Clock::time_point>& Collect(std::size_t count, int limitMs) {
        stamps_.clear();
        Wait(count, limitMs);
        return stamps_;
    }

    // Lets the event loop run for `ms`, keeping the ticks that come.
    const std::vector<Clock::time_point>& Run(int ms) {
        Wait(static_cast<std::size_t>(-1), ms);
        return stamps_;
    }

    void Clear() { stamps_.clear(); }

private:
    void Wait(std::size_t count, int limitMs) {
        QEventLoop loop;
        QTimer::singleShot(limitMs, &loop, &QEventLoop::quit);
        loop_ = &loop;
        wanted_ = count;
        if (stamps_.size() < wanted_) loop.exec();
        loop_ = nullptr;
    }

    std::function<void(tarnivel::Timer&)> dispatch_;
    std::vector<Clock::time_point> stamps_;
    QEventLoop* loop_ = nullptr;
    std::size_t wanted_ = 0;
};

const tarnivel::Timer* Running(tarnivel::TForm1& form) {
    if (form.Timer1.Enabled()) return &form.Timer1;
    if (form.Timer2.Enabled()) return &form.Timer2;
    return nullptr;
}

// p in [0, 1], nearest rank, of sorted values.
double Percentile(const std::vector<double>& sorted, double p) {
    const auto rank = static_cast<std::size_t>(p * static_cast<double>(sorted.size() - 1) + 0.5);
    return sorted[rank];
}

bool ReportPeriods(const char* what, tarnivel::TForm1& form, TickLog& log, int periods) {
    const tarnivel::Timer* timer = Running(form);
    if (timer == nullptr) {
        std::printf("%s: no timer running\n", what);
        return false;
    }
    const double nominal = timer->Interval();
    log.Collect(1, 10 * timer->Interval());  // the first tick after the start, not judged
    const auto& stamps = log.Collect(static_cast<std::size_t>(periods) + 1, (periods + 10) * 3 * timer->Interval());
    if (stamps.size() < 2) {
        std::printf("%s: %zu ticks came\n", what, stamps.size());
        return false;
    }
    std::vector<double> ratios;
    for (std::size_t i = 1; i < stamps.size(); ++i) ratios.push_back(Ms(stamps[i] - stamps[i - 1]) / nominal);
    std::sort(ratios.begin(), ratios.end());
    std::printf("%s (%s, interval %d ms): %zu periods as ratios to the interval: median %.3f, p5 %.3f, "
                "p95 %.3f, min %.3f, max %.3f\n",
                what, timer->Name().c_str(), timer->Interval(), ratios.size(), Percentile(ratios, 0.5),
                Percentile(ratios, 0.05), Percentile(ratios, 0.95), ratios.front(), ratios.back());
    return static_cast<int>(ratios.size()) == periods;
}

bool ReportStall(tarnivel::TForm1& form, TickLog& log) {
    const tarnivel::Timer* timer = Running(form);
    if (timer == nullptr) return false;
    const int interval = timer->Interval();
    constexpr int kStallMs = 1000;
    log.Collect(1, 10 * interval);
    // The stall starts right after a tick, so the timer falls a whole second behind.
    Clock::time_point stallEnd;
    QTimer::singleShot(0, [&] {
        const Clock::time_point until = Clock::now() + std::chrono::milliseconds(kStallMs);
        while (Clock::now() < until) {
        }
        stallEnd = Clock::now();
    });
    log.Clear();
    const auto& stamps = log.Run(kStallMs + 10 * interval);
    auto within = [&](double ms) {
        return std::count_if(stamps.begin(), stamps.end(), [&](Clock::time_point t) {
            return t >= stallEnd && Ms(t - stallEnd) < ms;
        });
    };
    const auto after = std::find_if(stamps.begin(), stamps.end(), [&](Clock::time_point t) { return t >= stallEnd; });
    const long piled = kStallMs / interval;
    std::printf("stall of %d ms at the %d ms interval: %ld tick(s) in the %d ms after it ends "
                "(a timer piling up late ticks: %ld); %ld ticks in the %d ms after (nominal %d)",
                kStallMs, interval, within(interval), interval, piled, within(10.0 * interval), 10 * interval, 10);
    if (after != stamps.end() && after + 1 != stamps.end()) {
        std::printf("; first tick %.2f intervals after the stall, the next %.2f intervals later",
                    Ms(*after - stallEnd) / interval, Ms(*(after + 1) - *after) / interval);
    }
    std::printf("\n");
    return within(interval) == 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    const int periods = argc > 1 ? std::atoi(argv[1]) : 300;
    if (periods < 2) {
        std::fprintf(stderr, "usage: tarnivel_tick_periods [TICKS >= 2]\n");
        return 2;
    }
    tarnivel::PrepareApplication();
    int qtArgc = 1;
    QApplication app(qtArgc, argv);

    auto timers = std::make_unique<tarnivel::QtTimerService>();
    tarnivel::QtTimerService& service = *timers;
    tarnivel::MainWindow window(std::move(timers));
    TickLog log(service);
    window.show();
    QEventLoop settle;
    QTimer::singleShot(500, &settle, &QEventLoop::quit);
    settle.exec();

    tarnivel::TForm1& form = window.Form();
    bool ok = true;
    window.Dispatch([&] { form.ScrollBar1.SetPosition(1); });
    ok &= ReportPeriods("photovoltaic, illumination 1", form, log, periods);
    window.Dispatch([&] { form.Panel3.Click(); });
    window.Dispatch([&] { form.ScrollBar2.SetPosition(1); });
    window.Dispatch([&] { form.ScrollBar2.SetPosition(2); });
    ok &= ReportPeriods("electroluminescent, 1.9 V", form, log, periods);
    ok &= ReportStall(form, log);
    return ok ? 0 : 1;
}
