// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Between VideoEncoder (video_encoder.h) and the video module it loads when a video is
// first written (tarnivel-video.so, ffmpeg_video.cpp, the one part of the programs that
// links FFmpeg): the writer's interface and the module's one entry point.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tarnivel {

class VideoWriter {
public:
    virtual ~VideoWriter() = default;
    virtual bool Open() = 0;
    virtual bool AddFrame(const std::uint32_t* pixels, std::ptrdiff_t stride) = 0;
    virtual bool Finish() = 0;
    virtual const std::string& Error() const = 0;
};

// Whether `path` ends in `type` (".mp4"), in any case.
inline bool EndsWith(std::string_view path, std::string_view type) {
    if (path.size() < type.size()) return false;
    const std::string_view end = path.substr(path.size() - type.size());
    return std::equal(end.begin(), end.end(), type.begin(), [](char a, char b) {
        return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
    });
}

inline constexpr const char* kVideoModule = "tarnivel-video.so";
inline constexpr const char* kMakeVideoWriter = "tarnivel_make_video_writer";
using MakeVideoWriter = VideoWriter* (*)(const char* path, int width, int height, int scale, int intervalMs);

}  // namespace tarnivel
