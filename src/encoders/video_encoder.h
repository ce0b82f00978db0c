// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Video through FFmpeg's libraries (libavcodec, libavformat, libswscale), for slides:
// frames of one size come in as 0xRRGGBB pixels, each pixel enlarged to an exact
// scale x scale block, and go out at one frame a tick.
//   .mp4    H.264 (libx264), yuv420p, the index at the front (fast start), so that
//           presentation programs and browsers play it at once
//   .webm   VP9 (libvpx-vp9), yuv420p
// H.264 in 4:2:0 needs an even width and height: an odd last column or row is repeated
// once (865 x 441 is stored as 866 x 442).
//
// The file is made in memory and written through ReplacingFile (opened by Open, so that a
// bad path fails at once) by Finish: until then an older file of the same name stays as
// it was, and a failure leaves no partial file.
//
// FFmpeg is loaded only when a video is opened: the encoding lives in the video module
// (tarnivel-video.so, beside the program or in its modules folder), so that the window
// and the driver start without FFmpeg's hundred-odd libraries.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace tarnivel {

class VideoWriter;

class VideoEncoder {
public:
    // `intervalMs`: how long each frame lasts (10 frames a second at 100 ms).
    VideoEncoder(std::string path, int width, int height, int scale, int intervalMs);
    ~VideoEncoder();
    VideoEncoder(const VideoEncoder&) = delete;
    VideoEncoder& operator=(const VideoEncoder&) = delete;

    // Whether the file name's type is one this writes (.mp4, .webm, any case).
    static bool Writes(std::string_view path);

    // Each returns false on failure with the reason in Error().
    bool Open();
    // `pixels`: width x height, 0xRRGGBB (the top byte is ignored), `stride` pixels a row.
    bool AddFrame(const std::uint32_t* pixels, std::ptrdiff_t stride);
    bool Finish();
    const std::string& Error() const;

private:
    std::string path_;
    int width_, height_, scale_, interval_;
    std::unique_ptr<VideoWriter> writer_;   // from the video module, once opened
    std::string error_;
};

}  // namespace tarnivel
