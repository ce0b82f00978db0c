// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The video module (tarnivel-video.so), the one part of the programs that links FFmpeg's
// libraries (libavcodec, libavformat, libswscale): VideoEncoder (video_encoder.h) loads
// it when a video is first written, so that the window and the driver start without
// FFmpeg's many libraries.
#include "encoders/video_writer.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/error.h>
#include <libavutil/imgutils.h>
#include <libavutil/log.h>
#include <libavutil/mem.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "encoders/replacing_file.h"

namespace tarnivel {
namespace {

constexpr int kIoBuffer = 1 << 16;

// The file as it is being made: the muxer writes, seeks and, for the fast start, reads
// it back through a second context, as it would a file on disk.
struct MemoryFile {
    std::vector<std::uint8_t> bytes;
};

struct Cursor {
    MemoryFile* file;
    std::int64_t at = 0;
};

int WriteBytes(void* opaque, std::uint8_t* data, int size) {
    auto& c = *static_cast<Cursor*>(opaque);
    auto& bytes = c.file->bytes;
    const auto end = static_cast<std::size_t>(c.at) + static_cast<std::size_t>(size);
    if (end > bytes.size()) bytes.resize(end);
    std::memcpy(bytes.data() + c.at, data, static_cast<std::size_t>(size));
    c.at += size;
    return size;
}

int ReadBytes(void* opaque, std::uint8_t* data, int size) {
    auto& c = *static_cast<Cursor*>(opaque);
    const auto total = static_cast<std::int64_t>(c.file->bytes.size());
    const int n = static_cast<int>(std::min<std::int64_t>(size, total - c.at));
    if (n <= 0) return AVERROR_EOF;
    std::memcpy(data, c.file->bytes.data() + c.at, static_cast<std::size_t>(n));
    c.at += n;
    return n;
}

std::int64_t SeekBytes(void* opaque, std::int64_t offset, int whence) {
    auto& c = *static_cast<Cursor*>(opaque);
    const auto total = static_cast<std::int64_t>(c.file->bytes.size());
    switch (whence & ~AVSEEK_FORCE) {
        case AVSEEK_SIZE: return total;
        case SEEK_SET: c.at = offset; break;
        case SEEK_CUR: c.at += offset; break;
        case SEEK_END: c.at = total + offset; break;
        default: return AVERROR(EINVAL);
    }
    if (c.at < 0) c.at = 0;
    return c.at;
}

AVIOContext* OpenCursor(MemoryFile& file, bool writing) {
    auto* buffer = static_cast<unsigned char*>(av_malloc(kIoBuffer));
    if (buffer == nullptr) return nullptr;
    auto* cursor = new Cursor{&file};
    AVIOContext* io = avio_alloc_context(buffer, kIoBuffer, writing ? 1 : 0, cursor, ReadBytes,
                                         writing ? WriteBytes : nullptr, SeekBytes);
    if (io == nullptr) {
        delete cursor;
        av_free(buffer);
    }
    return io;
}

void CloseCursor(AVIOContext*& io) {
    if (io == nullptr) return;
    avio_flush(io);
    delete static_cast<Cursor*>(io->opaque);
    av_freep(&io->buffer);
    avio_context_free(&io);
}

// The fast start moves the index to the front after the last frame: the muxer opens its
// output a second time, for reading, by name. The name here is the file in memory.
int ReopenInMemory(AVFormatContext* format, AVIOContext** io, const char*, int flags, AVDictionary**) {
    if (flags & AVIO_FLAG_WRITE) return AVERROR(EPERM);
    *io = OpenCursor(*static_cast<MemoryFile*>(format->opaque), false);
    return *io != nullptr ? 0 : AVERROR(ENOMEM);
}

int CloseInMemory(AVFormatContext*, AVIOContext* io) {
    CloseCursor(io);
    return 0;
}

std::string FfmpegWords(int code) {
    char words[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, words, sizeof words);
    return words;
}

}  // namespace

// VideoWriter through FFmpeg; see video_encoder.h for what it writes.
class FfmpegVideo final : public VideoWriter {
public:
    FfmpegVideo(std::string path, int width, int height, int scale, int intervalMs);
    ~FfmpegVideo() override;
    bool Open() override;
    bool AddFrame(const std::uint32_t* pixels, std::ptrdiff_t stride) override;
    bool Finish() override;
    const std::string& Error() const override { return error_; }

private:
    struct Codec;
    bool Fail(const std::string& why);
    bool FfmpegFailed(int code);
    bool Drain(bool flush);

    std::string path_;
    int width_, height_, scale_, interval_;
    std::unique_ptr<ReplacingFile> file_;
    std::unique_ptr<Codec> codec_;
    std::string error_;
};

struct FfmpegVideo::Codec {
    MemoryFile file;
    AVIOContext* io = nullptr;
    AVFormatContext* format = nullptr;
    AVCodecContext* encoder = nullptr;
    AVStream* stream = nullptr;
    SwsContext* convert = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    int width = 0, height = 0;          // as stored: the scaled size, made even for H.264
    std::vector<std::uint32_t> scaled;  // the frame enlarged, 0xRRGGBB
    std::int64_t frames = 0;
    bool headerWritten = false;

    ~Codec() {
        av_packet_free(&packet);
        av_frame_free(&frame);
        sws_freeContext(convert);
        avcodec_free_context(&encoder);
        if (format != nullptr) avformat_free_context(format);
        CloseCursor(io);
    }
};

FfmpegVideo::FfmpegVideo(std::string path, int width, int height, int scale, int intervalMs)
    : path_(std::move(path)), width_(width), height_(height), scale_(scale), interval_(std::max(1, intervalMs)) {}

FfmpegVideo::~FfmpegVideo() = default;

bool FfmpegVideo::Fail(const std::string& why) {
    error_ = "cannot write " + path_ + ": " + why;
    codec_.reset();
    return false;
}

bool FfmpegVideo::FfmpegFailed(int code) { return Fail(FfmpegWords(code)); }

bool FfmpegVideo::Open() {
    const bool mp4 = EndsWith(path_, ".mp4");
    if (!mp4 && !EndsWith(path_, ".webm")) return Fail("a video is an .mp4 or a .webm file");
    file_ = std::make_unique<ReplacingFile>(path_);
    if (!file_->Open()) {
        error_ = file_->Error();
        return false;
    }
    // The driver's error stream carries its own messages; the libraries' notes stay out.
    av_log_set_level(AV_LOG_QUIET);
    auto c = std::make_unique<Codec>();
    c->width = width_ * scale_;
    c->height = height_ * scale_;
    if (mp4) {
        c->width += c->width % 2;
        c->height += c->height % 2;
    }
    const char* encoderName = mp4 ? "libx264" : "libvpx-vp9";
    const AVCodec* codec = avcodec_find_encoder_by_name(encoderName);
    if (codec == nullptr) return Fail(std::string("this build has no ") + encoderName + " encoder");
    int code = avformat_alloc_output_context2(&c->format, nullptr, mp4 ? "mp4" : "webm", nullptr);
    if (code < 0) return FfmpegFailed(code);
    c->encoder = avcodec_alloc_context3(codec);
    c->frame = av_frame_alloc();
    c->packet = av_packet_alloc();
    c->io = OpenCursor(c->file, true);
    if (c->encoder == nullptr || c->frame == nullptr || c->packet == nullptr || c->io == nullptr) {
        return FfmpegFailed(AVERROR(ENOMEM));
    }
    AVCodecContext& e = *c->encoder;
    e.width = c->width;
    e.height = c->height;
    e.pix_fmt = AV_PIX_FMT_YUV420P;
    e.time_base = AVRational{interval_, 1000};
    e.framerate = AVRational{1000, interval_};
    e.color_range = AVCOL_RANGE_MPEG;
    e.colorspace = AVCOL_SPC_SMPTE170M;
    e.color_primaries = AVCOL_PRI_SMPTE170M;
    e.color_trc = AVCOL_TRC_SMPTE170M;
    e.gop_size = 10 * 1000 / interval_;   // a key frame every 10 seconds: quick seeking
    if (c->format->oformat->flags & AVFMT_GLOBALHEADER) e.flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    AVDictionary* options = nullptr;
    if (mp4) {
        // Flat colours and sharp edges: "animation" keeps them, crf 24 keeps every frame
        // above 35 dB against the picture (bench/video_bench.cpp).
        av_dict_set(&options, "preset", "slow", 0);
        av_dict_set(&options, "tune", "animation", 0);
        av_dict_set(&options, "crf", "24", 0);
    } else {
        av_dict_set(&options, "crf", "38", 0);
        av_dict_set(&options, "b", "0", 0);
        av_dict_set(&options, "deadline", "good", 0);
        av_dict_set(&options, "cpu-used", "2", 0);   // 4 left the 20 fps loops at 0.38 of the GIF
        av_dict_set(&options, "row-mt", "1", 0);
    }
    code = avcodec_open2(c->encoder, codec, &options);
    av_dict_free(&options);
    if (code < 0) return FfmpegFailed(code);

    c->stream = avformat_new_stream(c->format, nullptr);
    if (c->stream == nullptr) return FfmpegFailed(AVERROR(ENOMEM));
    c->stream->time_base = e.time_base;
    c->stream->avg_frame_rate = e.framerate;
    code = avcodec_parameters_from_context(c->stream->codecpar, c->encoder);
    if (code < 0) return FfmpegFailed(code);

    c->format->pb = c->io;
    c->format->opaque = &c->file;
    c->format->io_open = ReopenInMemory;
    c->format->io_close2 = CloseInMemory;
    AVDictionary* muxing = nullptr;
    if (mp4) av_dict_set(&muxing, "movflags", "+faststart", 0);
    code = avformat_write_header(c->format, &muxing);
    av_dict_free(&muxing);
    if (code < 0) return FfmpegFailed(code);
    c->headerWritten = true;

    c->frame->format = AV_PIX_FMT_YUV420P;
    c->frame->width = c->width;
    c->frame->height = c->height;
    code = av_frame_get_buffer(c->frame, 0);
    if (code < 0) return FfmpegFailed(code);
    // 0xRRGGBB words in memory are B, G, R, 0 bytes.
    c->convert = sws_getContext(c->width, c->height, AV_PIX_FMT_BGR0, c->width, c->height, AV_PIX_FMT_YUV420P,
                                SWS_BICUBIC | SWS_ACCURATE_RND | SWS_FULL_CHR_H_INP, nullptr, nullptr, nullptr);
    if (c->convert == nullptr) return Fail("no colour conversion to yuv420p");
    c->scaled.resize(static_cast<std::size_t>(c->width) * static_cast<std::size_t>(c->height));
    codec_ = std::move(c);
    return true;
}

bool FfmpegVideo::AddFrame(const std::uint32_t* pixels, std::ptrdiff_t stride) {
    if (!codec_) return Fail(error_.empty() ? "the video is not open" : error_);
    Codec& c = *codec_;
    // Each pixel an exact scale x scale block; the even size's extra column and row
    // repeat the last ones.
    for (int y = 0; y < c.height; ++y) {
        const std::uint32_t* in = pixels + std::min(y / scale_, height_ - 1) * stride;
        std::uint32_t* out = c.scaled.data() + static_cast<std::ptrdiff_t>(y) * c.width;
        for (int x = 0; x < c.width; ++x) out[x] = in[std::min(x / scale_, width_ - 1)];
    }
    int code = av_frame_make_writable(c.frame);
    if (code < 0) return FfmpegFailed(code);
    const auto* source = reinterpret_cast<const std::uint8_t*>(c.scaled.data());
    const int sourceStride = c.width * 4;
    sws_scale(c.convert, &source, &sourceStride, 0, c.height, c.frame->data, c.frame->linesize);
    c.frame->pts = c.frames++;
    code = avcodec_send_frame(c.encoder, c.frame);
    if (code < 0) return FfmpegFailed(code);
    return Drain(false);
}

// Hands every packet the encoder has ready to the muxer; at the end (`flush`) all of them.
bool FfmpegVideo::Drain(bool flush) {
    Codec& c = *codec_;
    for (;;) {
        const int code = avcodec_receive_packet(c.encoder, c.packet);
        if (code == AVERROR(EAGAIN) && !flush) return true;
        if (code == AVERROR_EOF) return true;
        if (code < 0) return FfmpegFailed(code);
        av_packet_rescale_ts(c.packet, c.encoder->time_base, c.stream->time_base);
        c.packet->stream_index = c.stream->index;
        const int written = av_interleaved_write_frame(c.format, c.packet);
        if (written < 0) return FfmpegFailed(written);
    }
}

bool FfmpegVideo::Finish() {
    if (!codec_) return Fail(error_.empty() ? "the video is not open" : error_);
    Codec& c = *codec_;
    if (c.frames == 0) return Fail("a video needs at least one frame");
    int code = avcodec_send_frame(c.encoder, nullptr);
    if (code < 0) return FfmpegFailed(code);
    if (!Drain(true)) return false;
    code = av_write_trailer(c.format);
    if (code < 0) return FfmpegFailed(code);
    CloseCursor(c.io);
    c.format->pb = nullptr;
    const bool written = file_->Write(c.file.bytes.data(), c.file.bytes.size()) && file_->Commit();
    if (!written) error_ = file_->Error();
    codec_.reset();
    file_.reset();
    return written;
}

}  // namespace tarnivel

extern "C" __attribute__((visibility("default"))) tarnivel::VideoWriter* tarnivel_make_video_writer(
    const char* path, int width, int height, int scale, int intervalMs) {
    return new tarnivel::FfmpegVideo(path, width, height, scale, intervalMs);
}
