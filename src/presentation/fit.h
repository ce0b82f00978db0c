// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The form's size and the fit rule. The form is drawn at a whole scale k (every layout
// pixel a k x k block of device pixels), so that its pixels stay square and even. The
// fit is the largest k at which k times the form, plus what the front end puts around it
// (a window frame, page margins, a toolbar), fits the room it has, all counted in device
// pixels. It may be 0, when even scale 1 does not fit: what then happens is the front
// end's own rule (the window shows scroll bars, the page its own way).
//
// Where the largest whole k leaves more than a fifth of the room's width and of its
// height empty (865 x 441 on a 1366 x 768 projector), the form is shown at a sharp
// fractional scale instead: drawn at k + 1 (nearest neighbour, every pixel a block) and
// reduced smoothly to the largest size of the form's shape that fits. A line one layout
// pixel wide is then at least (k + 1) times the reduction wide, more than one device
// pixel, so it stays a line; a whole scale would leave pixels uneven, a direct smooth
// enlargement would blur them.
#pragma once

#include <functional>

#include "scene/element.h"

namespace tarnivel {

struct PixelSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

// The form's client area in layout pixels: 865 x 441.
PixelSize FormSize();

// Whether the form on show has the explanation's strip under it (presentation/
// explanation.h): FormSize, and so every fit, counts it. One for the process, as the
// language on show.
void ShowExplanationStrip(bool shown);
bool ExplanationStripShown();

// The largest whole k >= 0 with k * FormSize() + around within room, in device pixels.
int FitScale(PixelSize room, PixelSize around = {});

// How the form is shown in a room: drawn at `scale` and, when `size` is smaller than
// scale times the form, reduced smoothly to `size`. A scale of 0 means that not even 1
// fits (the front end's own rule).
struct FitPlan {
    int scale = 0;
    PixelSize size;   // on the screen, in device pixels
    bool Reduced() const;
    friend bool operator==(const FitPlan&, const FitPlan&) = default;
};

// The whole scale of FitScale where it fills the room well, else the sharp fractional one.
FitPlan PlanFit(PixelSize room, PixelSize around = {});

// The form at a whole `scale`, every layout pixel a scale x scale block.
FitPlan WholeScalePlan(int scale);

// The plan of a window maximized or full screen: PlanFit, or scale 1 where not even that
// fits (the window then shows scroll bars).
FitPlan RoomPlan(PixelSize room, PixelSize around = {});

// The plan a window starts with, the same for every edition: the whole scale asked for,
// kept within kMinScale to kMaxScale; or, for `fit`, the room's plan (its frame counted
// in `around`), never larger than the whole kMaxScale.
FitPlan StartPlan(int scale, bool fit, PixelSize room, PixelSize around = {});

// Where a label's caption, `width` layout pixels wide in the label's font, starts in its
// panel: at the label's Left, unless it would then run into the panel's bevel on the
// right (a longer caption of another language); then as far left as it needs, though not
// into the bevel on the left nor over an effect button beside it. Every Czech caption
// starts at Left.
int CaptionLeft(const Label& label, int width);

// The widest caption, in layout pixels, that a control shows whole: an effect button's
// inside its bevels; a label's from the furthest left CaptionLeft may put it to its
// panel's right bevel.
int CaptionRoom(const Element& control);

// The size a caption is drawn at: `size` when the caption, measured in the font the
// system actually gives, fits (`fits(size)`), else the next smaller size that does, one
// pixel at a time; 1 when none does. Each front end measures with its own font metrics.
int FittingFontSize(int size, const std::function<bool(int)>& fits);

}  // namespace tarnivel
