// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The cost of one animation step, PlaceCarriers included, against the cost of the
// placement alone measured in the same run. The instruction counts that the targets are
// set in come from callgrind (bench/tick_instructions.sh); this shows the same work in
// time, for a quick comparison.
#include <benchmark/benchmark.h>

#include <vector>

#include "model/form.h"
#include "scene/virtual_clock.h"

namespace {

using tarnivel::ElementChange;
using tarnivel::TForm1;
using tarnivel::VirtualClock;

// Strong light, running for a while: all 32 carriers and 4 photons in play.
struct Photovoltaic {
    VirtualClock clock;
    TForm1 form{clock};
    Photovoltaic() {
        form.FormCreate();
        form.ScrollBar1.SetPosition(1);
        form.ScrollBar1.SetPosition(2);
        for (int i = 0; i < 400; ++i) form.Timer2Timer();
    }
};

// 1.9 V, running: the placement with the most steps.
struct Electroluminescence {
    VirtualClock clock;
    TForm1 form{clock};
    Electroluminescence() {
        form.FormCreate();
        form.Panel3.Click();
        form.ScrollBar2.SetPosition(1);
        form.ScrollBar2.SetPosition(2);
        for (int i = 0; i < 400; ++i) form.Timer1Timer();
    }
};

template <class Scene>
void Drain(Scene& s, std::vector<ElementChange>& changes) {
    changes.clear();
    s.form.scene.TakeChanges(changes);
}

void BM_PlaceCarriersBaseline(benchmark::State& state) {
    Photovoltaic s;
    std::vector<ElementChange> changes;
    for (auto _ : state) {
        s.form.PlaceCarriers();
        Drain(s, changes);
    }
}
BENCHMARK(BM_PlaceCarriersBaseline);

void BM_Timer2Timer(benchmark::State& state) {
    Photovoltaic s;
    std::vector<ElementChange> changes;
    for (auto _ : state) {
        s.form.Timer2Timer();
        Drain(s, changes);
    }
}
BENCHMARK(BM_Timer2Timer);

void BM_Timer1Timer(benchmark::State& state) {
    Electroluminescence s;
    std::vector<ElementChange> changes;
    for (auto _ : state) {
        s.form.Timer1Timer();
        Drain(s, changes);
    }
}
BENCHMARK(BM_Timer1Timer);

}  // namespace

BENCHMARK_MAIN();
