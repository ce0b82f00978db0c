// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The explanation's strip under the form: the lines the presentation floor wrapped, in
// the caption font, and to assistive technology a static text whose name is the whole
// explanation, so that a screen reader hears each new one.
#pragma once

#include <QWidget>

#include <string>
#include <vector>

#include "presentation/display_list.h"

namespace tarnivel {

class ExplanationView : public QWidget {
    Q_OBJECT
public:
    explicit ExplanationView(QWidget* parent = nullptr);

    void SetText(const std::string& text);
    void SetScale(int scale);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::string text_;
    int scale_ = 1;
    DisplayList drawing_;   // wrapped once a text or scale, not at every paint
};

}  // namespace tarnivel
