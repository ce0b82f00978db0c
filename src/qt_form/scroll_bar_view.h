// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A slider of the control panel (ScrollBar1, ScrollBar2): a horizontal QScrollBar from 0
// to 2 with line and page steps of 1. Right, Down and Page Down go one step up, Left, Up
// and Page Up one step down, Home and End to 0 and 2. Dragging the thumb reports every
// new position while it moves, so a fast drag can go from 0 to 2 in one change.
//
// A position the user reaches is sent out by valueChanged; a position mirrored from the
// model is set with signals blocked, so it never comes back as a second change.
//
// Its look is its own, the same on every desktop: square arrow buttons as tall as the
// bar, a light trough and a dark thumb (over 3:1 against the trough). While it has the
// keyboard focus and the keyboard is in use (a key pressed on it, or the focus brought by
// Tab or a shortcut) the thumb turns blue with a dotted ring; a focus that came with a
// mouse click or at start shows no ring until a key is pressed, as desktop controls do.
// To assistive technology it is a slider named after its label, with its position read
// out as the label says it ("1,7 V").
#pragma once

#include <QScrollBar>
#include <QStringList>

#include "scene/element.h"

namespace tarnivel {

class ScrollBarView : public QScrollBar {
    Q_OBJECT
public:
    ScrollBarView(const ScrollBar& scrollBar, QWidget* parent);

    // Copies place, visibility and position from the model.
    void Mirror();
    // Screen pixels per layout pixel; the bar grows with it.
    void SetScale(int scale);

    // Ends a press whose release will never come (a modal box opened meanwhile), so that
    // the arrow or trough does not go on repeating.
    void CancelPress();

    // How positions 0, 1 and 2 are read out.
    void SetValueTexts(const QStringList& texts) { valueTexts_ = texts; }
    QString ValueText() const;

    // Whether the focus indicator is drawn.
    bool ShowsFocus() const { return hasFocus() && focusCue_; }

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    const ScrollBar& scrollBar_;
    QStringList valueTexts_;
    int scale_ = 1;
    bool focusCue_ = false;
};

}  // namespace tarnivel
