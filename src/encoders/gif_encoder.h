// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Animated GIF through giflib: frames of one size come in as 0xRRGGBB pixels and go out
// indexed, every frame lasting the same delay, the file looping forever (the NETSCAPE2.0
// application extension, loop count 0).
//
// Palette: one global table of 256 entries, fixed at the first frame. The reserved
// colours (the scene's) are entries of their own and come out exact; the other colours
// of the first frame (the control panel's anti-aliased text) share the entries that are
// left, chosen by median cut and weighted by how often each colour appears; a colour
// without an entry of its own takes the nearest one. No dithering. The last entry is
// kept free: it stands for "unchanged" while a later frame is indexed.
//
// Frames after the first store only the rectangle that changed since the frame before,
// its unchanged pixels transparent (but for short gaps between changed pixels, written
// as they are), with disposal "leave in place": each frame is drawn over the one before
// it. The first frame is whole, so the last leads into the first. A later frame carries
// a colour table of its own with only the colours it uses (a few scene colours as a
// rule) and the transparent entry: shorter codes.
//
// The file is written through ReplacingFile: until Finish succeeds an older file of the
// same name stays as it was.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "encoders/replacing_file.h"

struct GifFileType;

namespace tarnivel {

class GifEncoder {
public:
    GifEncoder(const std::string& path, int width, int height, int scale, int delayCentiseconds,
               std::vector<std::uint32_t> reserved);
    ~GifEncoder();
    GifEncoder(const GifEncoder&) = delete;
    GifEncoder& operator=(const GifEncoder&) = delete;

    // Each returns false on failure with the reason in Error().
    bool Open();
    // `pixels`: width x height, 0xRRGGBB (the top byte is ignored), `stride` pixels a row.
    bool AddFrame(const std::uint32_t* pixels, std::ptrdiff_t stride);
    bool Finish();

    const std::string& Error() const { return error_; }
    // The palette as chosen at the first frame, the transparent entry not counted.
    const std::vector<std::uint32_t>& Palette() const { return palette_; }

private:
    static constexpr int kTransparent = 255;
    // Unchanged pixels between two changed ones of a row are written as they are when
    // there are at most this many; measured on both loops, files 7 % smaller than with
    // every unchanged pixel transparent.
    static constexpr int kGap = 64;

    bool Fail(const std::string& why);
    bool GifFailed(int code);
    void ChoosePalette(const std::uint32_t* pixels, std::ptrdiff_t stride);
    std::uint8_t IndexOf(std::uint32_t rgb);
    bool Start();
    struct Box {
        int left, top, right, bottom;
    };
    bool PutImage(GifFileType* gif, const Box& box, bool first);
    static int Output(GifFileType* gif, const unsigned char* bytes, int size);

    ReplacingFile file_;
    int width_, height_, scale_, delay_;
    std::vector<std::uint32_t> reserved_;
    GifFileType* gif_ = nullptr;
    std::vector<std::uint32_t> palette_;
    std::unordered_map<std::uint32_t, std::uint8_t> index_;
    std::vector<std::uint32_t> previous_;   // the last frame's pixels, 0xRRGGBB
    // The rectangle of the frame being written, as palette indices, and which entries
    // it uses.
    std::vector<std::uint8_t> indices_;
    std::array<bool, 256> used_{};
    std::vector<unsigned char> line_;
    int frames_ = 0;
    std::string error_;
};

}  // namespace tarnivel
