#include "presentation/fit.h"

#include <algorithm>

#include "scene/layout.h"

namespace tarnivel {

PixelSize FormSize() { return {StoredForm().clientWidth, StoredForm().clientHeight}; }

int FitScale(PixelSize room, PixelSize around) {
    const PixelSize form = FormSize();
    const int width = room.width - around.width;
    const int height = room.height - around.height;
    if (width < form.width || height < form.height) return 0;
    return std::min(width / form.width, height / form.height);
}

}  // namespace tarnivel
