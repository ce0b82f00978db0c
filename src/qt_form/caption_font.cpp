/*
 * Turns the presentation floor's caption look for a kind of control into a QFont, its pixel size
 * multiplied by the scale.
 */
#include "qt_form/caption_font.h"

#include "presentation/looks.h"

namespace tarnivel {

QFont CaptionQFont(ControlKind kind, int scale) {
    const CaptionFont caption = CaptionFontOf(kind);
    QFont font(QString::fromUtf8(caption.family.data(), static_cast<qsizetype>(caption.family.size())));
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(caption.pixels * scale);
    font.setBold(caption.bold);
    return font;
}

}  // namespace tarnivel
