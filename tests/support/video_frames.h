// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A video file read back with FFmpeg's libraries, for the tests and the bench: what its
// one stream is (codec, pixel format, size, frame rate) and its frames one by one as
// RGB32 pictures; and the PSNR of two pictures.
#pragma once

#include <QImage>
#include <QString>

#include <memory>
#include <string>

namespace tarnivel::testing {

class VideoFrames {
public:
    explicit VideoFrames(const QString& path);
    ~VideoFrames();

    bool IsOpen() const;
    const std::string& Error() const { return error_; }
    std::string Container() const;   // "mov,mp4,m4a,3gp,3g2,mj2", "matroska,webm"
    std::string Codec() const;       // "h264", "vp9"
    std::string PixelFormat() const; // "yuv420p"
    int Width() const;
    int Height() const;
    double FramesPerSecond() const;

    // The next frame, decoded and converted to RGB32; a null image after the last.
    QImage Next();

private:
    struct Decoder;
    std::unique_ptr<Decoder> d_;
    std::string error_;
};

// Peak signal-to-noise ratio over the red, green and blue of `a` against `b` in the
// rectangle of `b`'s size (a video may be a pixel larger, made even); 99 for equal ones.
double Psnr(const QImage& a, const QImage& b);

}  // namespace tarnivel::testing
