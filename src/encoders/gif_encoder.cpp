// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "encoders/gif_encoder.h"

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

namespace tarnivel {
namespace {

// Turns a run of equally sized RGB frames into an indexed GIF, written through giflib into a
// ReplacingFile. Calls go Open, AddFrame for each frame, then Finish. The first frame fixes
// palette_ and sends the header; a frame is then reduced to indices_ and used_ for one rectangle,
// which PutImage enlarges and writes. previous_ carries the pixels from one frame to the next, and
// index_ the colour lookups. The first failure stays in error_ and stops later frames and Finish.
constexpr std::uint32_t kRgbMask = 0xffffff;

int Channel(std::uint32_t rgb, int axis) { return static_cast<int>((rgb >> (16 - 8 * axis)) & 0xff); }

struct Shade {
    std::uint32_t rgb;
    std::uint64_t count;
};

// Median cut: the colours are split into at most `wanted` boxes, each time the box whose
// longest side, weighted by its pixels, is largest, at the weighted median of that side;
// each box gives the weighted mean of its colours.
std::vector<std::uint32_t> MedianCut(std::vector<Shade> shades, std::size_t wanted) {
    struct Box {
        std::size_t begin, end;
        int axis = 0;
        double score = 0;
    };
    auto measure = [&shades](Box& box) {
        std::array<int, 3> low{255, 255, 255}, high{0, 0, 0};
        std::uint64_t count = 0;
        for (std::size_t i = box.begin; i < box.end; ++i) {
            for (int a = 0; a < 3; ++a) {
                low[a] = std::min(low[a], Channel(shades[i].rgb, a));
                high[a] = std::max(high[a], Channel(shades[i].rgb, a));
            }
            count += shades[i].count;
        }
        box.axis = 0;
        for (int a = 1; a < 3; ++a) {
            if (high[a] - low[a] > high[box.axis] - low[box.axis]) box.axis = a;
        }
        const int range = high[box.axis] - low[box.axis];
        // -1 marks a box that cannot be split: a single colour, or no spread. Otherwise the score
        // is spread times pixels: a range of 30 over 100 pixels (3000) is split before a range of
        // 200 over 10 pixels (2000).
        box.score = box.end - box.begin < 2 || range == 0 ? -1 : static_cast<double>(range) * static_cast<double>(count);
    };
    std::vector<Box> boxes{{0, shades.size()}};
    measure(boxes[0]);
    while (boxes.size() < wanted) {
        auto best = std::max_element(boxes.begin(), boxes.end(),
                                     [](const Box& a, const Box& b) { return a.score < b.score; });
        // The best score is negative only when no box can be split, so fewer than `wanted` colours
        // may come back.
        if (best->score < 0) break;
        Box box = *best;
        std::sort(shades.begin() + static_cast<std::ptrdiff_t>(box.begin),
                  shades.begin() + static_cast<std::ptrdiff_t>(box.end), [&](const Shade& a, const Shade& b) {
                      return Channel(a.rgb, box.axis) < Channel(b.rgb, box.axis);
                  });
        std::uint64_t total = 0, half = 0;
        for (std::size_t i = box.begin; i < box.end; ++i) total += shades[i].count;
        std::size_t split = box.begin + 1;
        // Stops at the first shade where half the pixels are reached: counts 5, 1, 2 split after
        // the first, as 2 * 5 >= 8. The bound i + 1 < box.end leaves the last shade to the second
        // box, so neither is empty: counts 1, 1, 6 split after the second.
        for (std::size_t i = box.begin; i + 1 < box.end; ++i) {
            half += shades[i].count;
            split = i + 1;
            if (2 * half >= total) break;
        }
        Box first{box.begin, split}, second{split, box.end};
        measure(first);
        measure(second);
        *best = first;
        // Only after *best is overwritten: push_back may move the vector and leave best dangling.
        boxes.push_back(second);
    }
    std::vector<std::uint32_t> colors;
    for (const Box& box : boxes) {
        std::array<std::uint64_t, 3> sum{};
        std::uint64_t count = 0;
        for (std::size_t i = box.begin; i < box.end; ++i) {
            for (int a = 0; a < 3; ++a) sum[a] += static_cast<std::uint64_t>(Channel(shades[i].rgb, a)) * shades[i].count;
            count += shades[i].count;
        }
        std::uint32_t rgb = 0;
        // Half the count is added first, so that the division rounds to nearest: values 10, 20, 20
        // give (50 + 1) / 3 = 17.
        for (int a = 0; a < 3; ++a) rgb = rgb << 8 | static_cast<std::uint32_t>((sum[a] + count / 2) / count);
        colors.push_back(rgb);
    }
    return colors;
}

int Distance(std::uint32_t a, std::uint32_t b) {
    int d = 0;
    for (int axis = 0; axis < 3; ++axis) {
        const int c = Channel(a, axis) - Channel(b, axis);
        d += c * c;
    }
    return d;
}

}  // namespace

GifEncoder::GifEncoder(const std::string& path, int width, int height, int scale, int delayCentiseconds,
                       std::vector<std::uint32_t> reserved)
    : file_(path),
      width_(width),
      height_(height),
      scale_(scale),
      delay_(delayCentiseconds),
      reserved_(std::move(reserved)),
      previous_(static_cast<std::size_t>(width) * height),
      line_(static_cast<std::size_t>(width) * scale) {}

// After a failure, or without Finish, giflib's state is still open here. Closing it writes through
// Output into file_, which is still alive, as members are destroyed after this body.
GifEncoder::~GifEncoder() {
    if (gif_ != nullptr) EGifCloseFile(gif_, nullptr);
}

bool GifEncoder::Fail(const std::string& why) {
    if (error_.empty()) error_ = why;
    return false;
}

bool GifEncoder::GifFailed(int code) {
    // A failed write says more in the file's own words.
    if (!file_.Error().empty()) return Fail(file_.Error());
    return Fail(std::string("cannot encode the GIF: ") + GifErrorString(code));
}

// giflib's write callback: UserData is the `this` given to EGifOpen. giflib takes a count other
// than the size asked for as a failed write, so 0 reports the error.
int GifEncoder::Output(GifFileType* gif, const unsigned char* bytes, int size) {
    auto* self = static_cast<GifEncoder*>(gif->UserData);
    return self->file_.Write(bytes, static_cast<std::size_t>(size)) ? size : 0;
}

// No GIF bytes yet: the header holds the global colour table, which is known only at the first
// frame.
bool GifEncoder::Open() {
    if (!file_.Open()) return Fail(file_.Error());
    return true;
}

// Fills palette_ with the reserved colours first, then with those of this frame. Reserved ones
// also go into index_; the others are left to IndexOf, which finds an exact entry at distance 0.
void GifEncoder::ChoosePalette(const std::uint32_t* pixels, std::ptrdiff_t stride) {
    for (std::uint32_t rgb : reserved_) {
        if (palette_.size() >= kTransparent) break;
        // The size is the index the colour would get. For a duplicate emplace inserts nothing and
        // the palette does not grow: ff0000, ff0000, 0000ff give entries 0 and 1.
        if (index_.emplace(rgb & kRgbMask, static_cast<std::uint8_t>(palette_.size())).second) {
            palette_.push_back(rgb & kRgbMask);
        }
    }
    std::unordered_map<std::uint32_t, std::uint64_t> counts;
    for (int y = 0; y < height_; ++y) {
        const std::uint32_t* row = pixels + y * stride;
        for (int x = 0; x < width_; ++x) {
            const std::uint32_t rgb = row[x] & kRgbMask;
            if (!index_.contains(rgb)) ++counts[rgb];
        }
    }
    std::vector<Shade> shades;
    for (const auto& [rgb, count] : counts) shades.push_back({rgb, count});
    // The same input gives the same palette whatever the order of the hash table.
    std::sort(shades.begin(), shades.end(), [](const Shade& a, const Shade& b) { return a.rgb < b.rgb; });
    // With 12 reserved colours 243 entries are left. A frame with no more new colours than that
    // keeps them all exact.
    const std::size_t free = kTransparent - palette_.size();
    std::vector<std::uint32_t> chosen;
    if (shades.size() <= free) {
        for (const Shade& s : shades) chosen.push_back(s.rgb);
    } else {
        chosen = MedianCut(std::move(shades), free);
    }
    for (std::uint32_t rgb : chosen) palette_.push_back(rgb);
}

// palette_ must be final before the first call, since the answer is cached in index_: a colour is
// searched once and then keeps its entry in later frames. On equal distances the lower entry wins.
std::uint8_t GifEncoder::IndexOf(std::uint32_t rgb) {
    rgb &= kRgbMask;
    if (const auto found = index_.find(rgb); found != index_.end()) return found->second;
    std::size_t best = 0;
    for (std::size_t i = 1; i < palette_.size(); ++i) {
        if (Distance(palette_[i], rgb) < Distance(palette_[best], rgb)) best = i;
    }
    index_.emplace(rgb, static_cast<std::uint8_t>(best));
    return static_cast<std::uint8_t>(best);
}

bool GifEncoder::Start() {
    int code = 0;
    gif_ = EGifOpen(this, &GifEncoder::Output, &code);
    if (gif_ == nullptr) return GifFailed(code);
    std::vector<GifColorType> colors(256, GifColorType{0, 0, 0});
    for (std::size_t i = 0; i < palette_.size(); ++i) {
        colors[i] = {static_cast<GifByteType>(palette_[i] >> 16), static_cast<GifByteType>(palette_[i] >> 8),
                     static_cast<GifByteType>(palette_[i])};
    }
    ColorMapObject* map = GifMakeMapObject(256, colors.data());
    if (map == nullptr) return Fail("cannot encode the GIF: out of memory");
    // Extensions need GIF89a, and the version goes out with the screen descriptor, so it is set
    // first.
    EGifSetGifVersion(gif_, true);
    const int put = EGifPutScreenDesc(gif_, width_ * scale_, height_ * scale_, 8, 0, map);
    GifFreeMapObject(map);
    if (put != GIF_OK) return GifFailed(gif_->Error);

    // Loop for ever: NETSCAPE2.0, sub-block 1, loop count 0.
    static const unsigned char kLoop[] = {1, 0, 0};
    if (EGifPutExtensionLeader(gif_, APPLICATION_EXT_FUNC_CODE) != GIF_OK ||
        EGifPutExtensionBlock(gif_, 11, "NETSCAPE2.0") != GIF_OK ||
        EGifPutExtensionBlock(gif_, sizeof kLoop, kLoop) != GIF_OK || EGifPutExtensionTrailer(gif_) != GIF_OK) {
        return GifFailed(gif_->Error);
    }
    return true;
}

bool GifEncoder::AddFrame(const std::uint32_t* pixels, std::ptrdiff_t stride) {
    if (!error_.empty()) return false;
    const bool first = frames_ == 0;
    Box box{0, 0, width_, height_};
    if (first) {
        ChoosePalette(pixels, stride);
        if (!Start()) return false;
    } else {
        // Starts inside out, so that the first changed row sets every side; if it stays so, right
        // <= left tells that nothing changed.
        box = {width_, height_, 0, 0};
        for (int y = 0; y < height_; ++y) {
            const std::uint32_t* row = pixels + y * stride;
            const std::uint32_t* before = previous_.data() + static_cast<std::ptrdiff_t>(y) * width_;
            if (std::memcmp(row, before, sizeof(std::uint32_t) * static_cast<std::size_t>(width_)) == 0) continue;
            // The rows differ somewhere, so both scans stop inside the row without a bound check.
            int x0 = 0, x1 = width_ - 1;
            while (row[x0] == before[x0]) ++x0;
            while (row[x1] == before[x1]) --x1;
            box.left = std::min(box.left, x0);
            box.right = std::max(box.right, x1 + 1);
            box.top = std::min(box.top, y);
            box.bottom = y + 1;
        }
        // Nothing changed: one transparent pixel keeps the frame and its delay.
        if (box.right <= box.left) box = {0, 0, 1, 1};
    }
    const int width = box.right - box.left, height = box.bottom - box.top;

    // The palette index of every pixel of the rectangle. In later frames an unchanged
    // pixel is transparent, except in a gap of at most kGap pixels between changed pixels
    // of its row: there it is written as it is, so that a moving sprite or a dash strip is
    // stored whole and the encoder meets the same rows again.
    indices_.resize(static_cast<std::size_t>(width) * height);
    used_.fill(false);
    used_[kTransparent] = !first;
    for (int y = box.top; y < box.bottom; ++y) {
        const std::uint32_t* row = pixels + y * stride;
        std::uint32_t* before = previous_.data() + static_cast<std::ptrdiff_t>(y) * width_;
        std::uint8_t* out = indices_.data() + static_cast<std::ptrdiff_t>(y - box.top) * width - box.left;
        // Runs of one colour are the rule: the last lookup is kept.
        std::uint32_t lastRgb = row[box.left] ^ 1;
        std::uint8_t lastIndex = 0;
        auto index = [&](int x) {
            if (row[x] != lastRgb) {
                lastRgb = row[x];
                lastIndex = IndexOf(row[x]);
                used_[lastIndex] = true;
            }
            out[x] = lastIndex;
        };
        if (first) {
            for (int x = box.left; x < box.right; ++x) index(x);
        } else {
            // Far enough left that the first changed pixel closes no gap: at x = box.left the gap
            // would be 64 + 2 - 1 = 65, above kGap.
            int lastChanged = box.left - kGap - 2;
            int x = box.left;
            while (x < box.right) {
                const int start = x;
                while (x < box.right && row[x] == before[x]) ++x;
                // Transparent first, whatever the length; a short gap is overwritten below once a
                // changed pixel ends it. The unchanged tail of a row has no such end and stays
                // transparent.
                std::fill(out + start, out + x, static_cast<std::uint8_t>(kTransparent));
                if (x == box.right) break;
                // Changed pixels at 10 and 15 leave 15 - 10 - 1 = 4 between them, so 11 to 14 are
                // written with their own colours.
                if (x - lastChanged - 1 <= kGap) {
                    for (int g = lastChanged + 1; g < x; ++g) index(g);
                }
                index(x);
                lastChanged = x++;
            }
        }
        // Only after the row was compared. Pixels outside the rectangle are equal in both frames,
        // so copying the rectangle brings previous_ fully up to date.
        std::copy(row + box.left, row + box.right, before + box.left);
    }
    if (!PutImage(gif_, box, first)) return GifFailed(gif_->Error);
    ++frames_;
    return true;
}

// Sends the control extension, the descriptor and then the rows, the order GIF asks for. It reads
// indices_ and used_ as AddFrame left them, so both must belong to `box`.
bool GifEncoder::PutImage(GifFileType* gif, const Box& box, bool first) {
    const int width = box.right - box.left, height = box.bottom - box.top;
    // A later frame gets a table of the colours it uses: the fewer, the shorter the codes.
    std::array<std::uint8_t, 256> local{};
    ColorMapObject* map = nullptr;
    if (!first) {
        std::vector<GifColorType> colors;
        for (int i = 0; i < 256; ++i) {
            if (!used_[i] || i == kTransparent) continue;
            local[i] = static_cast<std::uint8_t>(colors.size());
            const std::uint32_t rgb = palette_[i];
            colors.push_back({static_cast<GifByteType>(rgb >> 16), static_cast<GifByteType>(rgb >> 8),
                              static_cast<GifByteType>(rgb)});
        }
        // The transparent entry follows the colours, and the table size must be a power of two: 5
        // colours put it at 5 and need 6 entries, so 8. With no colours it is entry 0 of 2.
        local[kTransparent] = static_cast<std::uint8_t>(colors.size());
        int size = 2;
        while (size < static_cast<int>(colors.size()) + 1) size *= 2;
        colors.resize(static_cast<std::size_t>(size), GifColorType{0, 0, 0});
        map = GifMakeMapObject(size, colors.data());
        if (map == nullptr) return false;
    }

    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSE_DO_NOT;
    control.UserInputFlag = false;
    control.DelayTime = delay_;
    control.TransparentColor = first ? NO_TRANSPARENT_COLOR : local[kTransparent];
    GifByteType extension[4];
    const auto length = EGifGCBToExtension(&control, extension);
    const bool described =
        EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension) == GIF_OK &&
        EGifPutImageDesc(gif, box.left * scale_, box.top * scale_, width * scale_, height * scale_, false, map) ==
            GIF_OK;
    // Freed before the result is looked at, so on both paths. For the first frame it is null,
    // which giflib accepts, and the image then uses the global table.
    GifFreeMapObject(map);
    if (!described) return false;
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* in = indices_.data() + static_cast<std::ptrdiff_t>(y) * width;
        unsigned char* out = line_.data();
        if (first && scale_ == 1) {
            std::copy(in, in + width, out);
        } else if (scale_ == 1) {
            for (int x = 0; x < width; ++x) out[x] = local[in[x]];
        } else {
            for (int x = 0; x < width; ++x) {
                const std::uint8_t index = first ? in[x] : local[in[x]];
                for (int k = 0; k < scale_; ++k) *out++ = index;
            }
        }
        // One enlarged row goes out scale_ times: at scale 2 the indices 4, 7 become 4, 4, 7, 7,
        // sent twice.
        for (int k = 0; k < scale_; ++k) {
            if (EGifPutLine(gif, line_.data(), width * scale_) != GIF_OK) return false;
        }
    }
    return true;
}

bool GifEncoder::Finish() {
    if (!error_.empty()) return false;
    if (gif_ == nullptr) return Fail("cannot encode the GIF: no frame");
    int code = 0;
    const int closed = EGifCloseFile(gif_, &code);
    // Cleared whatever the result, so that the destructor does not close it again.
    gif_ = nullptr;
    if (closed != GIF_OK) return GifFailed(code);
    // The file remembers a failed write, so one that giflib did not report still stops the commit.
    if (!file_.Commit()) return Fail(file_.Error());
    return true;
}

}  // namespace tarnivel
