// The table of the fifteen pictures: each picture is painted once, on its first use, and
// kept until the program ends, so PictureRaster is a lookup after that.
#include <array>
#include <mutex>
#include <stdexcept>

#include "scene/pictures/painting.h"
#include "scene/pictures/raster.h"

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
// shown (a band diagram of a state nobody sets) costs nothing.
struct Slot {
    std::once_flag painted;
    Raster raster;
};

}  // namespace

const Raster& PictureRaster(PictureId id) {
    static std::array<Slot, kPictureCount + 1> slots;
    const int i = static_cast<int>(id);
    if (i < 1 || i > kPictureCount) throw std::logic_error("no picture for PictureId::None");
    Slot& slot = slots[static_cast<std::size_t>(i)];
    std::call_once(slot.painted, [&] { slot.raster = Paint(id); });
    return slot.raster;
}

}  // namespace tarnivel
