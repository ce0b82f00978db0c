// The scene panel (Panel6): shows the compositor's frame pixel for pixel, and is the
// parent of the widgets of the control panel. Only the rectangles the window refreshes
// are copied and repainted.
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

    // The scene as shown, one pixel per scene pixel.
    const QImage& Image() const { return image_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const Raster& frame_;
    QImage image_;
};

}  // namespace tarnivel
