// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// FormView's labels on the diagram and the explanation under the form. The labels are
// the floor's display list (LabelsDrawing), made again after each change: where the new
// list differs from the one drawn last is repainted, and the scene's painting draws it
// over the frame (scene_painting.cpp). The explanation is a strip under the form
// (explanation_strip.h), its text the state's.
#include "windows/form_view.h"

#include "presentation/display_list.h"
#include "presentation/explanation.h"
#include "presentation/fit.h"
#include "windows/display_painting.h"

namespace tarnivel {

int FormView::FormHeight() const { return kSceneHeight + (strip_ ? ExplanationHeight() : 0); }

void FormView::SetOverlays(bool labels, bool explanation) {
    labels_ = labels;
    if (explanation != Explained()) {
        if (explanation) {
            strip_ = std::make_unique<ExplanationStrip>(instance_, scene_);
        } else {
            strip_.reset();
        }
        ShowExplanationStrip(explanation);
        SetWindowPos(scene_, nullptr, 0, 0, Device(kSceneWidth), Device(FormHeight()),
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    ShowOverlays();
}

// After each change: the explanation follows the state, and the labels' list is made
// anew, the places where it changed repainted.
void FormView::ShowOverlays() {
    if (strip_) {
        strip_->Place(StripArea());
        strip_->SetText(Explanation(form_));
    }
    DisplayList drawing = labels_ ? LabelsDrawing(form_, scale_) : DisplayList{};
    for (const RECT& area : StaleOnScreen(labelsDrawn_, drawing, Shown())) InvalidateRect(scene_, &area, FALSE);
    labelsDrawn_ = std::move(drawing);
}

}  // namespace tarnivel
