// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt_form/scene_view.h"

#include <QPaintEvent>
#include <QPainter>

namespace tarnivel {

SceneView::SceneView(const Raster& frame, QWidget* parent)
    : QWidget(parent),
      frame_(frame),
      // The frame's pixels are 0xffRRGGBB words, which is what Format_RGB32 holds and what
      // the backing store takes without conversion.
      image_(reinterpret_cast<const uchar*>(frame.pixels.data()), frame.width, frame.height,
             static_cast<qsizetype>(frame.width) * sizeof(Rgb), QImage::Format_RGB32) {
    setObjectName(QStringLiteral("Panel6"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(frame.width, frame.height);
}

void SceneView::Refresh(Rect area) {
    area = area.Intersected({0, 0, frame_.width, frame_.height});
    if (area.Empty()) return;
    update(area.left * scale_, area.top * scale_, area.width * scale_, area.height * scale_);
}

void SceneView::SetScale(int scale) {
    if (scale == scale_) return;
    scale_ = scale;
    setFixedSize(frame_.width * scale_, (frame_.height + rowsBelow_) * scale_);
    update();
}

void SceneView::SetRowsBelow(int rows) {
    if (rows == rowsBelow_) return;
    rowsBelow_ = rows;
    setFixedSize(frame_.width * scale_, (frame_.height + rowsBelow_) * scale_);
}

void SceneView::SetOverlay(std::function<void(QPainter&)> overlay) {
    overlay_ = std::move(overlay);
    update();
}

void SceneView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // Whole-number scale, no smoothing: every scene pixel becomes an even block.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.scale(scale_, scale_);
    // One rectangle at a time, clipped to it: with a clip of one rectangle Qt copies the
    // pixels on this thread, where a clip of several rectangles has it fill span by span
    // with help from its thread pool (a wakeup of each helper on every tick).
    for (const QRect& r : event->region()) {
        const QRect area(QPoint(r.left() / scale_, r.top() / scale_), QPoint(r.right() / scale_, r.bottom() / scale_));
        painter.setClipRect(area);
        painter.drawImage(area.topLeft(), image_, area);
    }
    if (overlay_) {
        painter.resetTransform();
        painter.setClipRegion(event->region());
        overlay_(painter);
    }
}

}  // namespace tarnivel
