// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The panels that hold controls, as real widgets: the control panel (Panel1) and the two
// effect buttons (Panel2, Panel3). Each is filled with its colour and framed by its outer
// bevel of the stored width, raised (light top and left edges, dark bottom and right) or
// lowered (the reverse); a button's caption is centred in it.
#pragma once

#include <QAbstractButton>
#include <QWidget>

#include "scene/element.h"

namespace tarnivel {

// The look of a panel as last mirrored from the model.
struct PanelLook {
    TColor color;
    Bevel bevel;
    int bevelWidth;
    friend bool operator==(const PanelLook&, const PanelLook&) = default;
};

class PanelView : public QWidget {
    Q_OBJECT
public:
    PanelView(const Panel& panel, QWidget* parent);

    // Copies place, visibility, colour and bevel from the model.
    void Mirror();
    // Screen pixels per layout pixel; the panel grows with it.
    void SetScale(int scale);
    const PanelLook& Look() const { return look_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const Panel& panel_;
    PanelLook look_;
    int scale_ = 1;
};

// An effect button. A click is a left press on the panel and its release inside it; a
// double click counts as one click, and a release outside is no click. Tab and
// Shift+Tab reach it (a dotted ring shows it), Space, Enter and Return press it; a click
// gives it no focus. Its caption takes a smaller size where the system's font would make
// it too wide. It reads as a toggle button to assistive technology: checked while it is
// the selected (lowered) one; the checked state follows the model only.
class PanelButton : public QAbstractButton {
    Q_OBJECT
public:
    PanelButton(const Panel& panel, QWidget* parent);

    void Mirror();
    void SetScale(int scale);
    const PanelLook& Look() const { return look_; }
    // Takes the caption afresh, in the language on show.
    void Retranslate();

    // Forgets a press whose release will never come (a modal box opened meanwhile).
    void CancelPress();
    // Whether the click under way is the mouse's (else a key's or a program's).
    bool ClickedByMouse() const { return releasing_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void nextCheckState() override;

private:
    void FitCaption();

    const Panel& panel_;
    PanelLook look_;
    int scale_ = 1;
    bool releasing_ = false;
};

}  // namespace tarnivel
