// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt_form/display_painter.h"

#include <type_traits>

#include "presentation/looks.h"
#include "presentation/labels.h"

namespace tarnivel {
namespace {

// Only the Caption role takes its family and weight from LabelFont(); any other role keeps the
// application's default font. The size comes from the item as it is, so no scale is applied here.
QFont FontFor(FontRole role, int pixels) {
    QFont font;
    if (role == FontRole::Caption) {
        const CaptionFont caption = LabelFont();
        font = QFont(QString::fromUtf8(caption.family.data(), static_cast<qsizetype>(caption.family.size())));
        font.setStyleHint(QFont::Serif);
        font.setBold(caption.bold);
    }
    font.setPixelSize(pixels);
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
            // ARGB32 keeps the alpha in the top byte: 0 is fully transparent, while a pixel
            // 0x123456 becomes the opaque 0xff123456.
            image.setPixel(x, y, pixel == picture.SeeThrough() ? 0u : (0xff000000u | pixel));
        }
    }
    return image;
}

}  // namespace

void PaintDisplayList(QPainter& painter, const DisplayList& list) {
    painter.save();
    // Sprites are stretched to their rectangles without smoothing, so that enlarged pixels keep
    // hard edges.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    for (const DrawItem& item : list) {
        std::visit(
            [&painter](const auto& drawn) {
                using Item = std::decay_t<decltype(drawn)>;
                // The last branch takes whatever is neither fill nor text, so a further item type
                // needs its own branch unless it has a rect and a picture.
                if constexpr (std::is_same_v<Item, FillItem>) {
                    const Rect& r = drawn.rect;
                    painter.fillRect(r.left, r.top, r.width, r.height, QColor::fromRgb(drawn.color));
                } else if constexpr (std::is_same_v<Item, TextItem>) {
                    painter.setFont(FontFor(drawn.font, drawn.pixels));
                    painter.setPen(QColor::fromRgb(drawn.color));
                    // The point is the left end of the baseline, not the top corner of the text.
                    painter.drawText(QPoint(drawn.left, drawn.baseline), FromUtf8(drawn.text));
                } else {
                    const Rect& r = drawn.rect;
                    painter.drawImage(QRect(r.left, r.top, r.width, r.height), SpriteImage(drawn.picture));
                }
            },
            item);
    }
    painter.restore();
}

}  // namespace tarnivel
