// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// PanelButton: the effect buttons' clicks, look and focus, on a bare scene model.
#include <QFontInfo>
#include <QSignalSpy>
#include <QtTest>

#include "qt_form/panel_view.h"
#include "desktop/program.h"
#include "scene/scene.h"

using namespace tarnivel;

class TestPanelButton : public QObject {
    Q_OBJECT
public:
    static void initMain() { PrepareApplication(); }

private slots:
    void clicks_data();
    void clicks();
    void look_data();
    void look();
    void mirrorsTheModel();
    void captionAndFont();
    void keyboard();

private:
    Scene scene_;
};

enum class Gesture { Click, ReleaseOutside, DoubleClick, RightClick, OutAndBackIn, PressOnly };
Q_DECLARE_METATYPE(Gesture)

void TestPanelButton::clicks_data() {
    QTest::addColumn<Gesture>("gesture");
    QTest::addColumn<int>("clicks");
    QTest::newRow("press and release inside") << Gesture::Click << 1;
    QTest::newRow("release outside is no click") << Gesture::ReleaseOutside << 0;
    QTest::newRow("double click counts as one click") << Gesture::DoubleClick << 1;
    QTest::newRow("right button is no click") << Gesture::RightClick << 0;
    QTest::newRow("dragged out and back in, released inside") << Gesture::OutAndBackIn << 1;
    QTest::newRow("press cancelled under a modal box") << Gesture::PressOnly << 0;
}

void TestPanelButton::clicks() {
    QFETCH(Gesture, gesture);
    QFETCH(int, clicks);

    QWidget window;
    window.resize(300, 100);
    PanelButton button(scene_.PanelNamed("Panel3"), &window);
    button.move(20, 30);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy spy(&button, &QAbstractButton::clicked);

    // Through the window, as the window system delivers them: the second press of a
    // double click arrives as a double-click event only.
    QWindow* w = window.windowHandle();
    const QPoint inside = button.geometry().center();
    const QPoint outside(button.geometry().right() + 40, inside.y());
    switch (gesture) {
        case Gesture::Click: QTest::mouseClick(w, Qt::LeftButton, {}, inside); break;
        case Gesture::ReleaseOutside:
            QTest::mousePress(w, Qt::LeftButton, {}, inside);
            QTest::mouseMove(w, outside);
            QTest::mouseRelease(w, Qt::LeftButton, {}, outside);
            break;
        case Gesture::DoubleClick: QTest::mouseDClick(w, Qt::LeftButton, {}, inside); break;
        case Gesture::RightClick: QTest::mouseClick(w, Qt::RightButton, {}, inside); break;
        case Gesture::OutAndBackIn:
            QTest::mousePress(w, Qt::LeftButton, {}, inside);
            QTest::mouseMove(w, outside);
            QTest::mouseMove(w, inside);
            QTest::mouseRelease(w, Qt::LeftButton, {}, inside);
            break;
        case Gesture::PressOnly:
            QTest::mousePress(w, Qt::LeftButton, {}, inside);
            button.CancelPress();
            QTest::mouseRelease(w, Qt::LeftButton, {}, inside);
            break;
    }
    QCOMPARE(spy.count(), clicks);
}

void TestPanelButton::look_data() {
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QColor>("fillColor");
    QTest::addColumn<bool>("raised");

    const QPalette palette = QApplication::palette();
    // Panel2 is stored lowered and silver, Panel3 raised in the button face colour.
    QTest::newRow("Panel2 lowered silver") << "Panel2" << QColor(0xc0c0c0) << false;
    QTest::newRow("Panel3 raised button face") << "Panel3" << palette.color(QPalette::Button) << true;
}

// Three rings of bevel: raised is light at the top and left, dark at the bottom and
// right; lowered the reverse. Inside the rings, the panel's colour.
void TestPanelButton::look() {
    QFETCH(QString, panel);
    QFETCH(QColor, fillColor);
    const QRgb fill = fillColor.rgb();
    QFETCH(bool, raised);

    PanelButton button(scene_.PanelNamed(panel.toStdString()), nullptr);
    const QImage image = button.grab().toImage();
    QCOMPARE(image.size(), QSize(137, 25));

    const QRgb light = button.palette().color(QPalette::Light).rgb();
    const QRgb dark = button.palette().color(QPalette::Dark).rgb();
    const QRgb topLeft = raised ? light : dark;
    const QRgb bottomRight = raised ? dark : light;
    const int w = image.width();
    const int h = image.height();
    for (int ring = 0; ring < 3; ++ring) {
        QCOMPARE(image.pixel(w / 2, ring), topLeft);
        QCOMPARE(image.pixel(ring, h / 2), topLeft);
        QCOMPARE(image.pixel(w / 2, h - 1 - ring), bottomRight);
        QCOMPARE(image.pixel(w - 1 - ring, h / 2), bottomRight);
    }
    // Inside the bevel, clear of the centred caption.
    QCOMPARE(image.pixel(3, 3), fill);
    QCOMPARE(image.pixel(w - 4, h - 4), fill);
}

// The button shows the model as last mirrored: a change of colour and bevel shows after
// Mirror(), and the checked state (selected effect) follows the lowered bevel.
void TestPanelButton::mirrorsTheModel() {
    Scene scene;
    Panel& panel = scene.PanelNamed("Panel3");
    PanelButton button(panel, nullptr);
    QVERIFY(button.isCheckable());
    QVERIFY(!button.isChecked());

    panel.SetColor(TColor::clSilver);
    panel.SetBevelOuter(Bevel::Lowered);
    QCOMPARE(button.grab().toImage().pixel(3, 3), button.palette().color(QPalette::Button).rgb());
    button.Mirror();
    QCOMPARE(button.grab().toImage().pixel(3, 3), 0xffc0c0c0u);
    QVERIFY(button.isChecked());

    // A click does not toggle the button itself; only the model does.
    QSignalSpy spy(&button, &QAbstractButton::clicked);
    button.click();
    QCOMPARE(spy.count(), 1);
    QVERIFY(button.isChecked());
}

void TestPanelButton::captionAndFont() {
    PanelButton photovoltaic(scene_.PanelNamed("Panel2"), nullptr);
    PanelButton electroluminescence(scene_.PanelNamed("Panel3"), nullptr);
    QCOMPARE(photovoltaic.text(), QStringLiteral("fotovoltaický jev"));
    QCOMPARE(electroluminescence.text(), QStringLiteral("elektroluminiscenční jev"));

    const QFontInfo info(photovoltaic.font());
    QCOMPARE(info.pixelSize(), 11);
    QVERIFY(info.bold());
    QVERIFY2(info.family() == "Times New Roman" || info.family() == "Liberation Serif", qPrintable(info.family()));
    // The longer caption fits inside the bevels.
    QVERIFY(electroluminescence.fontMetrics().horizontalAdvance(electroluminescence.text()) <= 137 - 6);
}

// Tab gives it the focus, a click does not; Space, Enter and Return press it, with the
// focus or the modifiers elsewhere no key does; the focus shows as a ring.
void TestPanelButton::keyboard() {
    QWidget window;
    PanelButton button(scene_.PanelNamed("Panel3"), &window);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(button.focusPolicy(), Qt::TabFocus);
    button.clearFocus();   // the window gave its one control the focus
    QSignalSpy clicked(&button, &QAbstractButton::clicked);
    QTest::mouseClick(&button, Qt::LeftButton, {}, button.rect().center());
    QVERIFY(!button.hasFocus());
    QCOMPARE(clicked.count(), 1);

    const QImage plain = button.grab().toImage();
    button.setFocus(Qt::TabFocusReason);
    QVERIFY(button.hasFocus());
    QVERIFY(button.grab().toImage() != plain);
    struct Press {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int clicks;
    };
    const Press presses[] = {
        {Qt::Key_Space, {}, 1},
        {Qt::Key_Return, {}, 1},
        {Qt::Key_Enter, Qt::KeypadModifier, 1},
        {Qt::Key_Return, Qt::ControlModifier, 0},
        {Qt::Key_Right, {}, 0},
        {Qt::Key_A, {}, 0},
    };
    for (const Press& press : presses) {
        clicked.clear();
        QTest::keyClick(&button, press.key, press.modifiers);
        QVERIFY2(clicked.count() == press.clicks, qPrintable(QKeySequence(press.key | press.modifiers).toString()));
        QVERIFY(!button.ClickedByMouse());
    }
}

QTEST_MAIN(TestPanelButton)
#include "tst_panelbutton.moc"
