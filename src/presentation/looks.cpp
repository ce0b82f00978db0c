/*
 * Picks the caption font through one switch on the kind; test the pixels, not the family, for no
 * caption.
 */
#include "presentation/looks.h"

namespace tarnivel {

CaptionFont CaptionFontOf(ControlKind kind) {
    constexpr std::string_view kFamily = "Times New Roman";
    switch (kind) {
        case ControlKind::EffectButton: return {kFamily, 11, true};
        case ControlKind::Label: return {kFamily, 16, true};
        default: return {kFamily, 0, false};
    }
}

}  // namespace tarnivel
