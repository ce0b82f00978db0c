// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// VideoEncoder for a driver built without FFmpeg (tarnivel-script-plain, the one the
// leak check runs under valgrind, which cannot load Debian's FFmpeg: see
// docs/implementation-notes.md). Linked into an executable before the encoders' library,
// it stands in for video_encoder.cpp, so that nothing pulls FFmpeg in: every video fails
// at Open with the reason, as a bad path would, and nothing is written.
#include "encoders/video_encoder.h"

#include <utility>

#include "encoders/replacing_file.h"

namespace tarnivel {

struct VideoEncoder::Codec {};

VideoEncoder::VideoEncoder(std::string path, int width, int height, int scale, int intervalMs)
    : path_(std::move(path)), width_(width), height_(height), scale_(scale), interval_(intervalMs) {}

VideoEncoder::~VideoEncoder() = default;

bool VideoEncoder::Writes(std::string_view path) {
    const auto endsWith = [path](std::string_view type) {
        return path.size() >= type.size() && path.substr(path.size() - type.size()) == type;
    };
    return endsWith(".mp4") || endsWith(".webm");
}

bool VideoEncoder::Open() { return Fail("this build of the driver writes no videos"); }

bool VideoEncoder::AddFrame(const std::uint32_t*, std::ptrdiff_t) { return false; }

bool VideoEncoder::Finish() { return false; }

bool VideoEncoder::Fail(const std::string& why) {
    error_ = "cannot write " + path_ + ": " + why;
    return false;
}

}  // namespace tarnivel
