// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the page shows over and under the form when the user asks for it: the labels on
// the diagram and the explanation's strip. The presentation floor places both for the
// model on screen; the page only draws them (the labels on a canvas of their own over
// the scene, the explanation as text in the page's DOM).
#include <emscripten.h>

#include <cstdint>
#include <string>
#include <vector>

#include "presentation/explanation.h"
#include "presentation/fit.h"
#include "presentation/labels.h"
#include "presentation/looks.h"
#include "presentation/text_metrics.h"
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

}  // namespace
}  // namespace tarnivel

extern "C" {

// Whether the form has the explanation's strip under it: every fit from now on counts it.
EMSCRIPTEN_KEEPALIVE void tarnivel_show_explanation_strip(int shown) { tarnivel::ShowExplanationStrip(shown != 0); }

// The explanation of the state on show, in the language on show, as JSON:
//   {"text": "Bez osvětlení ...", "lines": ["Bez osvětlení je ...", ...], "height": 67,
//    "margin": 8, "lineHeight": 17}
// its lines wrapped to the form's width as every edition wraps them; the strip's height
// and the lines' spacing in form pixels.
EMSCRIPTEN_KEEPALIVE const char* tarnivel_explanation() {
    using namespace tarnivel;
    const std::string_view text = Explanation(PageForm());
    JsonText out;
    out << "{\"text\":";
    Quote(out, text);
    out << ",\"lines\":[";
    bool first = true;
    for (const std::string& line : ExplanationLines(text)) {
        out << (first ? "" : ",");
        Quote(out, line);
        first = false;
    }
    out << "],\"height\":" << ExplanationHeight() << ",\"margin\":" << kExplanationMargin
        << ",\"lineHeight\":" << LineHeight(CaptionFontOf(ControlKind::Label).pixels) << '}';
    overlayText = out.str();
    return overlayText.c_str();
}

// The labels of the state on show at a whole `scale`, in its device pixels, as JSON:
//   {"family": "Times New Roman", "texts": [{"text": "E", "box": [l, t, w, h], "left": 700,
//    "baseline": 90, "pixels": 13, "subscript": "C", "subLeft": 709, "subBaseline": 93,
//    "subPixels": 11}, ...], "sprites": [{"picture": 3, "width": 17, "height": 17,
//    "rect": [l, t, w, h]}, ...], "bracket": [l, t, w, h] or null}
// A sprite's pixels come from tarnivel_sprite.
EMSCRIPTEN_KEEPALIVE const char* tarnivel_labels(int scale) {
    using namespace tarnivel;
    const DiagramLabels labels = LabelsOnShow(PageForm(), scale);
    JsonText out;
    out << "{\"family\":";
    Quote(out, LabelFont().family);
    out << ",\"texts\":[";
    bool first = true;
    for (const DiagramLabel& t : labels.texts) {
        out << (first ? "" : ",") << "{\"text\":";
        Quote(out, t.text);
        out << ",\"box\":";
        RectJson(out, t.box);
        out << ",\"left\":" << t.left << ",\"baseline\":" << t.baseline << ",\"pixels\":" << t.pixels
            << ",\"subscript\":";
        Quote(out, t.subscript);
        out << ",\"subLeft\":" << t.subscriptLeft << ",\"subBaseline\":" << t.subscriptBaseline
            << ",\"subPixels\":" << t.subscriptPixels << '}';
        first = false;
    }
    out << "],\"sprites\":[";
    first = true;
    for (const LegendSprite& sprite : labels.sprites) {
        const Picture& picture = PictureOf(sprite.picture);
        out << (first ? "" : ",") << "{\"picture\":" << static_cast<int>(sprite.picture) << ",\"width\":"
            << picture.width << ",\"height\":" << picture.height << ",\"rect\":";
        RectJson(out, sprite.rect);
        out << '}';
        first = false;
    }
    out << "],\"bracket\":";
    if (labels.bracket) {
        RectJson(out, *labels.bracket);
    } else {
        out << "null";
    }
    out << '}';
    overlayText = out.str();
    return overlayText.c_str();
}

// The picture numbered `picture` as the scene shows a sprite, RGBA, its see-through colour
// left out (transparent); its size is in tarnivel_labels. Valid until the next call;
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
