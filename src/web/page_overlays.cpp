// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the page shows over and under the form when the user asks for it: the labels on
// the diagram and the explanation's strip, as the presentation floor's display lists
// (presentation/display_list.h), which the page draws with its one canvas adapter
// (display_painter.js). The page's only other use of a list is the explanation's text,
// which it also shows as real text in its DOM, placed from the strip's list.
#include <emscripten.h>

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "presentation/display_list.h"
#include "presentation/explanation.h"
#include "presentation/fit.h"
#include "presentation/labels.h"
#include "scene/pictures/picture.h"
#include "web/json_text.h"
#include "web/page.h"

namespace tarnivel {
namespace {

std::string overlayText;                 // the last JSON handed to the page
std::vector<std::uint8_t> spritePixels;  // the last sprite handed to the page

void RectJson(JsonText& out, const Rect& r) {
    out << '[' << r.left << ',' << r.top << ',' << r.width << ',' << r.height << ']';
}

void ColorJson(JsonText& out, std::uint32_t rgb) {
    out << "\"#";
    for (int shift = 20; shift >= 0; shift -= 4) out << kHex[(rgb >> shift) & 0xf];
    out << '"';
}

void ItemJson(JsonText& out, const DrawItem& item) {
    if (const auto* fill = std::get_if<FillItem>(&item)) {
        out << "{\"fill\":";
        RectJson(out, fill->rect);
        out << ",\"color\":";
        ColorJson(out, fill->color);
    } else if (const auto* text = std::get_if<TextItem>(&item)) {
        out << "{\"text\":";
        Quote(out, text->text);
        out << ",\"font\":\"" << (text->font == FontRole::Caption ? "caption" : "mark") << "\",\"pixels\":" << text->pixels
            << ",\"left\":" << text->left << ",\"baseline\":" << text->baseline << ",\"color\":";
        ColorJson(out, text->color);
        out << ",\"box\":";
        RectJson(out, text->box);
    } else {
        const SpriteItem& sprite = std::get<SpriteItem>(item);
        const Picture& picture = PictureOf(sprite.picture);
        out << "{\"sprite\":" << static_cast<int>(sprite.picture) << ",\"width\":" << picture.width
            << ",\"height\":" << picture.height << ",\"rect\":";
        RectJson(out, sprite.rect);
    }
    out << '}';
}

}  // namespace
}  // namespace tarnivel

extern "C" {

// Whether the form has the explanation's strip under it: every fit from now on counts it.
EMSCRIPTEN_KEEPALIVE void tarnivel_show_explanation_strip(int shown) { tarnivel::ShowExplanationStrip(shown != 0); }

// A display list of the state on show, in the language on show, at a whole `scale` (its
// device pixels): `which` 0 the labels on the diagram (LabelsDrawing), 1 the
// explanation's strip under the form (ExplanationDrawing: its ground, then one text a
// line), as JSON:
//   {"family": "Times New Roman", "items": [
//     {"fill": [l, t, w, h], "color": "#rrggbb"},
//     {"text": "E", "font": "caption"|"mark", "pixels": 13, "left": 700, "baseline": 90,
//      "color": "#000000", "box": [l, t, w, h]},
//     {"sprite": 3, "width": 17, "height": 17, "rect": [l, t, w, h]}, ...]}
// `family` is the captions' font (FontRole::Caption); a sprite's pixels come from
// tarnivel_sprite. Valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* tarnivel_display_list(int which, int scale) {
    using namespace tarnivel;
    const DisplayList list = which == 0 ? LabelsDrawing(PageForm(), scale)
                                        : ExplanationDrawing(Explanation(PageForm()), scale);
    JsonText out;
    out << "{\"family\":";
    Quote(out, LabelFont().family);
    out << ",\"items\":[";
    bool first = true;
    for (const DrawItem& item : list) {
        if (!first) out << ',';
        ItemJson(out, item);
        first = false;
    }
    out << "]}";
    overlayText = out.str();
    return overlayText.c_str();
}

// The picture numbered `picture` as the scene shows a sprite, RGBA, its see-through colour
// left out (transparent); its size is in the display list. Valid until the next call;
// null for a number that is no picture.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* tarnivel_sprite(int picture) {
    using namespace tarnivel;
    if (picture <= 0 || picture > kPictureCount) return nullptr;
    const Picture& p = PictureOf(static_cast<PictureId>(picture));
    spritePixels.assign(static_cast<std::size_t>(p.width) * p.height * 4, 0);
    std::uint8_t* pixel = spritePixels.data();
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x, pixel += 4) {
            const Rgb rgb = p.At(x, y);
            if (rgb == p.SeeThrough()) continue;
            pixel[0] = static_cast<std::uint8_t>(rgb >> 16);
            pixel[1] = static_cast<std::uint8_t>(rgb >> 8);
            pixel[2] = static_cast<std::uint8_t>(rgb);
            pixel[3] = 255;
        }
    }
    return spritePixels.data();
}

}  // extern "C"
