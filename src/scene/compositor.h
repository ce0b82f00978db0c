// Composes the scene as the window shows it: the scene panel with its pictures and the
// two circuit panels, 865 x 441 pixels, one RGB frame. Panels that hold controls are
// filled with their colour only; the view puts its widgets over them.
//
// Drawing rules: a picture lies unscaled from its element's top-left corner, clipped to
// the element and to its parent panel; a transparent element skips its picture's
// see-through colour (white); an element larger than its picture leaves the rest
// unpainted; inside one parent the elements are painted in layout order, and a panel,
// with everything on it, lies over every picture of its parent; hidden elements, and
// everything on a hidden panel, are not drawn.
#pragma once

#include <vector>

#include "scene/geometry.h"
#include "scene/pictures/raster.h"
#include "scene/scene.h"

namespace tarnivel {

inline constexpr int kSceneWidth = 865;
inline constexpr int kSceneHeight = 441;

class Compositor {
public:
    explicit Compositor(const Scene& scene);

    // Recomposes the part of the frame inside `area` (scene coordinates).
    void Compose(Rect area);
    void ComposeAll() { Compose({0, 0, kSceneWidth, kSceneHeight}); }

    const Raster& Frame() const { return frame_; }

private:
    const Scene& scene_;
    Raster frame_;
};

// The scene rectangles a set of changes makes stale: the old and the new place of each
// element that moved, appeared or vanished (clipped to its parent), or its whole place
// when only its look changed. Rectangles may overlap.
void StaleRects(const std::vector<ElementChange>& changes, std::vector<Rect>& out);

}  // namespace tarnivel
