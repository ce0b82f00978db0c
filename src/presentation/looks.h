// How the controls' own parts look, for the front ends that draw them: the captions'
// fonts and the bevel rings of a panel or an effect button. The colours of a bevel are
// the platform's system colours (light and dark); here is which goes where.
#pragma once

#include <string_view>

#include "presentation/controls.h"
#include "scene/geometry.h"
#include "scene/layout.h"

namespace tarnivel {

// A caption's font: pixels of the layout (times the scale on show), not points, so the
// captions keep their size on every screen. Where the family is missing the platform
// takes its metric twin (Liberation Serif).
struct CaptionFont {
    std::string_view family;
    int pixels = 0;
    bool bold = false;
    friend bool operator==(const CaptionFont&, const CaptionFont&) = default;
};

// The font of an effect button's or a label's caption (any other kind has none: pixels 0).
CaptionFont CaptionFontOf(ControlKind kind);

// One edge of a bevel ring in layout pixels, in the light or the dark colour.
struct BevelStroke {
    Rect rect;
    bool light = false;
    friend bool operator==(const BevelStroke&, const BevelStroke&) = default;
};

// The bevel of a panel `width` x `height` layout pixels: ring after ring from the edge
// inwards, each as four strokes, the top row (but its last pixel) and the left column
// (but its last pixel) in the top-left colour (light for a raised bevel), the right
// column and the bottom row in the other. `stroke` is called for each; what is left
// inside the rings is returned. Every stroke is whole layout pixels, so the bevel stays
// sharp at any whole scale.
template <typename Stroke>
Rect BevelRings(int width, int height, Bevel bevel, int bevelWidth, Stroke&& stroke) {
    Rect ring{0, 0, width, height};
    if (bevel == Bevel::None) return ring;
    const bool raised = bevel == Bevel::Raised;
    for (int i = 0; i < bevelWidth && ring.width > 1 && ring.height > 1; ++i) {
        stroke(BevelStroke{{ring.left, ring.top, ring.width - 1, 1}, raised});
        stroke(BevelStroke{{ring.left, ring.top, 1, ring.height - 1}, raised});
        stroke(BevelStroke{{ring.Right() - 1, ring.top, 1, ring.height}, !raised});
        stroke(BevelStroke{{ring.left, ring.Bottom() - 1, ring.width, 1}, !raised});
        ring = {ring.left + 1, ring.top + 1, ring.width - 2, ring.height - 2};
    }
    return ring;
}

}  // namespace tarnivel
