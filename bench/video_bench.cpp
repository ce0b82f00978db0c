// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// tarnivel_video_bench [FOLDER]: the driver's loop as a video beside the GIF of the same
// loop, in one run, for the photovoltaic scene at illumination 1 (scales 1 and 2) and the
// electroluminescent scene at 1.9 V (scale 1):
//
//   size     of `video FILE.mp4` (H.264) and `video FILE.webm` (VP9) against `gif FILE`
//            (goal: at most a quarter of the GIF's size);
//   PSNR     of each decoded frame against the driver's picture of that moment (the
//            window's client image, enlarged as `png` does it), the lowest of the loop
//            (goal: at least 35 dB every frame).
//
// Every file starts from the same state after the same lines, so that frame i of each is
// the same state; the pictures to compare are drawn again by a fresh runner's loop.
#include <QImage>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "qt_form/picture_writer.h"
#include "script/script_runner.h"
#include "support/video_frames.h"

namespace {

using tarnivel::testing::Psnr;
using tarnivel::testing::VideoFrames;

constexpr double kGoalRatio = 0.25;
constexpr double kGoalPsnr = 35.0;

// Compares each frame of the loop, as drawn, with the next frame of the video.
class Comparing final : public tarnivel::AnimationRecording {
public:
    Comparing(tarnivel::WindowPictures& pictures, VideoFrames& video, int scale)
        : pictures_(pictures), video_(video), scale_(scale) {}

    std::string AddFrame(tarnivel::TForm1& form) override {
        const QImage drawn = pictures_.ClientImage(form);
        const QImage shown = drawn.scaled(drawn.width() * scale_, drawn.height() * scale_, Qt::IgnoreAspectRatio,
                                          Qt::FastTransformation);
        const QImage decoded = video_.Next();
        if (decoded.isNull()) return "the video has fewer frames than the loop";
        const double psnr = Psnr(decoded, shown);
        if (frames_++ == 0 || psnr < lowest_) lowest_ = psnr;
        return {};
    }
    std::string Finish() override { return video_.Next().isNull() ? "" : "the video has more frames than the loop"; }
    double Lowest() const { return lowest_; }

private:
    tarnivel::WindowPictures& pictures_;
    VideoFrames& video_;
    int scale_;
    long frames_ = 0;
    double lowest_ = 0;
};

bool Write(const std::string& setup, const std::string& line, std::string& said) {
    std::ostringstream out, err;
    tarnivel::ScriptRunner runner(out, err, tarnivel::MakePictureWriter());
    std::istringstream script(setup + line + "\n");
    const bool ok = runner.Run(script) == 0;
    said = ok ? out.str() : err.str();
    return ok;
}

// The lowest PSNR of the video's frames against the loop drawn again; negative on failure.
double LowestPsnr(const std::string& setup, const std::string& file, int scale, std::string& problem) {
    VideoFrames video(QString::fromStdString(file));
    if (!video.IsOpen()) {
        problem = video.Error();
        return -1;
    }
    auto owned = std::make_unique<tarnivel::WindowPictures>();
    tarnivel::WindowPictures& pictures = *owned;
    std::ostringstream out, err;
    tarnivel::ScriptRunner runner(out, err, std::move(owned));
    std::istringstream script(setup);
    runner.Run(script);
    Comparing comparing(pictures, video, scale);
    const auto loop = runner.StartLoop(0);
    while (!loop->Done()) {
        if (!loop->Step(comparing)) {
            problem = loop->Problem();
            return -1;
        }
    }
    problem = comparing.Finish();
    return problem.empty() ? comparing.Lowest() : -1;
}

bool Case(const char* what, const std::string& setup, const std::string& folder) {
    std::string said;
    const std::string gif = folder + "/loop.gif";
    if (!Write(setup, "gif " + gif, said)) {
        std::printf("%s: %s", what, said.c_str());
        return false;
    }
    long frames = 0;
    std::sscanf(said.c_str() + said.find(": ") + 2, "%ld", &frames);
    const auto gifBytes = std::filesystem::file_size(gif);
    std::printf("%s: %ld frames, GIF %ju bytes\n", what, frames, static_cast<std::uintmax_t>(gifBytes));
    const int scale = setup.find("scale 2") != std::string::npos ? 2 : 1;
    bool met = true;
    for (const char* type : {"mp4", "webm"}) {
        const std::string file = folder + "/loop." + type;
        if (!Write(setup, "video " + file, said)) {
            std::printf("%s: %s", what, said.c_str());
            return false;
        }
        const auto bytes = std::filesystem::file_size(file);
        const double ratio = static_cast<double>(bytes) / static_cast<double>(gifBytes);
        std::string problem;
        const double psnr = LowestPsnr(setup, file, scale, problem);
        if (psnr < 0) {
            std::printf("%s, %s: %s\n", what, type, problem.c_str());
            return false;
        }
        const bool ok = ratio <= kGoalRatio && psnr >= kGoalPsnr;
        met = met && ok;
        std::printf("%s, %s: %ju bytes, %.3f of the GIF (goal <= %.2f), lowest frame PSNR %.1f dB (goal >= %.0f): %s\n",
                    what, type, static_cast<std::uintmax_t>(bytes), ratio, kGoalRatio, psnr, kGoalPsnr,
                    ok ? "meets the goals" : "MISSES a goal");
    }
    return met;
}

}  // namespace

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const std::string folder = argc > 1 ? argv[1] : std::filesystem::temp_directory_path().string();
    bool met = Case("photovoltaic, illumination 1, scale 1", "slide ScrollBar1 1\n", folder);
    met = Case("photovoltaic, illumination 1, scale 2", "slide ScrollBar1 1\nscale 2\n", folder) && met;
    met = Case("electroluminescence, 1,9 V, scale 1", "click Panel3\nslide ScrollBar2 2\n", folder) && met;
    return met ? 0 : 1;
}
