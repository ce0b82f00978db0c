// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt_form/explanation_view.h"

#include <QAccessible>
#include <QPainter>

#include "qt_form/caption_font.h"
#include "presentation/explanation.h"
#include "presentation/text_metrics.h"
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
    lines_ = ExplanationLines(text_);
    // Qt sends the name change on to AT-SPI, where a screen reader reads it.
    setAccessibleName(QString::fromStdString(text_));
    update();
}

void ExplanationView::SetScale(int scale) {
    scale_ = scale;
    setGeometry(0, kFormClientHeight * scale_, kFormClientWidth * scale_, ExplanationHeight() * scale_);
    update();
}

void ExplanationView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFont font = CaptionQFont(ControlKind::Label, scale_);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const int pixels = font.pixelSize();
    int baseline = kExplanationMargin * scale_ + Ascent(pixels);
    for (const std::string& line : lines_) {
        painter.drawText(QPoint(kExplanationMargin * scale_, baseline), QString::fromStdString(line));
        baseline += LineHeight(pixels);
    }
}

}  // namespace tarnivel
