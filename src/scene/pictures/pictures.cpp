// The table of the fifteen pictures: each picture is painted once, on its first use, and
// kept as runs until the program ends, so PictureOf is a lookup after that.
#include <algorithm>
#include <array>
#include <iterator>
#include <mutex>
#include <stdexcept>

#include "scene/pictures/painting.h"
#include "scene/pictures/picture.h"

namespace tarnivel {
namespace painting {

void PaintMap(Raster& r, int x0, int y0, std::initializer_list<std::string_view> rows,
              std::span<const Ink> inks) {
    int y = y0;
    for (std::string_view row : rows) {
        for (int i = 0; i < static_cast<int>(row.size()); ++i) {
            for (const Ink& ink : inks) {
                if (ink.symbol == row[i]) r.Set(x0 + i, y, ink.color);
            }
        }
        ++y;
    }
}

}  // namespace painting

namespace {

Raster Paint(PictureId id) {
    using namespace painting;
    switch (id) {
        case PictureId::BandEquilibrium:
        case PictureId::BandIllumination1:
        case PictureId::BandIllumination2:
        case PictureId::BandVoltage17:
        case PictureId::BandVoltage19: return PaintBandDiagram(id);
        case PictureId::Electron: return PaintElectron();
        case PictureId::Hole: return PaintHole();
        case PictureId::IncomingPhoton: return PaintIncomingPhoton();
        case PictureId::EmittedPhoton: return PaintEmittedPhoton();
        case PictureId::PlusSign: return PaintSign(true);
        case PictureId::MinusSign: return PaintSign(false);
        case PictureId::LoadCircuit:
        case PictureId::BatteryCircuit: return PaintCircuit(id);
        case PictureId::DashStripHorizontal: return PaintHorizontalDashStrip();
        case PictureId::DashStripVertical: return PaintVerticalDashStrip();
        case PictureId::None: break;
    }
    throw std::logic_error("no picture for PictureId::None");
}

// One slot per picture, painted the first time it is asked for: a picture that is never
// shown (a band diagram of a state nobody sets) costs nothing. The raster it is painted
// on lives only until its runs are made.
struct Slot {
    std::once_flag painted;
    Picture picture;
};

}  // namespace

Picture Compact(const Raster& raster) {
    Picture p;
    p.width = raster.width;
    p.height = raster.height;
    p.seeThroughPixel = raster.pixels.empty() ? 0 : raster.At(0, raster.height - 1) | kOpaque;
    p.rowStart.reserve(static_cast<std::size_t>(raster.height) + 1);
    for (int y = 0; y < raster.height; ++y) {
        p.rowStart.push_back(static_cast<std::uint32_t>(p.runs.size()));
        const Rgb* row = raster.pixels.data() + static_cast<std::size_t>(y) * raster.width;
        int x = 0;
        while (x < raster.width) {
            const int start = x;
            while (x < raster.width && row[x] == row[start]) ++x;
            p.runs.push_back({static_cast<std::int16_t>(start), static_cast<std::int16_t>(x - start), row[start]});
        }
    }
    p.rowStart.push_back(static_cast<std::uint32_t>(p.runs.size()));
    p.runs.shrink_to_fit();
    return p;
}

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
    std::call_once(slot.painted, [&] { slot.picture = Compact(Paint(id)); });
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
