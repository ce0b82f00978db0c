// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/reduced_view.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

namespace tarnivel {

ReducedView::ReducedView(QWidget& form, QWidget* parent) : QWidget(parent), form_(form) {
    setObjectName(QStringLiteral("ReducedForm"));
    setFocusPolicy(Qt::NoFocus);
    setPalette(form.palette());
    setAutoFillBackground(true);
    setMouseTracking(true);
}

void ReducedView::SetFormSize(QSize size) {
    size_ = size;
    update();
}

QRect ReducedView::FormArea() const {
    return QRect(QPoint((width() - size_.width()) / 2, (height() - size_.height()) / 2), size_);
}

// The whole form is drawn afresh at its whole scale, in device pixels, and reduced by
// averaging (Qt's smooth reduction): a block of the larger form is wider than a device
// pixel of the smaller, so no line of the form falls between two pixels.
void ReducedView::paintEvent(QPaintEvent*) {
    const qreal ratio = devicePixelRatioF();
    QImage whole(form_.size() * ratio, QImage::Format_RGB32);
    whole.setDevicePixelRatio(ratio);
    form_.render(&whole);
    QImage reduced = whole.scaled(size_ * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    reduced.setDevicePixelRatio(ratio);
    QPainter painter(this);
    painter.drawImage(FormArea().topLeft(), reduced);
}

void ReducedView::PassOn(const QMouseEvent& event) {
    const QRect area = FormArea();
    if (area.isEmpty()) return;
    const QPointF at((event.position().x() - area.left()) * form_.width() / area.width(),
                     (event.position().y() - area.top()) * form_.height() / area.height());
    QWidget* target = pressed_;
    if (target == nullptr) {
        target = form_.childAt(at.toPoint());
        if (target == nullptr) target = &form_;
    }
    if (event.type() == QEvent::MouseButtonPress) {
        pressed_ = target;
        // A click gives the focus as it would on the widget itself.
        if ((target->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus) target->setFocus(Qt::MouseFocusReason);
    }
    QMouseEvent passed(event.type(), target->mapFrom(&form_, at), event.globalPosition(), event.button(),
                       event.buttons(), event.modifiers());
    QApplication::sendEvent(target, &passed);
    if (event.buttons() == Qt::NoButton) pressed_ = nullptr;
    // A hover changes nothing drawn; a press, a drag or a release may.
    if (event.type() != QEvent::MouseMove || event.buttons() != Qt::NoButton) update();
}

}  // namespace tarnivel
