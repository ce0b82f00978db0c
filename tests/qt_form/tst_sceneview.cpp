// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// SceneView on screens of different density. Run once per screen (see CMakeLists.txt):
// the scale is always a whole number, every scene pixel becomes an even n x n block of
// its own colour, and the controls keep the layout of 96 pixels per inch.
#include <QFontInfo>
#include <QLabel>
#include <QRandomGenerator>
#include <QtTest>

#include "desktop/main_window.h"
#include "desktop/program.h"
#include "qt_form/scene_view.h"

#include "paint_recorder.h"
#include "support/running_programs.h"

using namespace tarnivel;

namespace {

// Single-pixel detail that any smoothing or uneven scaling would smear: a checkerboard of
// black and white with random colours on every seventh pixel.
Raster TestPattern() {
    Raster raster(kSceneWidth, kSceneHeight, kWhite);
    QRandomGenerator random(865441);
    for (int y = 0; y < raster.height; ++y) {
        for (int x = 0; x < raster.width; ++x) {
            Rgb colour = (x + y) % 2 ? kBlack : kWhite;
            if ((x * 31 + y) % 7 == 0) colour = random.generate() & 0xffffff;
            raster.Set(x, y, colour);
        }
    }
    return raster;
}

// Set by the test's registration along with the screen it runs on.
int ExpectedScale() {
    const char* name = "TARNIVEL_TEST_EXPECTED_SCALE";
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : 1;
}

}  // namespace

class TestSceneView : public QObject {
    Q_OBJECT
public:
    static void initMain() { PrepareApplication(); }

private slots:
    void scaleIsAWholeNumber();
    void scenePixelsAreEvenBlocks();
    void refreshRepaintsOnlyItsRectangle();
    void controlsKeepTheirLayout();
};

void TestSceneView::scaleIsAWholeNumber() {
    const Raster frame(kSceneWidth, kSceneHeight, kWhite);
    SceneView view(frame);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    qInfo() << "screen" << view.screen()->logicalDotsPerInch() << "dpi, scale" << view.devicePixelRatioF();
    QCOMPARE(view.devicePixelRatioF(), qreal(ExpectedScale()));
}

void TestSceneView::scenePixelsAreEvenBlocks() {
    const Raster frame = TestPattern();
    SceneView view(frame);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const int n = ExpectedScale();

    const QImage shown = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), QSize(kSceneWidth * n, kSceneHeight * n));
    for (int y = 0; y < shown.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(shown.constScanLine(y));
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb expected = 0xff000000u | frame.At(x / n, y / n);
            if (line[x] != expected) {
                QFAIL(qPrintable(QStringLiteral("screen pixel %1,%2 is %3, scene pixel %4,%5 is %6")
                                     .arg(x).arg(y).arg(line[x], 8, 16).arg(x / n).arg(y / n).arg(expected, 8, 16)));
            }
        }
    }
}

void TestSceneView::refreshRepaintsOnlyItsRectangle() {
    Raster frame(kSceneWidth, kSceneHeight, kWhite);
    SceneView view(frame);
    PaintRecorder recorder;
    view.installEventFilter(&recorder);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // The first whole paint is done before the frame changes.
    QTRY_VERIFY(!recorder.painted.isEmpty());
    QCoreApplication::processEvents();
    recorder.painted = QRegion();

    // The whole frame changes in place (the view shows the frame's own pixels) ...
    std::fill(frame.pixels.begin(), frame.pixels.end(), 0xff123456u);
    const QRect stale(100, 200, 17, 17);
    view.Refresh({stale.x(), stale.y(), stale.width(), stale.height()});   // ... only this is repainted
    QTRY_VERIFY(!recorder.painted.isEmpty());
    QCOMPARE(recorder.painted, QRegion(stale));
    QCOMPARE(view.Image().pixel(99, 200), 0xff123456u);

    // In the window's backing store, n x n store pixels a scene pixel: the new colour
    // inside the rectangle, the old one around it.
    const int n = ExpectedScale();
    const QImage onScreen = view.screen()->grabWindow(view.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(onScreen.pixel(100 * n, 200 * n), 0xff123456u);
    QCOMPARE(onScreen.pixel(117 * n - 1, 217 * n - 1), 0xff123456u);
    QCOMPARE(onScreen.pixel(100 * n - 1, 200 * n), 0xffffffffu);
    QCOMPARE(onScreen.pixel(117 * n, 216 * n), 0xffffffffu);

    const QImage shown = view.grab(QRect(99, 199, 19, 19)).toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.pixel(1 * n, 1 * n), 0xff123456u);
}

// Fonts are sized in pixels, so the captions keep their size in the layout's pixels and
// the controls stay where the layout puts them.
void TestSceneView::controlsKeepTheirLayout() {
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.devicePixelRatioF(), qreal(ExpectedScale()));
    QCOMPARE(window.viewport()->size(), testing::kFormSize);

    auto* label = window.findChild<QLabel*>("Label1");
    QVERIFY(label);
    QCOMPARE(QFontInfo(label->font()).pixelSize(), 16);
    QCOMPARE(label->pos(), QPoint(174, 58));
    // The 96-dpi layout stores Label1 as 77 x 19.
    QVERIFY2(qAbs(label->width() - 77) <= 1 && qAbs(label->height() - 19) <= 1,
             qPrintable(QStringLiteral("%1 x %2").arg(label->width()).arg(label->height())));

    auto* button = window.findChild<QWidget*>("Panel3");
    QCOMPARE(QFontInfo(button->font()).pixelSize(), 11);
    QCOMPARE(button->geometry(), QRect(8, 48, 137, 25));
    QCOMPARE(window.findChild<QWidget*>("ScrollBar1")->geometry(), QRect(168, 80, 89, 17));
}

QTEST_MAIN(TestSceneView)
#include "tst_sceneview.moc"
