// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The table of the fifteen pictures: each picture is painted once, on its first use, and
// kept as runs until the program ends, so PictureOf is a lookup after that.
#include <algorithm>
#include <array>
#include <iterator>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "scene/pictures/painting.h"
#include "scene/pictures/picture.h"

namespace tarnivel {

namespace {

Picture Paint(PictureId id) {
    using namespace painting;
    switch (id) {
        case PictureId::BandEquilibrium:
        case PictureId::BandIllumination1:
        case PictureId::BandIllumination2:
        case PictureId::BandVoltage17:
        case PictureId::BandVoltage19: return PaintBandDiagramRuns(id);
        case PictureId::Electron: return Compact(PaintElectron());
        case PictureId::Hole: return Compact(PaintHole());
        case PictureId::IncomingPhoton: return Compact(PaintIncomingPhoton());
        case PictureId::EmittedPhoton: return Compact(PaintEmittedPhoton());
        case PictureId::PlusSign: return Compact(PaintSign(true));
        case PictureId::MinusSign: return Compact(PaintSign(false));
        case PictureId::LoadCircuit:
        case PictureId::BatteryCircuit: return Compact(PaintCircuit(id));
        case PictureId::DashStripHorizontal: return Compact(PaintHorizontalDashStrip());
        case PictureId::DashStripVertical: return Compact(PaintVerticalDashStrip());
        case PictureId::None: break;
    }
    throw std::logic_error("no picture for PictureId::None");
}

// One slot per picture, painted the first time it is asked for: a picture that is never
// shown (a band diagram of a state nobody sets) costs nothing. The raster a small picture
// is painted on lives only until its runs are made.
struct Slot {
    std::once_flag painted;
    Picture picture;
};

}  // namespace

namespace {

// Appends the runs of one row of pixels.
void AddRow(Picture& p, const Rgb* row) {
    p.rowStart.push_back(static_cast<std::uint32_t>(p.runs.size()));
    int x = 0;
    while (x < p.width) {
        const int start = x;
        while (x < p.width && row[x] == row[start]) ++x;
        p.runs.push_back({static_cast<std::int16_t>(start), static_cast<std::int16_t>(x - start), row[start]});
    }
}

}  // namespace

Picture Compact(const Raster& raster) {
    Picture p;
    p.width = raster.width;
    p.height = raster.height;
    p.seeThroughPixel = raster.pixels.empty() ? 0 : raster.At(0, raster.height - 1) | kOpaque;
    p.rowStart.reserve(static_cast<std::size_t>(raster.height) + 1);
    for (int y = 0; y < raster.height; ++y) AddRow(p, raster.pixels.data() + static_cast<std::size_t>(y) * raster.width);
    p.rowStart.push_back(static_cast<std::uint32_t>(p.runs.size()));
    p.runs.shrink_to_fit();
    return p;
}

namespace painting {

Picture Compact(const SpanCanvas& canvas) {
    // The spans by row, each row's in painting order (a counting sort).
    const auto rows = static_cast<std::size_t>(canvas.height);
    std::vector<std::uint32_t> first(rows + 1, 0);
    for (const SpanCanvas::Span& s : canvas.spans) ++first[static_cast<std::size_t>(s.y) + 1];
    std::uint32_t most = 0;   // the most spans on one row
    for (std::size_t y = 1; y <= rows; ++y) {
        most = std::max(most, first[y]);
        first[y] += first[y - 1];
    }
    std::vector<std::uint32_t> order(canvas.spans.size());
    {
        std::vector<std::uint32_t> next(first.begin(), first.end() - 1);
        for (std::uint32_t i = 0; i < canvas.spans.size(); ++i) order[next[static_cast<std::size_t>(canvas.spans[i].y)]++] = i;
    }

    // Each row starts as one run of the background; a span cuts the runs it covers and
    // lies between what is left of them; then neighbours of one colour become one run.
    // Plain arrays sized once: this runs before the page's first frame, in code that
    // WebAssembly compiles without inlining.
    using Run = Picture::Run;
    const auto run = [](int x, int end, Rgb pixel) {
        return Run{static_cast<std::int16_t>(x), static_cast<std::int16_t>(end - x), pixel};
    };
    const std::size_t widest = 2 * static_cast<std::size_t>(most) + 1;   // a span adds two runs at most
    std::vector<Run> buffers(2 * widest);
    Run* row = buffers.data();
    Run* cut = row + widest;

    Picture p;
    p.width = canvas.width;
    p.height = canvas.height;
    p.rowStart.resize(rows + 1);
    p.runs.resize(2 * canvas.spans.size() + rows);
    Run* const runs = p.runs.data();
    std::size_t kept = 0;
    for (std::size_t y = 0; y < rows; ++y) {
        std::size_t count = 1;
        row[0] = run(0, canvas.width, canvas.background | kOpaque);
        for (auto k = first[y]; k < first[y + 1]; ++k) {
            const SpanCanvas::Span& s = canvas.spans[order[k]];
            const int from = std::max<int>(s.x0, 0);
            const int to = std::min<int>(s.x1 + 1, canvas.width);
            if (from >= to) continue;
            std::size_t m = 0;
            bool placed = false;
            for (std::size_t i = 0; i < count; ++i) {
                const Run r = row[i];
                const int end = r.x + r.length;
                if (end <= from) {
                    cut[m++] = r;
                    continue;
                }
                if (r.x < from) cut[m++] = run(r.x, from, r.pixel);
                if (!placed) {
                    cut[m++] = run(from, to, s.color | kOpaque);
                    placed = true;
                }
                if (end > to) cut[m++] = run(r.x > to ? r.x : to, end, r.pixel);
            }
            std::swap(row, cut);
            count = m;
        }
        p.rowStart[y] = static_cast<std::uint32_t>(kept);
        for (std::size_t i = 0; i < count; ++i) {
            if (kept > p.rowStart[y] && runs[kept - 1].pixel == row[i].pixel) {
                runs[kept - 1].length = static_cast<std::int16_t>(runs[kept - 1].length + row[i].length);
            } else {
                runs[kept++] = row[i];
            }
        }
        if (y + 1 == rows) p.seeThroughPixel = row[0].pixel;
    }
    p.rowStart[rows] = static_cast<std::uint32_t>(kept);
    p.runs.resize(kept);
    p.runs.shrink_to_fit();
    return p;
}

}  // namespace painting

Rgb Picture::At(int x, int y) const {
    const auto first = runs.begin() + rowStart[static_cast<std::size_t>(y)];
    const auto last = runs.begin() + rowStart[static_cast<std::size_t>(y) + 1];
    const auto after = std::upper_bound(first, last, x, [](int px, const Run& run) { return px < run.x; });
    return std::prev(after)->pixel & ~kOpaque;
}

const Picture& PictureOf(PictureId id) {
    static std::array<Slot, kPictureCount + 1> slots;
    const int i = static_cast<int>(id);
    if (i < 1 || i > kPictureCount) throw std::logic_error("no picture for PictureId::None");
    Slot& slot = slots[static_cast<std::size_t>(i)];
    std::call_once(slot.painted, [&] { slot.picture = Paint(id); });
    return slot.picture;
}

Raster PictureRaster(PictureId id) {
    const Picture& p = PictureOf(id);
    Raster r(p.width, p.height, kWhite);
    for (int y = 0; y < p.height; ++y) {
        Rgb* row = r.pixels.data() + static_cast<std::size_t>(y) * p.width;
        for (auto k = p.rowStart[static_cast<std::size_t>(y)]; k < p.rowStart[static_cast<std::size_t>(y) + 1]; ++k) {
            const Picture::Run& run = p.runs[k];
            std::fill_n(row + run.x, run.length, run.pixel);
        }
    }
    return r;
}

}  // namespace tarnivel
