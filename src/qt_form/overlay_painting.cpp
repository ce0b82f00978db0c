// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt_form/overlay_painting.h"

#include "scene/pictures/picture.h"

namespace tarnivel {
namespace {

// Family and weight are the same for a label and its subscript; only the pixel size passed in
// differs.
QFont LabelQFont(int pixels) {
    const CaptionFont caption = LabelFont();
    QFont font(QString::fromUtf8(caption.family.data(), static_cast<qsizetype>(caption.family.size())));
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(pixels);
    font.setBold(caption.bold);
    return font;
}

QString FromUtf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// A sprite as the scene shows it: its see-through colour left out.
QImage SpriteImage(PictureId id) {
    const Picture& picture = PictureOf(id);
    QImage image(picture.width, picture.height, QImage::Format_ARGB32);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const Rgb pixel = picture.At(x, y);
            // A see-through pixel becomes 0, which has no alpha and leaves the diagram visible;
            // any other gets alpha 255, so 0x123456 becomes 0xff123456.
            image.setPixel(x, y, pixel == picture.SeeThrough() ? 0u : (0xff000000u | pixel));
        }
    }
    return image;
}

}  // namespace

void PaintLabels(QPainter& painter, const DiagramLabels& labels) {
    // Pen, font and render hint are changed below; the save and the restore at the end keep them
    // from reaching the caller's later drawing.
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setPen(Qt::black);
    for (const DiagramLabel& text : labels.texts) {
        painter.setFont(LabelQFont(text.pixels));
        // Text is placed by its baseline, and the subscript has a place and size of its own, so
        // nothing is measured here.
        painter.drawText(QPoint(text.left, text.baseline), FromUtf8(text.text));
        if (text.subscript.empty()) continue;
        painter.setFont(LabelQFont(text.subscriptPixels));
        painter.drawText(QPoint(text.subscriptLeft, text.subscriptBaseline), FromUtf8(text.subscript));
    }
    for (const LegendSprite& sprite : labels.sprites) {
        const QRect target(sprite.rect.left, sprite.rect.top, sprite.rect.width, sprite.rect.height);
        painter.drawImage(target, SpriteImage(sprite.picture));
    }
    // The bracket is optional: a bar along the top with a leg down each side.
    if (labels.bracket) {
        const Rect& b = *labels.bracket;
        const int k = std::max(1, b.height / 6);   // one scene pixel deep
        painter.fillRect(b.left, b.top, b.width, k, Qt::black);
        painter.fillRect(b.left, b.top, k, b.height, Qt::black);
        // Starting k before the right edge keeps this leg inside the rectangle.
        painter.fillRect(b.Right() - k, b.top, k, b.height, Qt::black);
    }
    painter.restore();
}

}  // namespace tarnivel
