// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/display_list.h"

#include <algorithm>

#include "presentation/explanation.h"
#include "presentation/labels.h"
#include "presentation/looks.h"
#include "presentation/text_metrics.h"
#include "scene/layout.h"
#include "scene/colors.h"

namespace tarnivel {
namespace {

// Builds the draw lists that front ends paint: one from the labels LabelsOnShow places, one from
// the explanation text that ExplanationLines wraps. Both builders put their items in paint order
// and in device pixels, and keep nothing between calls. StaleAreas compares two finished lists by
// whole-item equality, so whatever affects how an item looks must be a field of that item, or its
// change goes unnoticed.
constexpr std::uint32_t kInk = 0x000000;

}  // namespace

Rect AreaOf(const DrawItem& item) {
    if (const auto* fill = std::get_if<FillItem>(&item)) return fill->rect;
    if (const auto* text = std::get_if<TextItem>(&item)) return text->box;
    return std::get<SpriteItem>(item).rect;
}

std::vector<Rect> StaleAreas(const DisplayList& before, const DisplayList& after) {
    std::vector<Rect> stale;
    // Both directions are needed: the first pass gives the places where old items must be wiped,
    // the second those where new items appear. A moved item yields two areas, and one recoloured
    // in place yields its area twice.
    const auto note = [&stale](const DisplayList& from, const DisplayList& other) {
        for (const DrawItem& item : from) {
            if (std::find(other.begin(), other.end(), item) != other.end()) continue;
            const Rect area = AreaOf(item);
            if (!area.Empty()) stale.push_back(area);
        }
    };
    note(before, after);
    note(after, before);
    return stale;
}

DisplayList LabelsDrawing(const TForm1& form, int scale) {
    const DiagramLabels labels = LabelsOnShow(form, scale);
    DisplayList list;
    for (const DiagramLabel& label : labels.texts) {
        list.push_back(TextItem{label.text, FontRole::Caption, label.pixels, label.left, label.baseline, kInk, label.box});
        // Plain words have no subscript. Where there is one, it carries the box of the whole
        // symbol, so either item's area covers both.
        if (label.subscript.empty()) continue;
        list.push_back(TextItem{label.subscript, FontRole::Caption, label.subscriptPixels, label.subscriptLeft,
                                label.subscriptBaseline, kInk, label.box});
    }
    for (const LegendSprite& sprite : labels.sprites) list.push_back(SpriteItem{sprite.picture, sprite.rect});
    if (labels.bracket) {
        const Rect& b = *labels.bracket;
        const int k = std::max(1, b.height / 6);   // one scene pixel deep
        list.push_back(FillItem{{b.left, b.top, b.width, k}, kInk});
        list.push_back(FillItem{{b.left, b.top, k, b.height}, kInk});
        list.push_back(FillItem{{b.Right() - k, b.top, k, b.height}, kInk});
    }
    return list;
}

DisplayList ExplanationDrawing(std::string_view text, int scale) {
    const Rect strip{0, kFormClientHeight * scale, kFormClientWidth * scale, ExplanationHeight() * scale};
    DisplayList list{FillItem{strip, ColorRgb(StoredForm().color)}};
    const int pixels = CaptionFontOf(ControlKind::Label).pixels * scale;
    const int margin = kExplanationMargin * scale;
    int baseline = strip.top + margin + Ascent(pixels);
    // The lines are broken at scale 1 and only their places and sizes are multiplied, so the
    // breaks are the same at every scale.
    for (const std::string& line : ExplanationLines(text)) {
        // The baseline less the ascent is the line's top again, so the first box starts exactly
        // one margin below the strip's top.
        const Rect box{margin, baseline - Ascent(pixels), strip.width - 2 * margin, LineHeight(pixels)};
        list.push_back(TextItem{line, FontRole::Caption, pixels, margin, baseline, kInk, box});
        baseline += LineHeight(pixels);
    }
    return list;
}

}  // namespace tarnivel
