// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt_form/explanation_view.h"

#include <QAccessible>
#include <QPainter>

#include "qt_form/display_painter.h"
#include "presentation/explanation.h"
#include "scene/layout.h"

namespace tarnivel {

ExplanationView::ExplanationView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Explanation"));
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
    SetScale(1);
}

void ExplanationView::SetText(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    // Qt sends the name change on to AT-SPI, where a screen reader reads it.
    setAccessibleName(QString::fromStdString(text_));
    drawing_ = ExplanationDrawing(text_, scale_);
    update();
}

void ExplanationView::SetScale(int scale) {
    scale_ = scale;
    setGeometry(0, kFormClientHeight * scale_, kFormClientWidth * scale_, ExplanationHeight() * scale_);
    drawing_ = ExplanationDrawing(text_, scale_);
    update();
}

void ExplanationView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.translate(0, -y());   // the list is in the form's coordinates
    PaintDisplayList(painter, drawing_);
}

}  // namespace tarnivel
