// A slider of the control panel (ScrollBar1, ScrollBar2): a horizontal QScrollBar from 0
// to 2 with line and page steps of 1. Right, Down and Page Down go one step up, Left, Up
// and Page Up one step down, Home and End to 0 and 2. Dragging the thumb reports every
// new position while it moves, so a fast drag can go from 0 to 2 in one change.
//
// A position the user reaches is sent out by valueChanged; a position mirrored from the
// model is set with signals blocked, so it never comes back as a second change.
#pragma once

#include <QScrollBar>

#include "scene/element.h"

namespace tarnivel {

class ScrollBarView : public QScrollBar {
    Q_OBJECT
public:
    ScrollBarView(const ScrollBar& scrollBar, QWidget* parent);

    // Copies place, visibility and position from the model.
    void Mirror();

    // Ends a press whose release will never come (a modal box opened meanwhile), so that
    // the arrow or trough does not go on repeating.
    void CancelPress();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    const ScrollBar& scrollBar_;
};

}  // namespace tarnivel
