#include "desktop/scroll_bar_view.h"

#include <QKeyEvent>
#include <QSignalBlocker>

#include "desktop/element_placement.h"

namespace tarnivel {

ScrollBarView::ScrollBarView(const ScrollBar& scrollBar, QWidget* parent)
    : QScrollBar(Qt::Horizontal, parent), scrollBar_(scrollBar) {
    setObjectName(QString::fromStdString(scrollBar.Name()));
    setRange(ScrollBar::Min, ScrollBar::Max);
    setSingleStep(1);
    setPageStep(1);
    setTracking(true);
    setValue(scrollBar.Position());
    setFocusPolicy(Qt::StrongFocus);
    // Qt's menu (in English) would be the only text of the window not in Czech.
    setContextMenuPolicy(Qt::NoContextMenu);
    resize(scrollBar.Width(), scrollBar.Height());
    MirrorPlacement(scrollBar_, *this);
}

void ScrollBarView::Mirror() {
    MirrorPlacement(scrollBar_, *this);
    if (value() == scrollBar_.Position()) return;
    const QSignalBlocker blocker(this);
    setValue(scrollBar_.Position());
}

void ScrollBarView::CancelPress() {
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(), QPointF(), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QScrollBar::mouseReleaseEvent(&release);
}

// QScrollBar turns the horizontal arrow keys around (its inverted controls make Page Down
// go up a vertical bar, and Left and Right follow them), so the keys are mapped here.
void ScrollBarView::keyPressEvent(QKeyEvent* event) {
    SliderAction action = SliderNoAction;
    switch (event->key()) {
        case Qt::Key_Right:
        case Qt::Key_Down: action = SliderSingleStepAdd; break;
        case Qt::Key_Left:
        case Qt::Key_Up: action = SliderSingleStepSub; break;
        case Qt::Key_PageDown: action = SliderPageStepAdd; break;
        case Qt::Key_PageUp: action = SliderPageStepSub; break;
        case Qt::Key_Home: action = SliderToMinimum; break;
        case Qt::Key_End: action = SliderToMaximum; break;
        default: QScrollBar::keyPressEvent(event); return;
    }
    triggerAction(action);
    event->accept();
}

}  // namespace tarnivel
