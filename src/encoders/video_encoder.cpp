// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// VideoEncoder: finds and loads the video module on the first video (see video_encoder.h)
// and hands the frames to the writer it makes.
#include "encoders/video_encoder.h"

#include <dlfcn.h>
#include <unistd.h>

#include <utility>
#include <vector>

#include "encoders/video_writer.h"

#ifdef TARNIVEL_VIDEO_LINKED
// Linked in (the sanitizers' build, src/encoders/CMakeLists.txt) rather than loaded.
extern "C" tarnivel::VideoWriter* tarnivel_make_video_writer(const char* path, int width, int height, int scale,
                                                             int intervalMs);
#endif

namespace tarnivel {
namespace {

#ifndef TARNIVEL_VIDEO_LINKED
// The folder of the running program, from /proc/self/exe; empty if unknown.
std::string ProgramFolder() {
    std::vector<char> path(4096);
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size() - 1);
    if (length <= 0) return {};
    const std::string program(path.data(), static_cast<std::size_t>(length));
    return program.substr(0, program.rfind('/'));
}
#endif

// The module's entry point, looked for beside the program (the build folder) and then in
// its library folder (installed); null with `why` if neither loads. Loaded once.
MakeVideoWriter LoadModule(std::string& why) {
#ifdef TARNIVEL_VIDEO_LINKED
    why.clear();
    return tarnivel_make_video_writer;
#else
    static MakeVideoWriter make = nullptr;
    static std::string failure;   // why it did not load, once tried
    if (make == nullptr && failure.empty()) {
        const std::string folder = ProgramFolder();
        std::string reason;
        for (const std::string& place : {folder + "/" + kVideoModule,
                                         folder + "/" TARNIVEL_VIDEO_MODULE_FROM_PROGRAM "/" + kVideoModule}) {
            void* module = dlopen(place.c_str(), RTLD_NOW | RTLD_LOCAL);
            if (module == nullptr) {
                reason = dlerror();
                continue;
            }
            make = reinterpret_cast<MakeVideoWriter>(dlsym(module, kMakeVideoWriter));
            if (make != nullptr) break;
            reason = place + " has no " + kMakeVideoWriter;
        }
        if (make == nullptr) failure = "videos need " + std::string(kVideoModule) + ", which did not load: " + reason;
    }
    why = failure;
    return make;
#endif
}

}  // namespace

VideoEncoder::VideoEncoder(std::string path, int width, int height, int scale, int intervalMs)
    : path_(std::move(path)), width_(width), height_(height), scale_(scale), interval_(intervalMs) {}

VideoEncoder::~VideoEncoder() = default;

bool VideoEncoder::Writes(std::string_view path) { return EndsWith(path, ".mp4") || EndsWith(path, ".webm"); }

bool VideoEncoder::Open() {
    std::string why;
    const MakeVideoWriter make = LoadModule(why);
    if (make == nullptr) {
        error_ = "cannot write " + path_ + ": " + why;
        return false;
    }
    writer_.reset(make(path_.c_str(), width_, height_, scale_, interval_));
    return writer_->Open();
}

bool VideoEncoder::AddFrame(const std::uint32_t* pixels, std::ptrdiff_t stride) {
    return writer_ != nullptr && writer_->AddFrame(pixels, stride);
}

bool VideoEncoder::Finish() { return writer_ != nullptr && writer_->Finish(); }

const std::string& VideoEncoder::Error() const { return writer_ != nullptr ? writer_->Error() : error_; }

}  // namespace tarnivel
