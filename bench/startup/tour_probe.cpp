// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's window touring every state, for its peak memory after the tour: it starts
// as main.cpp does, shows its first frame, then sets illumination 1 and 2, "elektro-
// luminiscenční jev", voltage 1 and 2, and back to "fotovoltaický jev" and illumination 0,
// as a user would, and runs three cycles of each animation (3 x 1304 ticks, the period of
// the carriers' recycling). Every tick goes through the window's dispatcher as a timer's
// tick does, and the event loop paints and flushes it before the next; the ticks are
// handed over back to back rather than waited for, so the tour takes seconds, not minutes.
// bench/run_all.sh reads its maximum resident set against the bare window's.
#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <functional>

#include "desktop/main_window.h"
#include "desktop/program.h"
#include "desktop/qt_timer_service.h"

namespace {

constexpr int kCycleTicks = 1304;
constexpr int kCycles = 3;

void Settle(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

}  // namespace

int main(int, char* argv[]) {
    tarnivel::PrepareApplication();
    int qtArgc = 1;
    QApplication app(qtArgc, argv);

    auto timers = std::make_unique<tarnivel::QtTimerService>();
    tarnivel::QtTimerService& service = *timers;
    tarnivel::MainWindow window(std::move(timers));
    window.show();
    Settle(300);

    tarnivel::TForm1& form = window.Form();
    int ticks = 0;
    const auto runCycles = [&] {
        for (int i = 0; i < kCycles * kCycleTicks; ++i) {
            tarnivel::Timer* timer = form.RunningTimer();
            if (timer == nullptr) return;
            service.OnDue(*timer);
            QCoreApplication::processEvents();
            ++ticks;
        }
    };
    const std::function<void()> steps[] = {
        [&] { form.ScrollBar1.SetPosition(1); },
        [&] { form.ScrollBar1.SetPosition(2); },
        [&] { form.Panel3.Click(); },
        [&] { form.ScrollBar2.SetPosition(1); },
        [&] { form.ScrollBar2.SetPosition(2); },
        [&] { form.Panel2.Click(); },
        [&] { form.ScrollBar1.SetPosition(0); },
    };
    for (const auto& step : steps) {
        window.Dispatch(step);
        QCoreApplication::processEvents();
        runCycles();
    }
    Settle(100);
    std::printf("tour: %d ticks\n", ticks);
    // Where the kernel tells: the resident set now and at its peak.
    if (std::FILE* status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, status) != nullptr) {
            if (std::strncmp(line, "VmHWM", 5) == 0 || std::strncmp(line, "VmRSS", 5) == 0) std::fputs(line, stdout);
        }
        std::fclose(status);
    }
    return ticks == 4 * kCycles * kCycleTicks ? 0 : 1;
}
