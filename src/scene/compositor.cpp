// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scene/compositor.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <stdexcept>

namespace tarnivel {

namespace {

// Turns the tree of panels and pictures into pixels, one rectangle at a time. A compose call walks
// the tree from the root and lists flat layers from back to front, cuts from each layer what solid
// layers in front hide, and paints the remaining pieces. The layer list, the piece lists and the
// output's origin and stride are members rewritten by each call, so one compositor cannot serve
// two calls at once. StaleRects works apart from it, turning element changes into the scene
// rectangles they affect.
constexpr Rect kFrameRect{0, 0, kSceneWidth, kSceneHeight};

// The part of an element its picture covers, in the element's parent: a picture smaller
// than its element leaves the rest unpainted.
Rect PaintedPlace(const Element& e, Rect bounds) {
    if (e.Kind() != ElementKind::Picture) return bounds;
    const Picture& picture = PictureOf(static_cast<const Image&>(e).Picture());
    return bounds.Intersected({bounds.left, bounds.top, picture.width, picture.height});
}

// What is left of `r` outside `hole`, as up to four rectangles appended to `out`.
void Subtract(Rect r, Rect hole, std::vector<Rect>& out) {
    // The strips above and below take the full width, those beside it only the overlap's height,
    // so the pieces never overlap each other. For r = {0, 0, 10, 10} and hole = {2, 3, 4, 5} they
    // are {0, 0, 10, 3}, {0, 8, 10, 2}, {0, 3, 2, 5} and {6, 3, 4, 5}. A hole that covers r
    // appends nothing.
    const Rect overlap = r.Intersected(hole);
    if (overlap.Empty()) {
        out.push_back(r);
        return;
    }
    if (overlap.top > r.top) out.push_back({r.left, r.top, r.width, overlap.top - r.top});
    if (overlap.Bottom() < r.Bottom()) out.push_back({r.left, overlap.Bottom(), r.width, r.Bottom() - overlap.Bottom()});
    if (overlap.left > r.left) out.push_back({r.left, overlap.top, overlap.left - r.left, overlap.height});
    if (overlap.Right() < r.Right()) {
        out.push_back({overlap.Right(), overlap.top, r.Right() - overlap.Right(), overlap.height});
    }
}

// The scene rectangle an element's parents let it paint into.
Rect ParentClip(const Element& e) {
    Rect clip = kFrameRect;
    for (const Element* p = e.Parent(); p != nullptr; p = p->Parent()) {
        clip = clip.Intersected(Scene::InScene(*p, p->Bounds()));
    }
    return clip;
}

bool ParentsVisible(const Element& e) {
    for (const Element* p = e.Parent(); p != nullptr; p = p->Parent()) {
        if (!p->Visible()) return false;
    }
    return true;
}

}  // namespace

Compositor::Compositor(const Scene& scene, Output output)
    : scene_(scene), canvasBytes_(output == Output::CanvasBytes) {
    if (!canvasBytes_) frame_ = Raster(kSceneWidth, kSceneHeight, kWhite);
    const auto elements = scene_.Elements();
    // The tables are indexed by Element::Index() and filled only here, so an element that joined
    // the scene later would have no entry and would not be drawn.
    pictures_.resize(elements.size());
    panels_.resize(elements.size());
    holdsControls_.assign(elements.size(), false);
    for (const Element* e : elements) holdsControls_[static_cast<std::size_t>(e->Index())] = scene_.HoldsControls(*e);
    for (const Element* e : elements) {
        const Element* parent = e->Parent();
        if (parent == nullptr) {
            root_ = e;
            continue;
        }
        const auto p = static_cast<std::size_t>(parent->Index());
        switch (e->Kind()) {
            case ElementKind::Picture: pictures_[p].push_back(e); break;
            case ElementKind::Panel: panels_[p].push_back(e); break;
            case ElementKind::Label:
            case ElementKind::Slider: break;
        }
    }
    layers_.reserve(elements.size());
}

// A hidden panel, or one outside the clip, ends the walk for everything on it, since the clip only
// shrinks on the way down.
void Compositor::Collect(const Element& panelElement, Rect clip) {
    if (!panelElement.Visible()) return;
    const Rect panelRect = Scene::InScene(panelElement, panelElement.Bounds());
    clip = clip.Intersected(panelRect);
    if (clip.Empty()) return;
    const auto& panel = static_cast<const Panel&>(panelElement);
    layers_.push_back({Layer::Kind::Fill, clip, Out(ColorRgb(panel.Color()) | kOpaque)});

    const auto index = static_cast<std::size_t>(panel.Index());
    // The controls are the view's widgets, drawn over this panel's fill.
    if (holdsControls_[index]) return;

    for (const Element* e : pictures_[index]) {
        if (!e->Visible()) continue;
        const auto& image = static_cast<const Image&>(*e);
        const Picture& picture = PictureOf(image.Picture());
        const Rect place = Scene::InScene(image, PaintedPlace(image, image.Bounds()));
        const Rect rect = place.Intersected(clip);
        if (rect.Empty()) continue;
        Layer layer{image.Transparent() ? Layer::Kind::Transparent : Layer::Kind::Opaque, rect};
        layer.picture = &picture;
        // The origin is the corner before clipping, so a layer cut by the clip still reads the
        // right columns and rows of its picture.
        layer.originX = place.left;
        layer.originY = place.top;
        layers_.push_back(layer);
    }
    // Child panels come after the pictures whatever their order in the scene, so they cover them.
    for (const Element* child : panels_[index]) Collect(*child, clip);
}

void Compositor::Compose(Rect area) {
    if (canvasBytes_) throw std::logic_error("a compositor for a canvas keeps no frame");
    ComposeAt(area, frame_.pixels.data(), 0, 0, kSceneWidth);
}

// The buffer's first pixel stands for the corner of the area as passed, before it is clipped to
// the frame: with area.left = -5, scene column 0 goes to column 5 of the buffer. The stride counts
// pixels, not bytes.
void Compositor::ComposeInto(Rect area, Rgb* pixels, int stride) { ComposeAt(area, pixels, area.left, area.top, stride); }

void Compositor::ComposeAt(Rect area, Rgb* origin, int left, int top, int stride) {
    area = area.Intersected(kFrameRect);
    if (area.Empty() || root_ == nullptr) return;
    origin_ = origin;
    originLeft_ = left;
    originTop_ = top;
    stride_ = stride;
    layers_.clear();
    Collect(*root_, area);

    for (std::size_t i = 0; i < layers_.size(); ++i) {
        const Layer& layer = layers_[i];
        pieces_.assign(1, layer.rect);
        // Only solid layers further front cut pieces away; a transparent one needs what is behind
        // it painted first. The loop ends early once nothing of the layer is left.
        for (std::size_t j = i + 1; j < layers_.size() && !pieces_.empty(); ++j) {
            const Layer& above = layers_[j];
            if (!above.Solid() || above.rect.Intersected(layer.rect).Empty()) continue;
            scratch_.clear();
            for (const Rect& piece : pieces_) Subtract(piece, above.rect, scratch_);
            pieces_.swap(scratch_);
        }
        for (const Rect& piece : pieces_) Paint(layer, piece);
    }
}

void Compositor::Paint(const Layer& layer, Rect piece) {
    const auto width = static_cast<std::size_t>(piece.width);
    for (int y = piece.top; y < piece.Bottom(); ++y) {
        // The output's row y, indexed by scene column from piece.left on.
        Rgb* const line = origin_ + static_cast<std::ptrdiff_t>(y - originTop_) * stride_ + (piece.left - originLeft_);
        const auto row = [&](int x) { return line + (x - piece.left); };
        switch (layer.kind) {
            case Layer::Kind::Fill: std::fill_n(row(piece.left), width, layer.color); break;
            case Layer::Kind::Opaque:
            case Layer::Kind::Transparent: {
                const Picture& picture = *layer.picture;
                const auto pictureRow = static_cast<std::size_t>(y - layer.originY);
                // An opaque picture paints every run (no run's pixel is 0: each carries
                // the opaque top byte); a transparent one skips its see-through colour.
                const Rgb skipped = layer.kind == Layer::Kind::Opaque ? 0 : picture.seeThroughPixel;
                // A row's runs end where the next row's begin, so rowStart needs one entry more
                // than the picture has rows.
                const Picture::Run* run = picture.runs.data() + picture.rowStart[pictureRow];
                const Picture::Run* const end = picture.runs.data() + picture.rowStart[pictureRow + 1];
                for (; run != end; ++run) {
                    // The run's scene columns, cut to the piece: with originX 5 and a piece over
                    // columns 10 to 19, a run at x = 2 of length 6 covers 7 to 12 and fills 10 to
                    // 12.
                    const int from = std::max(layer.originX + run->x, piece.left);
                    const int to = std::min(layer.originX + run->x + run->length, piece.Right());
                    // Stopping here relies on the runs of a row being ordered by x.
                    if (from >= piece.Right()) break;
                    if (to > from && run->pixel != skipped) {
                        std::fill_n(row(from), static_cast<std::size_t>(to - from), Out(run->pixel));
                    }
                }
                break;
            }
        }
    }
}

void StaleRects(const std::vector<ElementChange>& changes, std::vector<Rect>& out) {
    for (const ElementChange& change : changes) {
        const Element& e = *change.element;
        if (!change.visibleBefore && !e.Visible()) continue;
        // A panel hidden now either was hidden all along or is in the changes itself,
        // and its old place covers everything on it.
        if (!ParentsVisible(e)) continue;
        const Rect clip = ParentClip(e);
        const Rect before = change.visibleBefore
                                ? Scene::InScene(e, PaintedPlace(e, change.boundsBefore)).Intersected(clip)
                                : Rect{};
        const Rect after =
            e.Visible() ? Scene::InScene(e, PaintedPlace(e, e.Bounds())).Intersected(clip) : Rect{};
        if (!before.Empty()) out.push_back(before);
        // Old and new places are appended separately, not merged, so a short move gives two
        // overlapping rectangles and an unmoved element one.
        if (!after.Empty() && after != before) out.push_back(after);
    }
}

}  // namespace tarnivel
