// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// tarnivel_gif_bench [FOLDER]: the driver's loop GIF of one period at scale 1, for the
// photovoltaic scene at illumination 1 and the electroluminescent scene at 1.9 V:
//
//   size     of the GIF that `gif FILE` writes (goal: at most 2 MB each);
//   time     to write one period (`gif FILE P-1`: P frames, every one drawn by the
//            window's view, diffed, indexed, encoded and written) against composing the
//            same number of frames (a tick and the window's client image for each, the
//            work any picture of them needs), measured in the same run, median of 5
//            alternating rounds (goal: at most 3x).
//
// Both are measured on the cycle: the loop form runs first, so every round covers the
// same states.
#include <QImage>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "qt_form/picture_writer.h"
#include "script/script_runner.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

bool Case(const char* what, const char* setup, const std::string& folder) {
    auto owned = std::make_unique<tarnivel::WindowPictures>();
    tarnivel::WindowPictures& pictures = *owned;
    std::ostringstream out, err;
    tarnivel::ScriptRunner runner(out, err, std::move(owned));
    const std::string file = folder + "/loop.gif";
    std::istringstream script(std::string(setup) + "gif " + file + "\n");
    if (runner.Run(script) != 0) {
        std::printf("%s: %s", what, err.str().c_str());
        return false;
    }
    long frames = 0;
    std::sscanf(out.str().c_str() + out.str().find(": ") + 2, "%ld", &frames);
    const auto bytes = std::filesystem::file_size(file);
    const double mb = static_cast<double>(bytes) / 1e6;
    std::printf("%s: one period %ld frames, %ju bytes (%.2f MB), goal <= 2 MB: %s\n", what, frames,
                static_cast<std::uintmax_t>(bytes), mb, mb <= 2.0 ? "meets the goal" : "MISSES the goal");

    std::vector<double> write, compose;
    for (int round = 0; round < 5; ++round) {
        auto start = Clock::now();
        for (long i = 0; i < frames; ++i) {
            if (i > 0) runner.RunLine("tick");
            const QImage image = pictures.ClientImage(runner.Form());
            if (image.isNull()) return false;
        }
        compose.push_back(Seconds(Clock::now() - start));
        // The compose rounds end where a write round starts: one period on, the same state.
        runner.RunLine("tick");
        start = Clock::now();
        if (!runner.RunLine("gif " + file + " " + std::to_string(frames - 1))) {
            std::printf("%s: %s\n", what, runner.Error().c_str());
            return false;
        }
        write.push_back(Seconds(Clock::now() - start));
        runner.RunLine("tick");
    }
    const double ratio = Median(write) / Median(compose);
    std::printf("%s: writing %ld frames %.3f s against composing them %.3f s: %.2fx, goal <= 3x: %s\n", what,
                frames, Median(write), Median(compose), ratio, ratio <= 3.0 ? "meets the goal" : "MISSES the goal");
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    const std::string folder = argc > 1 ? argv[1] : std::filesystem::temp_directory_path().string();
    bool ok = Case("illumination 1", "slide ScrollBar1 1\n", folder);
    ok = Case("1.9 V", "click Panel3\nslide ScrollBar2 1\nslide ScrollBar2 2\n", folder) && ok;
    return ok ? 0 : 1;
}
