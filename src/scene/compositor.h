// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Composes the scene as the window shows it: the scene panel with its pictures and the
// two circuit panels, the form's client area (865 x 441 pixels), one RGB frame. Panels that hold controls are
// filled with their colour only; the view puts its widgets over them.
//
// Drawing rules: a picture lies unscaled from its element's top-left corner, clipped to
// the element and to its parent panel; a transparent element skips its picture's
// see-through colour (white); an element larger than its picture leaves the rest
// unpainted; inside one parent the elements are painted in layout order, and a panel,
// with everything on it, lies over every picture of its parent; hidden elements, and
// everything on a hidden panel, are not drawn.
//
// Speed: every pixel of the area is written about once. What a later panel fill or
// opaque picture covers is cut out of the layers beneath before they are painted; a
// picture is painted as the runs of one colour it is kept as (see picture.h), a
// transparent one skipping the runs of its see-through colour.
//
// Output: a frame of its own in words 0xffRRGGBB, as a raster holds them (what Qt shows as
// it stands; the window, the driver), or no frame at all and each area composed into the
// caller's pixels as the bytes R, G, B, 255 that a web canvas takes (the words 0xffBBGGRR;
// each run's colour is turned once). The web page composes a few rows at a time into a
// small buffer and hands each to its canvas, so the page never holds, nor touches, a
// whole frame of fresh memory.
#pragma once

#include <vector>

#include "scene/geometry.h"
#include "scene/layout.h"
#include "scene/pictures/picture.h"
#include "scene/scene.h"

namespace tarnivel {

inline constexpr int kSceneWidth = kFormClientWidth;
inline constexpr int kSceneHeight = kFormClientHeight;

class Compositor {
public:
    enum class Output { Frame, CanvasBytes };

    explicit Compositor(const Scene& scene, Output output = Output::Frame);

    // Recomposes the part of the frame inside `area` (scene coordinates); no pixel
    // outside it is written. Only with Output::Frame.
    void Compose(Rect area);
    void ComposeAll() { Compose({0, 0, kSceneWidth, kSceneHeight}); }

    // Composes the part of the scene inside `area` into `pixels`, where scene pixel
    // (area.left, area.top) goes, rows `stride` pixels apart; the parts of `area` outside
    // the scene are not written.
    void ComposeInto(Rect area, Rgb* pixels, int stride);

    // The composed frame (empty with Output::CanvasBytes).
    const Raster& Frame() const { return frame_; }

private:
    // One thing to paint, in painting order: a panel's fill or a picture element.
    struct Layer {
        enum class Kind { Fill, Opaque, Transparent } kind;
        Rect rect;                 // the scene pixels it paints at most, inside the area
        Rgb color = kWhite;        // Fill
        const Picture* picture = nullptr;
        int originX = 0;           // scene position of the picture's top-left pixel
        int originY = 0;
        bool Solid() const { return kind != Kind::Transparent; }
    };

    // Composes `area` with scene pixel (left, top) at `origin`, rows `stride` apart.
    void ComposeAt(Rect area, Rgb* origin, int left, int top, int stride);
    void Collect(const Element& panel, Rect clip);
    void Paint(const Layer& layer, Rect piece);
    // A raster's pixel as the output holds it.
    Rgb Out(Rgb pixel) const {
        return canvasBytes_ ? (pixel & 0xff00ff00u) | ((pixel & 0xffu) << 16) | ((pixel >> 16) & 0xffu) : pixel;
    }

    const Scene& scene_;
    bool canvasBytes_ = false;
    Raster frame_;
    // Where the area being composed goes.
    Rgb* origin_ = nullptr;
    int originLeft_ = 0;
    int originTop_ = 0;
    int stride_ = 0;
    const Element* root_ = nullptr;
    std::vector<std::vector<const Element*>> pictures_;  // by element index, layout order
    std::vector<std::vector<const Element*>> panels_;    // by element index, layout order
    std::vector<bool> holdsControls_;                    // by element index
    std::vector<Layer> layers_;
    std::vector<Rect> pieces_;
    std::vector<Rect> scratch_;
};

// The scene rectangles a set of changes makes stale: the old and the new place of each
// element that moved, appeared or vanished (clipped to its parent), or its whole place
// when only its look changed. Rectangles may overlap. A picture's place is the part of
// its element its picture covers; elements hidden before and after, and elements on a
// panel that is hidden now, add nothing.
void StaleRects(const std::vector<ElementChange>& changes, std::vector<Rect>& out);

}  // namespace tarnivel
