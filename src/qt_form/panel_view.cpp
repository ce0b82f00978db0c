#include "qt_form/panel_view.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>

#include "qt_form/element_placement.h"
#include "qt_form/palette_colors.h"
#include "presentation/controls.h"
#include "presentation/fit.h"

namespace tarnivel {
namespace {

PanelLook LookOf(const Panel& panel) { return {panel.Color(), panel.BevelOuter(), panel.BevelWidth()}; }

// Fill, bevel and caption, `area` in layout pixels drawn at `scale` screen pixels each.
// Every edge is a one-pixel run of whole layout pixels, so the bevel stays sharp at any
// whole-number scale. Of each ring the top row (but its last pixel) and the left column
// (but its last pixel) take the top-left colour, the right column and the bottom row the
// bottom-right colour. The caption is drawn in the painter's font, which the widget
// sizes to the scale.
void PaintPanel(QPainter& painter, QRect area, const PanelLook& look, const QString& caption,
                const QPalette& palette, int scale) {
    painter.save();
    painter.scale(scale, scale);
    painter.fillRect(area, ToQColor(look.color, palette));
    if (look.bevel != Bevel::None) {
        const QColor light = palette.color(QPalette::Light);
        const QColor dark = palette.color(QPalette::Dark);
        const QColor& topLeft = look.bevel == Bevel::Raised ? light : dark;
        const QColor& bottomRight = look.bevel == Bevel::Raised ? dark : light;
        QRect ring = area;
        for (int i = 0; i < look.bevelWidth && ring.width() > 1 && ring.height() > 1; ++i) {
            painter.fillRect(QRect(ring.left(), ring.top(), ring.width() - 1, 1), topLeft);
            painter.fillRect(QRect(ring.left(), ring.top(), 1, ring.height() - 1), topLeft);
            painter.fillRect(QRect(ring.right(), ring.top(), 1, ring.height()), bottomRight);
            painter.fillRect(QRect(ring.left(), ring.bottom(), ring.width(), 1), bottomRight);
            ring.adjust(1, 1, -1, -1);
        }
        area = ring;
    }
    painter.restore();
    if (!caption.isEmpty()) {
        painter.setPen(ToQColor(TColor::clWindowText, palette));
        painter.drawText(QRect(area.topLeft() * scale, area.size() * scale), Qt::AlignCenter | Qt::TextSingleLine,
                         caption);
    }
}

// "Times New Roman" bold, 11 pixels (times the scale): pixels, not points, so the
// captions keep their size in the 96-dpi layout on every screen. Where the font is
// missing fontconfig picks its metric twin (Liberation Serif); where it picks a wider
// one, the button takes a smaller size (FitCaption).
QFont CaptionFont(int pixels) {
    QFont font(QStringLiteral("Times New Roman"));
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(pixels);
    font.setBold(true);
    return font;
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

// 11 pixels times the scale, or the next smaller size at which the caption, in the font
// the system gives, fits inside the bevels.
void PanelButton::FitCaption() {
    const int room = CaptionRoom(panel_) * scale_;
    const QString caption = text();
    setFont(CaptionFont(FittingFontSize(11 * scale_, [&](int size) {
        return QFontMetrics(CaptionFont(size)).horizontalAdvance(caption) <= room;
    })));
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
