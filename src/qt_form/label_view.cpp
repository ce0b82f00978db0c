// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt_form/label_view.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

#include "qt_form/caption_font.h"
#include "qt_form/element_placement.h"
#include "qt_form/palette_colors.h"
#include "presentation/controls.h"
#include "presentation/fit.h"

namespace tarnivel {
namespace {

// The text cell in whole pixels: the ascent and descent are each rounded up, as a
// Windows text cell is, so that the 16-pixel Times cell is 19 pixels tall.
int CellAscent(const QFont& font) { return static_cast<int>(std::ceil(QFontMetricsF(font).ascent())); }
int CellHeight(const QFont& font) {
    const QFontMetricsF metrics(font);
    return static_cast<int>(std::ceil(metrics.ascent()) + std::ceil(metrics.descent()));
}

}  // namespace

LabelView::LabelView(const Label& label, QWidget* parent) : QLabel(parent), label_(label) {
    setObjectName(QString::fromStdString(label.Name()));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setTextFormat(Qt::PlainText);
    setText(CaptionText());
    FitCaption();
    Place();
}

void LabelView::SetScale(int scale) {
    scale_ = scale;
    FitCaption();
    Place();
    update();
}

void LabelView::Mirror() {
    const QString caption = CaptionText();
    if (caption != text()) {
        setText(caption);
        FitCaption();
    }
    Place();
}

// At the label's Left, or as far left as a longer caption needs to stay inside its panel
// (presentation/fit.h). The width is the caption's in the font at this scale, in whole
// layout pixels rounded up, so that it stays inside at every scale.
void LabelView::Place() {
    MirrorPlacement(label_, *this, scale_);
    const int width = (fontMetrics().horizontalAdvance(text()) + scale_ - 1) / scale_;
    const int left = CaptionLeft(label_, width);
    if (left != label_.Left()) move(left * scale_, y());
}

QString LabelView::CaptionText() const {
    const std::string_view caption = Caption(label_);
    return QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size()));
}

// The caption font at the scale, or where the caption in the font the system gives would
// not fit beside the buttons in its panel, the next smaller size that does.
void LabelView::FitCaption() {
    const int room = CaptionRoom(label_) * scale_;
    const QString caption = text();
    QFont font = CaptionQFont(ControlKind::Label, scale_);
    font.setPixelSize(FittingFontSize(font.pixelSize(), [&](int size) {
        QFont sized = font;
        sized.setPixelSize(size);
        return QFontMetrics(sized).horizontalAdvance(caption) <= room;
    }));
    setFont(font);
    resize(fontMetrics().horizontalAdvance(caption), CellHeight(font));
}

void LabelView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(label_.Color(), palette()));
    painter.setPen(ToQColor(TColor::clWindowText, palette()));
    painter.drawText(QPointF(0, CellAscent(font())), text());
}

}  // namespace tarnivel
