// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/video_frames.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/pixdesc.h>
#include <libswscale/swscale.h>
}

#include <QFile>

#include <cmath>

namespace tarnivel::testing {

// Holds the FFmpeg state of one file. A non-null d_ means that the file opened and its decoder is
// ready: each failure in the constructor resets d_, and the queries then answer with empty or zero
// values.
struct VideoFrames::Decoder {
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    SwsContext* convert = nullptr;
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    int stream = -1;
    bool flushed = false;

    // FFmpeg's free functions accept null, so this also cleans up after a constructor that stopped
    // half-way, with no codec or converter yet.
    ~Decoder() {
        av_frame_free(&frame);
        av_packet_free(&packet);
        sws_freeContext(convert);
        avcodec_free_context(&codec);
        avformat_close_input(&format);
    }
};

VideoFrames::VideoFrames(const QString& path) : d_(std::make_unique<Decoder>()) {
    av_log_set_level(AV_LOG_QUIET);
    if (avformat_open_input(&d_->format, QFile::encodeName(path).constData(), nullptr, nullptr) < 0 ||
        avformat_find_stream_info(d_->format, nullptr) < 0) {
        error_ = "cannot open " + path.toStdString();
        d_.reset();
        return;
    }
    const AVCodec* codec = nullptr;
    d_->stream = av_find_best_stream(d_->format, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    if (d_->stream < 0 || codec == nullptr) {
        error_ = "no video stream";
        d_.reset();
        return;
    }
    d_->codec = avcodec_alloc_context3(codec);
    // Carries the stream's size, pixel format and extradata into the new context; H.264 in MP4,
    // for one, keeps its parameter sets there, not in the packets.
    avcodec_parameters_to_context(d_->codec, d_->format->streams[d_->stream]->codecpar);
    if (avcodec_open2(d_->codec, codec, nullptr) < 0) {
        error_ = "cannot decode";
        d_.reset();
    }
}

// Defaulted here because unique_ptr can delete Decoder only where the type is complete.
VideoFrames::~VideoFrames() = default;

bool VideoFrames::IsOpen() const { return d_ != nullptr; }
std::string VideoFrames::Container() const { return d_ ? d_->format->iformat->name : ""; }
std::string VideoFrames::Codec() const { return d_ ? avcodec_get_name(d_->codec->codec_id) : ""; }
std::string VideoFrames::PixelFormat() const {
    // The name is null for a format FFmpeg does not know, and a std::string must not be built from
    // null.
    const char* name = d_ ? av_get_pix_fmt_name(d_->codec->pix_fmt) : nullptr;
    return name != nullptr ? name : "";
}
int VideoFrames::Width() const { return d_ ? d_->codec->width : 0; }
int VideoFrames::Height() const { return d_ ? d_->codec->height : 0; }
double VideoFrames::FramesPerSecond() const {
    return d_ ? av_q2d(d_->format->streams[d_->stream]->avg_frame_rate) : 0;
}

// Asks the decoder for a frame first and feeds it a packet only on EAGAIN, since one packet may
// yield no frame yet, or several.
QImage VideoFrames::Next() {
    if (!d_) return {};
    for (;;) {
        const int got = avcodec_receive_frame(d_->codec, d_->frame);
        if (got == 0) break;
        if (got != AVERROR(EAGAIN)) return {};
        if (d_->flushed) return {};
        if (av_read_frame(d_->format, d_->packet) < 0) {
            d_->flushed = true;
            // A null packet starts draining: the decoder hands out the frames it held back for
            // reordering, then answers AVERROR_EOF, which ends Next with a null image.
            avcodec_send_packet(d_->codec, nullptr);
            continue;
        }
        if (d_->packet->stream_index == d_->stream) avcodec_send_packet(d_->codec, d_->packet);
        // Each packet read must be unreferenced, those of other streams too, before the next read
        // reuses it.
        av_packet_unref(d_->packet);
    }
    const AVFrame& f = *d_->frame;
    // The converter is rebuilt only when the frame size or format changes. BGR0 is the byte order
    // of Format_RGB32 on a little-endian machine.
    d_->convert = sws_getCachedContext(d_->convert, f.width, f.height, static_cast<AVPixelFormat>(f.format), f.width,
                                       f.height, AV_PIX_FMT_BGR0, SWS_BICUBIC | SWS_ACCURATE_RND | SWS_FULL_CHR_H_INT,
                                       nullptr, nullptr, nullptr);
    QImage image(f.width, f.height, QImage::Format_RGB32);
    std::uint8_t* out[1] = {image.bits()};
    const int outStride[1] = {static_cast<int>(image.bytesPerLine())};
    sws_scale(d_->convert, f.data, f.linesize, 0, f.height, out, outStride);
    return image;
}

double Psnr(const QImage& a, const QImage& b) {
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    if (x.width() < y.width() || x.height() < y.height()) return 0;
    double sum = 0;
    for (int row = 0; row < y.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < y.width(); ++col) {
            const int dr = qRed(p[col]) - qRed(q[col]), dg = qGreen(p[col]) - qGreen(q[col]),
                      db = qBlue(p[col]) - qBlue(q[col]);
            sum += dr * dr + dg * dg + db * db;
        }
    }
    // Averages over three channels per pixel. If every channel is off by 1, mse is 1 and the
    // result about 48.1 dB.
    const double mse = sum / (3.0 * y.width() * y.height());
    return mse == 0 ? 99.0 : 10.0 * std::log10(255.0 * 255.0 / mse);
}

}  // namespace tarnivel::testing
