// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How fast the scene is composed, measured against copying a frame of the same size in
// the same run, and how much of the window a tick of the photovoltaic animation makes
// stale.
//
//   ComposeAll/...      a full 865 x 441 composite; the goal is at most 3x MemcpyFrame
//   PhotovoltaicCycle   illumination 1, then 1304 ticks of Timer2Timer; each tick's
//                       changes turn into stale rectangles, which are recomposed. Reports
//                       the mean and largest area repainted per tick as % of the client
//                       area (goal: mean at most 15 %).
//
// At the end the run prints each composite's time as a ratio to MemcpyFrame.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "model/form.h"
#include "scene/compositor.h"
#include "scene/scene.h"
#include "scene/timer.h"

namespace tarnivel {
namespace {

constexpr std::size_t kFramePixels = std::size_t{kSceneWidth} * kSceneHeight;

void MemcpyFrame(benchmark::State& state) {
    std::vector<Rgb> from(kFramePixels, 0x123456), to(kFramePixels, 0);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), kFramePixels * sizeof(Rgb));
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kFramePixels * sizeof(Rgb)));
}
BENCHMARK(MemcpyFrame)->Unit(benchmark::kMicrosecond);

void ComposeAll(benchmark::State& state, void (*setUp)(Scene&)) {
    Scene scene;
    setUp(scene);
    Compositor compositor(scene);
    compositor.ComposeAll();  // pictures and their runs built before timing
    for (auto _ : state) {
        compositor.ComposeAll();
        benchmark::DoNotOptimize(compositor.Frame().pixels.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kFramePixels * sizeof(Rgb)));
}

void StartState(Scene& scene) {
    for (std::string_view name : {"Image35", "Image33", "Image34", "Image37", "Image32", "Image38", "Image36",
                                  "Image39", "Image21", "Image44", "Image20", "Image45", "Image19", "Image46",
                                  "Image18", "Image47"}) {
        scene.ImageNamed(name).SetVisible(false);
    }
}

// Strong light: every carrier, four photons, both signs and the load-circuit dashes.
void StrongLight(Scene& scene) {
    scene.ImageNamed("Image2").SetVisible(false);
    scene.ImageNamed("Image31").SetVisible(true);
    for (std::string_view name : {"Image1", "Image3", "Image4", "Image10", "Image5", "Image6", "Image56", "Image57",
                                  "Image58", "Image59", "Image60", "Image61"}) {
        scene.ImageNamed(name).SetVisible(true);
    }
}

BENCHMARK_CAPTURE(ComposeAll, StartState, StartState)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ComposeAll, StrongLight, StrongLight)->Unit(benchmark::kMicrosecond);

// The area of the union of rectangles inside the frame, counted on a mask that is
// cleared again afterwards.
std::int64_t UnionArea(const std::vector<Rect>& rects, std::vector<unsigned char>& mask) {
    std::int64_t area = 0;
    for (const Rect& r : rects) {
        for (int y = r.top; y < r.Bottom(); ++y) {
            unsigned char* row = &mask[static_cast<std::size_t>(y) * kSceneWidth];
            for (int x = r.left; x < r.Right(); ++x) {
                area += row[x] == 0;
                row[x] = 1;
            }
        }
    }
    for (const Rect& r : rects) {
        for (int y = r.top; y < r.Bottom(); ++y) {
            std::memset(&mask[static_cast<std::size_t>(y) * kSceneWidth + r.left], 0, static_cast<std::size_t>(r.width));
        }
    }
    return area;
}

void PhotovoltaicCycle(benchmark::State& state) {
    constexpr int kTicks = 1304;
    std::vector<unsigned char> mask(kFramePixels, 0);
    std::vector<ElementChange> changes;
    std::vector<Rect> rects;
    double meanPercent = 0, maxPercent = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ManualTimerService timers;
        TForm1 form(timers);
        form.FormCreate();
        Compositor compositor(form.scene);
        form.ScrollBar1.SetPosition(1);
        form.scene.TakeChanges();
        compositor.ComposeAll();
        state.ResumeTiming();

        std::int64_t total = 0, largest = 0;
        for (int tick = 0; tick < kTicks; ++tick) {
            form.Timer2Timer();
            changes.clear();
            rects.clear();
            form.scene.TakeChanges(changes);
            StaleRects(changes, rects);
            for (const Rect& r : rects) compositor.Compose(r);
            const std::int64_t area = UnionArea(rects, mask);
            total += area;
            largest = std::max(largest, area);
        }
        benchmark::DoNotOptimize(compositor.Frame().pixels.data());
        meanPercent = 100.0 * double(total) / kTicks / double(kFramePixels);
        maxPercent = 100.0 * double(largest) / double(kFramePixels);
    }
    state.counters["ticks"] = kTicks;
    state.counters["mean_area_pct"] = meanPercent;
    state.counters["max_area_pct"] = maxPercent;
}
BENCHMARK(PhotovoltaicCycle)->Unit(benchmark::kMillisecond);

// Prints, after the usual table, each composite's time as a ratio to MemcpyFrame: the
// mean over repetitions (or the mean aggregate when only aggregates are reported), in
// wall-clock and in CPU time, the latter being steadier on a busy machine.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            const bool mean = run.run_type == Run::RT_Aggregate && run.aggregate_name == "mean";
            if (run.run_type != Run::RT_Iteration && !mean) continue;
            Times& t = (mean ? means_ : iterations_)[run.run_name.str()];
            const double scale = Scale(run.time_unit);
            t.real += run.GetAdjustedRealTime() * scale;
            t.cpu += run.GetAdjustedCPUTime() * scale;
            ++t.runs;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        std::map<std::string, Times> times = iterations_;
        for (const auto& [name, t] : means_) times[name] = t;
        const auto baseline = times.find("MemcpyFrame");
        if (baseline == times.end()) return;
        const Times& memcpy = baseline->second;
        std::printf("\nRatio to MemcpyFrame (%.1f us wall, %.1f us CPU) in this run:\n", memcpy.Real() / 1e3,
                    memcpy.Cpu() / 1e3);
        for (const auto& [name, t] : times) {
            if (name.rfind("ComposeAll", 0) != 0) continue;
            std::printf("  %-24s %.2fx wall, %.2fx CPU\n", name.c_str(), t.Real() / memcpy.Real(), t.Cpu() / memcpy.Cpu());
        }
    }

private:
    struct Times {
        double real = 0, cpu = 0;  // ns, summed over runs
        int runs = 0;
        double Real() const { return real / runs; }
        double Cpu() const { return cpu / runs; }
    };

    static double Scale(benchmark::TimeUnit unit) {
        switch (unit) {
            case benchmark::kNanosecond: return 1;
            case benchmark::kMicrosecond: return 1e3;
            case benchmark::kMillisecond: return 1e6;
            case benchmark::kSecond: return 1e9;
        }
        return 1;
    }

    std::map<std::string, Times> iterations_;
    std::map<std::string, Times> means_;
};

}  // namespace
}  // namespace tarnivel

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    tarnivel::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
