// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The scene panel (Panel6): shows the compositor's frame pixel for pixel, straight from
// the frame's own pixels (no copy), and is the parent of the widgets of the control
// panel. Only the rectangles the window refreshes are repainted.
//
// At a presentation scale of k (see main_window.h) every scene pixel is drawn as a k x k
// block, the same way.
//
// On a high-density screen the application scales by a whole number (see program.h),
// and each scene pixel becomes an n x n block of screen pixels, taken nearest-neighbour
// with no smoothing.
#pragma once

#include <QImage>
#include <QWidget>

#include <functional>

#include "scene/geometry.h"
#include "scene/pictures/raster.h"

namespace tarnivel {

class SceneView : public QWidget {
    Q_OBJECT
public:
    // `frame` is the frame to show; it must outlive the view and keep its pixel buffer
    // (change its pixels, never its size).
    SceneView(const Raster& frame, QWidget* parent = nullptr);

    // Repaints `area` (scene coordinates) from the frame.
    void Refresh(Rect area);
    void RefreshAll() { Refresh({0, 0, frame_.width, frame_.height}); }

    // Screen pixels per scene pixel: each scene pixel is drawn as a scale x scale block.
    void SetScale(int scale);
    int Scale() const { return scale_; }

    // Rows of the widget's own below the frame, in scene pixels (a strip a child fills).
    void SetRowsBelow(int rows);

    // Drawn over the frame after it, in widget pixels, clipped to what is repainted.
    void SetOverlay(std::function<void(QPainter&)> overlay);

    // A copy of the frame as the view shows it, one pixel per scene pixel.
    QImage Image() const { return image_.copy(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const Raster& frame_;
    QImage image_;
    int scale_ = 1;
    int rowsBelow_ = 0;
    std::function<void(QPainter&)> overlay_;
};

}  // namespace tarnivel
