// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The labels on the diagram, for every edition: the band edges and the Fermi level(s) of
// the band picture on show, the bracket over the depletion region, a legend with the
// scene's own sprites and the names of the circuit's load or source. Placed here from the
// scene's layout and its band pictures, in device pixels at the scale asked for; each
// front end only draws them. None covers an element at any moment of the animation.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/form.h"
#include "presentation/looks.h"
#include "scene/geometry.h"

namespace tarnivel {

// A text: words, or a symbol with its subscript ("E" and "C"), in the labels' font
// (LabelFont, bold) at `pixels`; the subscript at `subscriptPixels`, its baseline lower.
struct DiagramLabel {
    std::string text;
    std::string subscript;
    Rect box;            // everything the text may ink
    int left = 0;        // where the text starts
    int baseline = 0;
    int pixels = 0;
    int subscriptLeft = 0;
    int subscriptBaseline = 0;
    int subscriptPixels = 0;
};

struct LegendSprite {
    PictureId picture;
    Rect rect;
};

struct DiagramLabels {
    std::vector<DiagramLabel> texts;
    std::vector<LegendSprite> sprites;
    // The bracket over the depletion region: a line along its top row, one scale deep,
    // with ticks down its whole height at both ends; none where the bands run flat.
    std::optional<Rect> bracket;
};

CaptionFont LabelFont();  // at scale 1: words 12 px, symbols 13 px, subscripts 11 px

DiagramLabels LabelsOnShow(const TForm1& form, int scale);

}  // namespace tarnivel
