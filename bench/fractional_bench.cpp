// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The cost of a full-screen frame at the sharp fractional scale on a 1366 x 768
// projector (the form drawn at 2, then reduced smoothly to 1366 x 696) against the frame
// at the whole scale 2 (the form drawn at 2, as on 1920 x 1080), in the same run.
//
//   WholeFrame        the form's widgets drawn at scale 2: 1730 x 882
//   FractionalFrame   the same, reduced to 1366 x 696 on a 1366 x 768 view
//
// Goal: a fractional frame within one tick of the 1.9 V animation (its 50 ms timer).
// At the end the run prints the fractional frame against the whole one and against
// the tick. Qt's offscreen platform unless QT_QPA_PLATFORM says otherwise.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>

#include <cstdio>
#include <map>
#include <string>

#include "qt_form/form_view.h"
#include "desktop/reduced_view.h"
#include "model/form.h"
#include "presentation/fit.h"
#include "scene/timer.h"

namespace tarnivel {
namespace {

constexpr double kTickSeconds = 0.050;   // the 1.9 V animation's timer

struct Form {
    ManualTimerService timers;
    TForm1 form{timers};
    FormView view{form};
    Form() {
        form.FormCreate();
        view.Mirror();
    }
};

void WholeFrame(benchmark::State& state) {
    Form form;
    form.view.SetScale(2);
    QImage frame(form.view.Widget().size(), QImage::Format_RGB32);
    for (auto _ : state) {
        form.view.Widget().render(&frame);
        benchmark::DoNotOptimize(frame.constBits());
    }
}
BENCHMARK(WholeFrame)->Unit(benchmark::kMillisecond);

void FractionalFrame(benchmark::State& state) {
    Form form;
    const FitPlan plan = PlanFit({1366, 768});
    form.view.SetScale(plan.scale);
    ReducedView reduced(form.view.Widget(), nullptr);
    reduced.resize(1366, 768);
    reduced.SetFormSize(QSize(plan.size.width, plan.size.height));
    QImage frame(reduced.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        reduced.render(&frame);
        benchmark::DoNotOptimize(frame.constBits());
    }
}
BENCHMARK(FractionalFrame)->Unit(benchmark::kMillisecond);

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        // Single runs, or the mean of repetitions.
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "mean") continue;
            seconds_[run.run_name.function_name] = run.GetAdjustedRealTime() / 1000.0;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        const double whole = seconds_["WholeFrame"];
        const double fractional = seconds_["FractionalFrame"];
        if (whole <= 0 || fractional <= 0) return;
        std::printf("fractional frame: %.2fx the whole-scale frame, %.2f of a 1.9 V tick (goal <= 1)\n",
                    fractional / whole, fractional / kTickSeconds);
    }

private:
    std::map<std::string, double> seconds_;
};

}  // namespace
}  // namespace tarnivel

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    tarnivel::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
