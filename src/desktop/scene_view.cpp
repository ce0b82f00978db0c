/*
 * Keeps its own 32-bit copy of the frame, brought up to date by Refresh and painted from by
 * paintEvent, so a change in the frame stays unseen until a Refresh covers it.
 */
#include "desktop/scene_view.h"

#include <QPaintEvent>
#include <QPainter>

namespace tarnivel {

SceneView::SceneView(const Raster& frame, QWidget* parent)
    : QWidget(parent), frame_(frame), image_(frame.width, frame.height, QImage::Format_RGB32) {
    setObjectName(QStringLiteral("Panel6"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(frame.width, frame.height);
    RefreshAll();
}

void SceneView::Refresh(Rect area) {
    // Cut to the frame first, so that neither scanLine nor At is asked for a pixel outside it.
    area = area.Intersected({0, 0, frame_.width, frame_.height});
    if (area.Empty()) return;
    for (int y = area.top; y < area.Bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
        // Format_RGB32 wants 0xff in its top byte.
        for (int x = area.left; x < area.Right(); ++x) line[x] = 0xff000000u | frame_.At(x, y);
    }
    update(area.left, area.top, area.width, area.height);
}

void SceneView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // Whole-number scale, no smoothing: every scene pixel becomes an even block.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    for (const QRect& r : event->region()) painter.drawImage(r.topLeft(), image_, r);
}

}  // namespace tarnivel
