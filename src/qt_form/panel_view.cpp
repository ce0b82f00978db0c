// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt_form/panel_view.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>

#include "qt_form/caption_font.h"
#include "qt_form/element_placement.h"
#include "qt_form/palette_colors.h"
#include "presentation/controls.h"
#include "presentation/fit.h"
#include "presentation/looks.h"

namespace tarnivel {
namespace {

PanelLook LookOf(const Panel& panel) { return {panel.Color(), panel.BevelOuter(), panel.BevelWidth()}; }

// Fill, bevel (its rings as presentation/looks.h lays them out, in the palette's light
// and dark) and caption, `area` in layout pixels drawn at `scale` screen pixels each. The
// caption is drawn in the painter's font, which the widget sizes to the scale.
void PaintPanel(QPainter& painter, QRect area, const PanelLook& look, const QString& caption,
                const QPalette& palette, int scale) {
    painter.save();
    painter.scale(scale, scale);
    painter.fillRect(area, ToQColor(look.color, palette));
    const QColor light = palette.color(QPalette::Light);
    const QColor dark = palette.color(QPalette::Dark);
    const Rect inside = BevelRings(area.width(), area.height(), look.bevel, look.bevelWidth, [&](const BevelStroke& s) {
        painter.fillRect(QRect(area.left() + s.rect.left, area.top() + s.rect.top, s.rect.width, s.rect.height),
                         s.light ? light : dark);
    });
    area = QRect(area.left() + inside.left, area.top() + inside.top, inside.width, inside.height);
    painter.restore();
    if (!caption.isEmpty()) {
        painter.setPen(ToQColor(TColor::clWindowText, palette));
        painter.drawText(QRect(area.topLeft() * scale, area.size() * scale), Qt::AlignCenter | Qt::TextSingleLine,
                         caption);
    }
}

// To assistive technology an effect button is a toggle button: a button with the
// caption as its name, checked while its effect is on show, pressed by a click. (Qt's
// own interface would call a checkable button a check box.)
class PanelButtonAccessible : public QAccessibleWidget {
public:
    explicit PanelButtonAccessible(PanelButton* button) : QAccessibleWidget(button, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return Button()->text();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = Button()->isChecked();
        s.pressed = Button()->isDown();
        return s;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        if (action == pressAction()) Button()->click();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    PanelButton* Button() const { return static_cast<PanelButton*>(widget()); }
};

QAccessibleInterface* PanelButtonAccessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(PanelButton::staticMetaObject.className()) && object->isWidgetType()) {
        return new PanelButtonAccessible(static_cast<PanelButton*>(object));
    }
    return nullptr;
}

}  // namespace

PanelView::PanelView(const Panel& panel, QWidget* parent)
    : QWidget(parent), panel_(panel), look_(LookOf(panel)) {
    setObjectName(QString::fromStdString(panel.Name()));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    resize(panel.Width(), panel.Height());
    MirrorPlacement(panel_, *this);
}

void PanelView::SetScale(int scale) {
    scale_ = scale;
    resize(panel_.Width() * scale_, panel_.Height() * scale_);
    MirrorPlacement(panel_, *this, scale_);
    update();
}

void PanelView::Mirror() {
    MirrorPlacement(panel_, *this, scale_);
    const PanelLook look = LookOf(panel_);
    if (look == look_) return;
    look_ = look;
    update();
}

void PanelView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintPanel(painter, QRect(0, 0, panel_.Width(), panel_.Height()), look_, QString(), palette(), scale_);
}

PanelButton::PanelButton(const Panel& panel, QWidget* parent)
    : QAbstractButton(parent), panel_(panel), look_(LookOf(panel)) {
    static const bool accessibleFactoryInstalled = [] {
        QAccessible::installFactory(PanelButtonAccessibleFactory);
        return true;
    }();
    Q_UNUSED(accessibleFactoryInstalled);
    setObjectName(QString::fromStdString(panel.Name()));
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Tab reaches it; a click leaves the focus where the form puts it (the slider).
    setFocusPolicy(Qt::TabFocus);
    Retranslate();
    setCheckable(true);
    setChecked(look_.bevel == Bevel::Lowered);
    resize(panel.Width(), panel.Height());
    MirrorPlacement(panel_, *this);
}

void PanelButton::SetScale(int scale) {
    scale_ = scale;
    FitCaption();
    resize(panel_.Width() * scale_, panel_.Height() * scale_);
    MirrorPlacement(panel_, *this, scale_);
    update();
}

void PanelButton::Mirror() {
    MirrorPlacement(panel_, *this, scale_);
    const PanelLook look = LookOf(panel_);
    if (look == look_) return;
    look_ = look;
    {
        const QSignalBlocker blocker(this);
        setChecked(look_.bevel == Bevel::Lowered);
    }
    update();
}

void PanelButton::Retranslate() {
    const std::string_view caption = Caption(panel_);
    setText(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
    FitCaption();
}

// The caption font at the scale, or the next smaller size at which the caption, in the
// font the system gives, fits inside the bevels.
void PanelButton::FitCaption() {
    const int room = CaptionRoom(panel_) * scale_;
    const QString caption = text();
    QFont font = CaptionQFont(ControlKind::EffectButton, scale_);
    font.setPixelSize(FittingFontSize(font.pixelSize(), [&](int size) {
        QFont sized = font;
        sized.setPixelSize(size);
        return QFontMetrics(sized).horizontalAdvance(caption) <= room;
    }));
    setFont(font);
    update();
}

// Space presses it as on every button (QAbstractButton's own); Enter and Return do too.
void PanelButton::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        event->accept();
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void PanelButton::mouseReleaseEvent(QMouseEvent* event) {
    releasing_ = true;
    QAbstractButton::mouseReleaseEvent(event);
    releasing_ = false;
}

void PanelButton::CancelPress() { setDown(false); }

void PanelButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintPanel(painter, QRect(0, 0, panel_.Width(), panel_.Height()), look_, text(), palette(), scale_);
    if (hasFocus()) {
        // A dotted ring just inside the bevel, only ever reached by the keyboard.
        const int inset = (panel_.BevelWidth() + 1) * scale_;
        painter.setPen(QPen(palette().color(QPalette::WindowText), scale_, Qt::DotLine));
        painter.drawRect(rect().adjusted(inset, inset, -inset - scale_, -inset - scale_));
    }
}

// The second press of a double click: QWidget would treat it as a press, which would
// make a second click on its release.
void PanelButton::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }

// Only the model decides which effect is selected.
void PanelButton::nextCheckState() {}

}  // namespace tarnivel
