// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A label of the control panel (Label1, Label2). It sizes itself to its one-line caption,
// keeping its Left and Top (a caption of another language too long for its panel moves
// left as far as it must), fills that rectangle with its colour and draws the caption
// from its top-left corner in "Times New Roman" bold, 16 pixels (smaller where the font
// the system gives would make the caption too wide for its panel).
#pragma once

#include <QLabel>

#include "scene/element.h"

namespace tarnivel {

class LabelView : public QLabel {
    Q_OBJECT
public:
    LabelView(const Label& label, QWidget* parent);

    // Copies place, visibility and caption from the model.
    void Mirror();
    // Screen pixels per layout pixel: the font and the place grow with it.
    void SetScale(int scale);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void FitCaption();
    void Place();
    QString CaptionText() const;

    const Label& label_;
    int scale_ = 1;
};

}  // namespace tarnivel
