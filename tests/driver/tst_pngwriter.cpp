// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The driver's pictures: `png` writes the client area as the window shows it, 865 x 441
// whatever the screen, with the scene exactly as composed; a file that cannot be
// written is a bad line.
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include <sstream>

#include "presentation/explanation.h"
#include "presentation/labels.h"
#include "qt_form/picture_writer.h"
#include "script/script_runner.h"
#include "scene/compositor.h"
#include "support/running_programs.h"

using namespace tarnivel;

// Qt Test calls each `_data` slot first and then runs the slot of the same name once per row, so
// the two names must stay in step.
class TestPngWriter : public QObject {
    Q_OBJECT
private slots:
    void writesTheClientAreaWithTheComposedScene_data();
    void writesTheClientAreaWithTheComposedScene();
    void labelsInkOnlyTheirBoxesAndTheStripHoldsTheExplanation_data();
    void labelsInkOnlyTheirBoxesAndTheStripHoldsTheExplanation();
};

void TestPngWriter::writesTheClientAreaWithTheComposedScene_data() {
    QTest::addColumn<QString>("script");
    QTest::newRow("start") << "";
    // Each row's script must end in a newline or be empty, because the test appends its own lines
    // straight to it.
    QTest::newRow("strong light") << "slide ScrollBar1 1\nslide ScrollBar1 2\ntick 250\n";
    QTest::newRow("1.9 V") << "click Panel3\nslide ScrollBar2 1\nslide ScrollBar2 2\ntick 90\n";
}

void TestPngWriter::writesTheClientAreaWithTheComposedScene() {
    QFETCH(QString, script);
    QTemporaryDir dir;
    const QString path = dir.filePath("frame.png");
    std::istringstream in(script.toStdString() + "png " + path.toStdString() + "\n");
    std::ostringstream out, err;
    // Kept beyond Run: the comparison below reads the scene from this runner's form. As `png` is
    // the last line, the form still stands as it was drawn.
    ScriptRunner runner(out, err, MakePictureWriter());
    QCOMPARE(runner.Run(in), ScriptRunner::kOk);
    QCOMPARE(QString::fromStdString(err.str()), QString());

    // An 8-bit RGB PNG: bit depth and colour type stand in the header chunk.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // 26 bytes reach just far enough: 8 of signature, 4 of chunk length, 4 of chunk type, then
    // width and height in 4 bytes each, which puts the bit depth at 24 and the colour type at 25.
    const QByteArray header = file.read(26);
    QCOMPARE(header.mid(12, 4), QByteArray("IHDR"));
    QCOMPARE(int(header[24]), 8);
    // Colour type 2 is plain RGB, with neither palette nor alpha.
    QCOMPARE(int(header[25]), 2);

    QImage picture(path);
    QVERIFY(!picture.isNull());
    QCOMPARE(picture.size(), testing::kFormSize);

    // Everything but the control panel's widgets is the composed scene, pixel for pixel.
    Compositor compositor(runner.Form().scene);
    // Composed anew from the scene and not taken from the writer, so the file is held against a
    // second result.
    compositor.ComposeAll();
    const Raster& frame = compositor.Frame();
    const Element& controls = runner.Form().Panel1;
    const Rect panel = Scene::InScene(controls, controls.Bounds());
    int differing = 0;
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            // The panel is left out as a whole rectangle, as the composed scene lacks the widgets
            // drawn there.
            if (panel.Contains(x, y)) continue;
            // The mask drops the alpha byte, which the raster's values do not carry.
            differing += (picture.pixel(x, y) & 0xffffff) != frame.At(x, y);
        }
    }
    QCOMPARE(differing, 0);
}

void TestPngWriter::labelsInkOnlyTheirBoxesAndTheStripHoldsTheExplanation_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("scale");
    // The four rows take each scale from 1 to 4 once, each with another language; this one sets
    // none and so runs in the language the program starts with.
    QTest::newRow("start, cs, 1") << "" << 1;
    QTest::newRow("light 1, de, 2") << "lang de\nslide ScrollBar1 1\ntick 40\n" << 2;
    QTest::newRow("1.9 V, sk, 3") << "lang sk\nclick Panel3\nslide ScrollBar2 2\ntick 90\n" << 3;
    QTest::newRow("1.7 V, en, 4") << "lang en\nclick Panel3\nslide ScrollBar2 1\ntick 7\n" << 4;
}

// The real font inks nothing outside the boxes the presentation floor left for it, and
// every text inks its box; under the scene, the strip.
void TestPngWriter::labelsInkOnlyTheirBoxesAndTheStripHoldsTheExplanation() {
    QFETCH(QString, script);
    QFETCH(int, scale);
    QTemporaryDir dir;
    const QString path = dir.filePath("labelled.png");
    // The settings come before `png`, so that they hold for the picture it writes.
    std::istringstream in(script.toStdString() + "scale " + std::to_string(scale) + "\nlabels on\nexplain on\npng " +
                          path.toStdString() + "\n");
    std::ostringstream out, err;
    ScriptRunner runner(out, err, MakePictureWriter());
    QCOMPARE(runner.Run(in), ScriptRunner::kOk);
    QImage picture(path);
    // The strip's height is given at scale 1 and grows with the scene above it.
    QCOMPARE(picture.size(), QSize(kSceneWidth * scale, (kSceneHeight + ExplanationHeight()) * scale));

    Compositor compositor(runner.Form().scene);
    compositor.ComposeAll();
    const Raster& frame = compositor.Frame();
    const Element& controls = runner.Form().Panel1;
    const Rect panel = Scene::InScene(controls, controls.Bounds());
    // LabelsOnShow is given no language, so this scope has to stand before the call for the boxes
    // to be those of the runner's language.
    const LanguageScope shown(runner.Language());
    const DiagramLabels labels = LabelsOnShow(runner.Form(), scale);
    // Takes picture pixels, as the boxes were laid out for `scale`. The panel and the frame are in
    // scene units, hence the division by `scale` in the loop below. The bracket is optional.
    const auto labelled = [&](int x, int y) {
        for (const DiagramLabel& text : labels.texts) if (text.box.Contains(x, y)) return true;
        for (const LegendSprite& sprite : labels.sprites) if (sprite.rect.Contains(x, y)) return true;
        return labels.bracket && labels.bracket->Contains(x, y);
    };
    int outside = 0;
    for (int y = 0; y < frame.height * scale; ++y) {
        for (int x = 0; x < frame.width * scale; ++x) {
            if (panel.Contains(x / scale, y / scale) || labelled(x, y)) continue;
            outside += (picture.pixel(x, y) & 0xffffff) != frame.At(x / scale, y / scale);
        }
    }
    QCOMPARE(outside, 0);
    for (const DiagramLabel& text : labels.texts) {
        int ink = 0;
        for (int y = text.box.top; y < text.box.Bottom(); ++y) {
            // Only pixels darker than mid-grey count as ink, so the pale fringe of smoothed
            // letters is not enough.
            for (int x = text.box.left; x < text.box.Right(); ++x) ink += qGray(picture.pixel(x, y)) < 128;
        }
        QVERIFY2(ink > 0, text.text.c_str());
    }
    int stripInk = 0;
    for (int y = kSceneHeight * scale; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) stripInk += qGray(picture.pixel(x, y)) < 128;
    }
    // The bound rises with the scale, from 100 dark pixels at 1 to 400 at 4, so a few stray pixels
    // do not pass for text.
    QVERIFY(stripInk > 100 * scale);
}

// No QGuiApplication is made here, only a QCoreApplication.
QTEST_GUILESS_MAIN(TestPngWriter)
#include "tst_pngwriter.moc"
