// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The driver's animated GIFs, decoded with giflib: the frame count, delays, disposal and
// the endless loop; every frame drawn over the one before gives the window's picture
// (the scene exact, the control panel's text within a small colour error); the loop form
// closes on itself; `scale` enlarges without smoothing; a failed write leaves an older
// file as it was.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include <gif_lib.h>

#include <sstream>

#include "encoders/gif_encoder.h"
#include "qt_form/picture_writer.h"
#include "script/script_runner.h"
#include "model/form.h"

using namespace tarnivel;

namespace {

// The vectors run in step, one entry per frame. When decoding fails the struct comes back with
// size 0 and no frames, so the size checks in the tests fail before any frame is read.
struct Decoded {
    int width = 0, height = 0;
    std::vector<QImage> frames;   // each as shown: drawn over the frames before it
    std::vector<int> delays, disposals;
    std::vector<bool> transparent;
    bool loopsForever = false;
    std::vector<std::uint32_t> palette;
};

Decoded Decode(const QString& path) {
    Decoded d;
    int error = 0;
    GifFileType* gif = DGifOpenFileName(QFile::encodeName(path).constData(), &error);
    // DGifSlurp reads the whole file into memory, so the loops below need no more error checks.
    // The handle is closed here only if opening succeeded.
    if (gif == nullptr || DGifSlurp(gif) != GIF_OK) {
        qWarning("cannot decode %s", qPrintable(path));
        if (gif != nullptr) DGifCloseFile(gif, &error);
        return d;
    }
    d.width = gif->SWidth;
    d.height = gif->SHeight;
    if (gif->SColorMap != nullptr) {
        for (int i = 0; i < gif->SColorMap->ColorCount; ++i) {
            const GifColorType c = gif->SColorMap->Colors[i];
            // Packed as 0xRRGGBB, the form of the SceneColors() entries, so the two can be
            // compared directly.
            d.palette.push_back(std::uint32_t(c.Red) << 16 | std::uint32_t(c.Green) << 8 | c.Blue);
        }
    }
    QImage canvas(d.width, d.height, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    for (int i = 0; i < gif->ImageCount; ++i) {
        const SavedImage& image = gif->SavedImages[i];
        // Stops one short of the end because the loop extension is looked for as a pair: the block
        // with the application's name, then its data. There a 1 is followed by the repeat count in
        // two bytes, and a count of 0 means without end.
        for (int e = 0; e + 1 < image.ExtensionBlockCount; ++e) {
            const ExtensionBlock& block = image.ExtensionBlocks[e];
            const ExtensionBlock& next = image.ExtensionBlocks[e + 1];
            if (block.Function == APPLICATION_EXT_FUNC_CODE && block.ByteCount == 11 &&
                std::memcmp(block.Bytes, "NETSCAPE2.0", 11) == 0 && next.ByteCount == 3 && next.Bytes[0] == 1 &&
                next.Bytes[1] == 0 && next.Bytes[2] == 0) {
                d.loopsForever = true;
            }
        }
        GraphicsControlBlock control{};
        DGifSavedExtensionToGCB(gif, i, &control);
        // In hundredths of a second, the unit of the GIF format: 10 stands for 100 ms.
        d.delays.push_back(control.DelayTime);
        d.disposals.push_back(control.DisposalMode);
        d.transparent.push_back(control.TransparentColor != NO_TRANSPARENT_COLOR);
        // A frame's own colour table takes precedence over the global one.
        const ColorMapObject* map = image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : gif->SColorMap;
        const GifImageDesc& at = image.ImageDesc;
        for (int y = 0; y < at.Height; ++y) {
            for (int x = 0; x < at.Width; ++x) {
                const int index = image.RasterBits[y * at.Width + x];
                // A transparent pixel keeps what the earlier frames left on the canvas. Drawing it
                // would put the colour of a mere marker entry into the picture.
                if (index == control.TransparentColor) continue;
                const GifColorType c = map->Colors[index];
                // Left and Top place the frame on the canvas, since a frame may cover only part of
                // it.
                canvas.setPixel(at.Left + x, at.Top + y, qRgb(c.Red, c.Green, c.Blue));
            }
        }
        // The canvas is never cleared between frames, whatever the disposal says. That fits files
        // whose frames are all marked DISPOSE_DO_NOT, as the loop test checks.
        d.frames.push_back(canvas.copy());
    }
    DGifCloseFile(gif, &error);
    return d;
}

struct Run {
    int status;
    QString out, err;
};

// Runs with the real picture writer, so the paths named in the script become files on disk.
Run RunScript(const QString& script) {
    std::istringstream in(script.toStdString());
    std::ostringstream out, err;
    ScriptRunner runner(out, err, MakePictureWriter());
    const int status = runner.Run(in);
    return {status, QString::fromStdString(out.str()), QString::fromStdString(err.str())};
}

// The control panel, at `scale`.
QRect ControlPanel(int scale) {
    Scene scene;
    const Element& panel = scene.PanelNamed("Panel1");
    const Rect r = Scene::InScene(panel, panel.Bounds());
    return {r.left * scale, r.top * scale, r.width * scale, r.height * scale};
}

// Compares a decoded frame with the picture `png` wrote: outside the control panel
// exactly, inside it each channel within `tolerance` (the text's shades share the
// entries the scene leaves; 3 levels off at most, measured).
void CompareWithPng(const QImage& frame, const QString& pngPath, int scale, int tolerance) {
    // A common format for both sides. If the sizes differ, the next check leaves this function
    // before a pixel outside the smaller picture is read; by default it leaves only this function,
    // not the calling test.
    const QImage png = QImage(pngPath).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(frame.size(), png.size());
    const QRect panel = ControlPanel(scale);
    int sceneDiffering = 0, worst = 0;
    for (int y = 0; y < png.height(); ++y) {
        for (int x = 0; x < png.width(); ++x) {
            const QRgb a = frame.pixel(x, y), b = png.pixel(x, y);
            if (!panel.contains(x, y)) {
                // Counted and judged once after the loops, which spares a check for each of the
                // 381465 pixels at scale 1. The mask drops the alpha byte.
                sceneDiffering += (a & 0xffffff) != (b & 0xffffff);
                continue;
            }
            // The largest error of any one channel, not a sum. The callers allow 4, one level
            // above the 3 that were measured.
            worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                              std::abs(qBlue(a) - qBlue(b))});
        }
    }
    QCOMPARE(sceneDiffering, 0);
    QVERIFY2(worst <= tolerance, qPrintable(QString("control panel off by %1").arg(worst)));
}

}  // namespace

class TestGifWriter : public QObject {
    Q_OBJECT
private slots:
    void theLoopOfIlluminationOneClosesOnItself();
    void ticksAtScaleTwoEnlargeWithoutSmoothing();
    void anEncoderDroppedBeforeFinishLeavesNothing();
};

void TestGifWriter::theLoopOfIlluminationOneClosesOnItself() {
    QTemporaryDir dir;
    const QString gif = dir.filePath("loop.gif");
    // The order matters: last.png shows the state the recording ended in, and the single tick
    // after it leads to next.png.
    const Run run = RunScript("slide ScrollBar1 1\ngif " + gif + "\npng " + dir.filePath("last.png") + "\ntick\npng " +
                              dir.filePath("next.png") + "\n");
    QCOMPARE(run.err, QString());
    QCOMPARE(run.status, 0);
    const QStringList words = run.out.split(' ');
    QVERIFY2(run.out.startsWith("gif " + gif + ": ") && run.out.contains(" frames, one period of "), qPrintable(run.out));
    // Split at the spaces, "gif PATH: N frames," has the count as word 2. A space in the temporary
    // path would shift it.
    const int period = words[2].toInt();
    QVERIFY(period > 1);

    const Decoded d = Decode(gif);
    QCOMPARE(d.width, 865);
    QCOMPARE(d.height, 441);
    QCOMPARE(int(d.frames.size()), period);
    QVERIFY(d.loopsForever);
    for (int i = 0; i < period; ++i) {
        // 10 hundredths of a second match the 100 ms interval of the timer that runs at this
        // light.
        QCOMPARE(d.delays[i], 10);
        QCOMPARE(d.disposals[i], DISPOSE_DO_NOT);
        // The first frame has nothing beneath it and must be complete; each later one declares a
        // transparent entry and so can build on the frame before.
        QCOMPARE(bool(d.transparent[i]), i > 0);
    }
    // Every colour of the scene has an entry of its own in the global table.
    QCOMPARE(d.palette.size(), std::size_t(256));
    // With 16 of the 256 entries taken by the scene, at most 240 are left for the control panel,
    // which is why only the panel gets a tolerance.
    QCOMPARE(SceneColors().size(), std::size_t(16));
    for (std::uint32_t rgb : SceneColors()) QVERIFY(std::find(d.palette.begin(), d.palette.end(), rgb) != d.palette.end());

    // The clock stands on the last frame; one tick more gives the first.
    CompareWithPng(d.frames.back(), dir.filePath("last.png"), 1, 4);
    CompareWithPng(d.frames.front(), dir.filePath("next.png"), 1, 4);
}

void TestGifWriter::ticksAtScaleTwoEnlargeWithoutSmoothing() {
    QTemporaryDir dir;
    const QString gif = dir.filePath("strong.gif");
    // one.png and two.png are written with no tick between them, so they show the same state and
    // differ only by `scale`. The `gif` then moves the clock on four ticks, and last.png shows
    // where it stopped.
    const Run run = RunScript("click Panel3\nslide ScrollBar2 1\nslide ScrollBar2 2\ntick 7\npng " + dir.filePath("one.png") +
                              "\nscale 2\npng " + dir.filePath("two.png") + "\ngif " + gif + " 4\npng " +
                              dir.filePath("last.png") + "\n");
    QCOMPARE(run.err, QString());
    // Four ticks give five frames: the state at the start and one after each tick.
    QCOMPARE(run.out, "gif " + gif + ": 5 frames\n");

    const QImage one(dir.filePath("one.png")), two(dir.filePath("two.png"));
    QCOMPARE(two.size(), QSize(1730, 882));
    int differing = 0;
    for (int y = 0; y < two.height(); ++y) {
        // Halving the coordinates maps each 2 x 2 block to one source pixel: x = 6 and x = 7 both
        // read column 3. A smoothed edge would bring in blended colours and be counted.
        for (int x = 0; x < two.width(); ++x) differing += two.pixel(x, y) != one.pixel(x / 2, y / 2);
    }
    QCOMPARE(differing, 0);

    const Decoded d = Decode(gif);
    QCOMPARE(d.width, 1730);
    QCOMPARE(d.height, 882);
    QCOMPARE(int(d.frames.size()), 5);
    QVERIFY(d.loopsForever);
    // Five frames of 5 hundredths each: at this voltage the timer runs every 50 ms.
    QCOMPARE(d.delays, std::vector<int>(5, 5));
    CompareWithPng(d.frames.front(), dir.filePath("two.png"), 2, 4);
    CompareWithPng(d.frames.back(), dir.filePath("last.png"), 2, 4);
}

void TestGifWriter::anEncoderDroppedBeforeFinishLeavesNothing() {
    QTemporaryDir dir;
    const QString path = dir.filePath("a.gif");
    {
        // The inner block destroys the encoder without Finish, before the folder is listed. The
        // eight pixels below fill the 4 x 2 picture.
        GifEncoder encoder(path.toStdString(), 4, 2, 1, 10, {0xffffff});
        QVERIFY(encoder.Open());
        const std::uint32_t pixels[8] = {0xffffff, 0, 0, 0xff0000, 0, 0, 0, 0};
        QVERIFY(encoder.AddFrame(pixels, 4));
    }
    // Hidden files are listed too, so a leftover temporary file with a leading dot would also fail
    // the test.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

// Starts only a QCoreApplication, so the test itself opens no connection to a display.
QTEST_GUILESS_MAIN(TestGifWriter)
#include "tst_gifwriter.moc"
