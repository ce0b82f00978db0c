// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/fit.h"

#include <algorithm>

#include "presentation/explanation.h"
#include "presentation/options.h"
#include "scene/layout.h"

namespace tarnivel {

namespace {

// Decides how large the form is shown in a given room and where captions may sit in their panels.
// FitScale finds the whole scale, PlanFit refines it to a fractional one where too much room stays
// empty, and RoomPlan and StartPlan add the lower and upper limits. They all measure through
// FormSize, which depends on the process-wide strip flag, so a plan holds only until that flag
// changes. CaptionLeft and CaptionRoom share LeftmostCaption, so a caption's place and its
// permitted width follow the same bounds.
int BevelOf(const Panel& panel) { return panel.BevelOuter() == Bevel::None ? 0 : panel.BevelWidth(); }

// The furthest left a label's caption may start in its panel: inside the bevel and right
// of every panel beside it on its rows (an effect button), one pixel clear, so that a
// long caption never covers a button's.
int LeftmostCaption(const Label& label, const Panel& panel) {
    const int bevel = BevelOf(panel);
    int leftmost = bevel;
    for (const LayoutRow& row : StoredLayout()) {
        if (row.kind != ElementKind::Panel || row.parent != panel.Name()) continue;
        // The two vertical spans must really overlap; a button whose bottom edge just touches the
        // label's top does not count.
        const bool besideIt = row.top < label.Top() + label.Height() && label.Top() < row.top + row.height;
        if (besideIt && row.left < label.Left()) leftmost = std::max(leftmost, row.left + row.width + bevel);
    }
    return leftmost;
}

}  // namespace

namespace {
bool stripShown = false;
}  // namespace

void ShowExplanationStrip(bool shown) { stripShown = shown; }
bool ExplanationStripShown() { return stripShown; }

PixelSize FormSize() {
    return {StoredForm().clientWidth, StoredForm().clientHeight + (stripShown ? ExplanationHeight() : 0)};
}

int FitScale(PixelSize room, PixelSize around) {
    const PixelSize form = FormSize();
    const int width = room.width - around.width;
    const int height = room.height - around.height;
    // Also catches a room smaller than what surrounds the form, where the differences are
    // negative. Past this line both quotients are at least 1.
    if (width < form.width || height < form.height) return 0;
    return std::min(width / form.width, height / form.height);
}

bool FitPlan::Reduced() const {
    // Compares with the form's present size, so ask this while the strip is shown or hidden as it
    // was when the plan was made.
    return scale > 0 && size != PixelSize{FormSize().width * scale, FormSize().height * scale};
}

FitPlan PlanFit(PixelSize room, PixelSize around) {
    const int scale = FitScale(room, around);
    if (scale == 0) return {};
    const PixelSize form = FormSize();
    const PixelSize free{room.width - around.width, room.height - around.height};
    const PixelSize whole{form.width * scale, form.height * scale};
    // One direction with at most a fifth left over is enough to keep the whole scale. For 865 x
    // 441 in 1366 x 768, 501 * 5 exceeds 1366 and 327 * 5 exceeds 768, so the fractional scale is
    // taken.
    const bool fillsWell = (free.width - whole.width) * 5 <= free.width || (free.height - whole.height) * 5 <= free.height;
    if (fillsWell) return {scale, whole};
    // The form's shape, as large as the room takes; 64-bit products for large rooms.
    const auto scaled = [](int length, int by, int per) {
        return static_cast<int>(static_cast<long long>(length) * by / per);
    };
    // Cross-multiplied comparison of shapes: true when the width is the tighter limit. In 1366 x
    // 768 it is, which gives scale 2 reduced to 1366 x 696; rounding down keeps the other side
    // within the room.
    if (static_cast<long long>(free.width) * form.height <= static_cast<long long>(free.height) * form.width) {
        return {scale + 1, {free.width, scaled(free.width, form.height, form.width)}};
    }
    return {scale + 1, {scaled(free.height, form.width, form.height), free.height}};
}

FitPlan WholeScalePlan(int scale) { return {scale, {FormSize().width * scale, FormSize().height * scale}}; }

FitPlan RoomPlan(PixelSize room, PixelSize around) {
    const FitPlan plan = PlanFit(room, around);
    return plan.scale > 0 ? plan : WholeScalePlan(1);
}

FitPlan StartPlan(int scale, bool fit, PixelSize room, PixelSize around) {
    if (!fit) return WholeScalePlan(std::clamp(scale, kMinScale, kMaxScale));
    const FitPlan plan = RoomPlan(room, around);
    // A fractional plan is drawn at one scale above the whole one that fits, so a room that fits
    // exactly kMaxScale but leaves much empty also ends here.
    return plan.scale > kMaxScale ? WholeScalePlan(kMaxScale) : plan;
}

int CaptionLeft(const Label& label, int width) {
    const Element* parent = label.Parent();
    if (parent == nullptr || parent->Kind() != ElementKind::Panel) return label.Left();
    const auto& panel = static_cast<const Panel&>(*parent);
    // The left limit is applied last and so wins when a caption is too wide for both. In a panel
    // 100 wide with bevel 2, a 90-wide caption with Left 20 starts at 8.
    return std::max(LeftmostCaption(label, panel), std::min(label.Left(), panel.Width() - BevelOf(panel) - width));
}

int CaptionRoom(const Element& control) {
    if (control.Kind() == ElementKind::Panel) {
        const auto& button = static_cast<const Panel&>(control);
        return button.Width() - 2 * BevelOf(button);
    }
    const Element* parent = control.Parent();
    if (control.Kind() != ElementKind::Label || parent == nullptr || parent->Kind() != ElementKind::Panel) {
        return control.Width();
    }
    const auto& panel = static_cast<const Panel&>(*parent);
    // The same two limits as in CaptionLeft, so a caption no wider than this stays clear of the
    // right bevel.
    return panel.Width() - BevelOf(panel) - LeftmostCaption(static_cast<const Label&>(control), panel);
}

int FittingFontSize(int size, const std::function<bool(int)>& fits) {
    // Sizes of zero or less become 1, and 1 is returned without asking fits.
    int fitting = std::max(size, 1);
    while (fitting > 1 && !fits(fitting)) --fitting;
    return fitting;
}

}  // namespace tarnivel
