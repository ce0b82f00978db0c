// The scene panel (Panel6): shows the compositor's frame pixel for pixel, and is the
// parent of the widgets of the control panel. Only the rectangles the window refreshes
// are copied and repainted.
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

#include "scene/geometry.h"
#include "scene/pictures/raster.h"

namespace tarnivel {

class SceneView : public QWidget {
    Q_OBJECT
public:
    // `frame` is the frame to show; it must outlive the view.
    SceneView(const Raster& frame, QWidget* parent = nullptr);

    // Takes the pixels of `area` (scene coordinates) from the frame and repaints them.
    void Refresh(Rect area);
    void RefreshAll() { Refresh({0, 0, frame_.width, frame_.height}); }

    // Screen pixels per scene pixel: each scene pixel is drawn as a scale x scale block.
    void SetScale(int scale);
    int Scale() const { return scale_; }

    // The scene as shown, one pixel per scene pixel.
    const QImage& Image() const { return image_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const Raster& frame_;
    QImage image_;
    int scale_ = 1;
};

}  // namespace tarnivel
