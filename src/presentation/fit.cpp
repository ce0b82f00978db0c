// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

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

int CaptionLeft(const Label& label, int width) {
    const Element* parent = label.Parent();
    if (parent == nullptr || parent->Kind() != ElementKind::Panel) return label.Left();
    const auto& panel = static_cast<const Panel&>(*parent);
    const int bevel = panel.BevelOuter() == Bevel::None ? 0 : panel.BevelWidth();
    return std::max(bevel, std::min(label.Left(), panel.Width() - bevel - width));
}

}  // namespace tarnivel
