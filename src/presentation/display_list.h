// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What is drawn over and beside the scene, as a short list of primitives that every
// edition draws with one adapter of its own (QPainter, GDI, canvas 2D): filled
// rectangles, text runs and the scene's own sprites. Places and sizes come from here,
// in device pixels at the scale asked for; fonts stay the platform's, chosen by role.
// Which parts of the window went stale when a list changes comes from comparing the old
// list with the new (StaleAreas), not from rules in each front end.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "model/form.h"
#include "scene/geometry.h"
#include "scene/pictures/picture.h"

namespace tarnivel {

// The fonts a text run may ask for: the form's captions (a bold serif: Times New Roman,
// or what the platform gives for it), and the pace mark's plain sans serif.
enum class FontRole { Caption, Mark };

struct FillItem {
    Rect rect;
    std::uint32_t color;   // 0xRRGGBB
    bool operator==(const FillItem&) const = default;
};

// One run of text, drawn whole from `left` on its `baseline` (never letter by letter:
// a platform's own spacing keeps the words whole); `box` is all it may ink.
struct TextItem {
    std::string text;
    FontRole font = FontRole::Caption;
    int pixels = 0;
    int left = 0;
    int baseline = 0;
    std::uint32_t color = 0;
    Rect box;
    bool operator==(const TextItem&) const = default;
};

// A sprite of the scene as the scene shows it (its see-through colour left out),
// stretched to `rect`.
struct SpriteItem {
    PictureId picture;
    Rect rect;
    bool operator==(const SpriteItem&) const = default;
};

using DrawItem = std::variant<FillItem, TextItem, SpriteItem>;
using DisplayList = std::vector<DrawItem>;

// Everything the item may change on screen.
Rect AreaOf(const DrawItem& item);

// The areas to repaint when `before` is replaced by `after`: those of the items that are
// in one list and not at the same place in the other.
std::vector<Rect> StaleAreas(const DisplayList& before, const DisplayList& after);

// The labels on the diagram at `scale` (presentation/labels.h).
DisplayList LabelsDrawing(const TForm1& form, int scale);

// The explanation's strip under the form at `scale`, in form coordinates: its ground and
// its lines (presentation/explanation.h).
DisplayList ExplanationDrawing(std::string_view text, int scale);

}  // namespace tarnivel
