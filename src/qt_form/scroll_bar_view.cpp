// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt_form/scroll_bar_view.h"

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QSignalBlocker>
#include <QStyleOptionSlider>

#include "qt_form/element_placement.h"
#include "presentation/actions.h"

namespace tarnivel {
namespace {

// Trough #E6E6E6, thumb #606060 (5:1 against the trough), focused thumb #1C4F96 (6:1).
const QColor kTrough(0xe6, 0xe6, 0xe6);
const QColor kThumb(0x60, 0x60, 0x60);
const QColor kFocusedThumb(0x1c, 0x4f, 0x96);

// Where the arrows and the thumb lie, for drawing and for the mouse alike: the arrow
// buttons are squares as tall as the bar, so they grow with the scale.
class SliderStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        if (widget != nullptr && metric == PM_ScrollBarExtent) return widget->height();
        if (widget != nullptr && metric == PM_ScrollBarSliderMin) return widget->height() / 2;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_ScrollBar_Transient) return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// A raised square (lowered while pressed) with a triangle pointing left or right.
void PaintArrowButton(QPainter& painter, const QRect& box, bool pressed, bool left, int scale,
                      const QPalette& palette) {
    painter.fillRect(box, palette.color(QPalette::Button));
    const QColor light = palette.color(QPalette::Light);
    const QColor dark = palette.color(QPalette::Dark);
    const QColor& topLeft = pressed ? dark : light;
    const QColor& bottomRight = pressed ? light : dark;
    painter.fillRect(QRect(box.left(), box.top(), box.width(), scale), topLeft);
    painter.fillRect(QRect(box.left(), box.top(), scale, box.height()), topLeft);
    painter.fillRect(QRect(box.left(), box.bottom() - scale + 1, box.width(), scale), bottomRight);
    painter.fillRect(QRect(box.right() - scale + 1, box.top(), scale, box.height()), bottomRight);
    // A triangle of whole layout pixels: columns of 1, 3, 5 and 7 pixels.
    const int unit = scale;
    const QPoint centre = box.center() + (pressed ? QPoint(unit, unit) : QPoint());
    for (int column = 0; column < 4; ++column) {
        const int x = left ? centre.x() - 2 * unit + column * unit : centre.x() + unit - column * unit;
        painter.fillRect(QRect(x, centre.y() - column * unit, unit, (2 * column + 1) * unit),
                         palette.color(QPalette::WindowText));
    }
}

// To assistive technology: a slider with its label's name and its position as the
// label reads it.
class SliderAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit SliderAccessible(ScrollBarView* view) : QAccessibleWidget(view, QAccessible::Slider) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return View()->ValueText();
        return QAccessibleWidget::text(t);
    }
    QVariant currentValue() const override { return View()->value(); }
    void setCurrentValue(const QVariant& value) override { View()->setValue(value.toInt()); }
    QVariant maximumValue() const override { return View()->maximum(); }
    QVariant minimumValue() const override { return View()->minimum(); }
    QVariant minimumStepSize() const override { return View()->singleStep(); }

private:
    ScrollBarView* View() const { return static_cast<ScrollBarView*>(widget()); }
};

QAccessibleInterface* SliderAccessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(ScrollBarView::staticMetaObject.className()) && object->isWidgetType()) {
        return new SliderAccessible(static_cast<ScrollBarView*>(object));
    }
    return nullptr;
}

}  // namespace

ScrollBarView::ScrollBarView(const ScrollBar& scrollBar, QWidget* parent)
    : QScrollBar(Qt::Horizontal, parent), scrollBar_(scrollBar) {
    static const bool accessibleFactoryInstalled = [] {
        QAccessible::installFactory(SliderAccessibleFactory);
        return true;
    }();
    Q_UNUSED(accessibleFactoryInstalled);
    auto* style = new SliderStyle;
    style->setParent(this);
    setStyle(style);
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
    MirrorPlacement(scrollBar_, *this, scale_);
    if (value() == scrollBar_.Position()) return;
    const QSignalBlocker blocker(this);
    setValue(scrollBar_.Position());
}

void ScrollBarView::SetScale(int scale) {
    scale_ = scale;
    resize(scrollBar_.Width() * scale_, scrollBar_.Height() * scale_);
    MirrorPlacement(scrollBar_, *this, scale_);
    update();
}

QString ScrollBarView::ValueText() const {
    return value() < valueTexts_.size() ? valueTexts_[value()] : QString::number(value());
}

void ScrollBarView::CancelPress() {
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(), QPointF(), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QScrollBar::mouseReleaseEvent(&release);
}

// The keys' steps are the presentation's, for the desktop (the Windows scroll bar the
// slider stands for); QScrollBar would turn the horizontal arrow keys around (its
// inverted controls make Page Down go up a vertical bar, and Left and Right follow them).
void ScrollBarView::keyPressEvent(QKeyEvent* event) {
    Key key = Key::None;
    switch (event->key()) {
        case Qt::Key_Right: key = Key::Right; break;
        case Qt::Key_Down: key = Key::Down; break;
        case Qt::Key_Left: key = Key::Left; break;
        case Qt::Key_Up: key = Key::Up; break;
        case Qt::Key_PageDown: key = Key::PageDown; break;
        case Qt::Key_PageUp: key = Key::PageUp; break;
        case Qt::Key_Home: key = Key::Home; break;
        case Qt::Key_End: key = Key::End; break;
        default: break;
    }
    const Command command = CommandForKey(Platform::Desktop, KeyScope::Slider, key, kNoModifier);
    SliderAction action = SliderNoAction;
    if (command.action == Action::StepLevel) {
        action = command.value > 0 ? SliderSingleStepAdd : SliderSingleStepSub;
    } else if (command.action == Action::SetLevel) {
        action = command.value <= minimum() ? SliderToMinimum : SliderToMaximum;
    } else {
        QScrollBar::keyPressEvent(event);
        return;
    }
    triggerAction(action);
    event->accept();
}

// Any key on the slider, Tab included (which never reaches keyPressEvent), shows that
// the keyboard is in use.
bool ScrollBarView::event(QEvent* event) {
    if (event->type() == QEvent::KeyPress && !focusCue_) {
        focusCue_ = true;
        update();
    }
    return QScrollBar::event(event);
}

void ScrollBarView::focusInEvent(QFocusEvent* event) {
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason) {
        focusCue_ = true;
    }
    QScrollBar::focusInEvent(event);
    update();
}

// Leaving the window and coming back keeps the ring as it was.
void ScrollBarView::focusOutEvent(QFocusEvent* event) {
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason) {
        focusCue_ = false;
    }
    QScrollBar::focusOutEvent(event);
    update();
}

void ScrollBarView::paintEvent(QPaintEvent*) {
    QStyleOptionSlider option;
    initStyleOption(&option);
    const auto part = [&](QStyle::SubControl sub) {
        return style()->subControlRect(QStyle::CC_ScrollBar, &option, sub, this);
    };
    const auto pressed = [&](QStyle::SubControl sub) {
        return (option.activeSubControls & sub) && (option.state & QStyle::State_Sunken);
    };
    QPainter painter(this);
    painter.fillRect(rect(), kTrough);
    PaintArrowButton(painter, part(QStyle::SC_ScrollBarSubLine), pressed(QStyle::SC_ScrollBarSubLine), true,
                     scale_, palette());
    PaintArrowButton(painter, part(QStyle::SC_ScrollBarAddLine), pressed(QStyle::SC_ScrollBarAddLine), false,
                     scale_, palette());
    const QRect thumb = part(QStyle::SC_ScrollBarSlider);
    painter.fillRect(thumb, ShowsFocus() ? kFocusedThumb : kThumb);
    if (ShowsFocus()) {
        QPen ring(Qt::white, scale_, Qt::DotLine);
        painter.setPen(ring);
        const int inset = 2 * scale_;
        painter.drawRect(thumb.adjusted(inset, inset, -inset - scale_, -inset - scale_));
    }
}

}  // namespace tarnivel
