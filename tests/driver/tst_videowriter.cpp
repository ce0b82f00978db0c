// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The driver's videos read back with FFmpeg's libraries: the container, codec, pixel
// format, size and frame rate of .mp4 and .webm; the frame count of the loop and of
// TICKS; the loop seamless (its last frame is the driver's picture after it, and the
// frame after the last is the first); the index at the front of an MP4; and a bad path
// or a full disk failing with `line N:` and status 2, leaving the older file as it was.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "support/video_frames.h"

using tarnivel::testing::Psnr;
using tarnivel::testing::VideoFrames;

namespace {

struct Run {
    int status = -1;
    QString out, err;
};

Run Driver(const QString& script, const QString& program = QStringLiteral(TARNIVEL_SCRIPT)) {
    QProcess driver;
    driver.start(program, {});
    driver.write(script.toUtf8());
    driver.closeWriteChannel();
    driver.waitForFinished(600000);
    return {driver.exitCode(), QString::fromUtf8(driver.readAllStandardOutput()),
            QString::fromUtf8(driver.readAllStandardError())};
}

QImage Png(const QString& path) { return QImage(path).convertToFormat(QImage::Format_RGB32); }

}  // namespace

class TestVideoWriter : public QObject {
    Q_OBJECT

private slots:
    void streamOfEachType_data();
    void streamOfEachType();
    void theLoopIsSeamless();
    void badArgumentsFailAndKeepTheOlderFile();
    void withoutTheVideoModuleAVideoFailsAndTheRestWorks();
};

void TestVideoWriter::streamOfEachType_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("codec");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("fps");
    QTest::newRow("mp4, 100 ms, odd size made even") << "a b.mp4" << "slide ScrollBar1 1\n" << "h264" << QSize(866, 442) << 10.0;
    QTest::newRow("webm, scale 2") << "č.webm" << "slide ScrollBar1 1\nscale 2\n" << "vp9" << QSize(1730, 882) << 10.0;
    QTest::newRow("MP4 at 50 ms") << "x.MP4" << "click Panel3\nslide ScrollBar2 2\n" << "h264" << QSize(866, 442) << 20.0;
}

// TICKS ticks give TICKS + 1 frames, the first the state on show.
void TestVideoWriter::streamOfEachType() {
    QFETCH(QString, name);
    QFETCH(QString, setup);
    QFETCH(QString, codec);
    QFETCH(QSize, size);
    QFETCH(double, fps);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    const Run run = Driver(setup + "png " + dir.filePath("first.png") + "\nvideo " + path + " 11\n");
    QVERIFY2(run.status == 0, qPrintable(run.err));
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, "video " + path + ": 12 frames\n");
    VideoFrames video(path);
    QVERIFY2(video.IsOpen(), video.Error().c_str());
    QCOMPARE(QString::fromStdString(video.Codec()), codec);
    QCOMPARE(QString::fromStdString(video.PixelFormat()), QStringLiteral("yuv420p"));
    QCOMPARE(QSize(video.Width(), video.Height()), size);
    QCOMPARE(video.FramesPerSecond(), fps);
    const QImage first = video.Next();
    const QImage png = Png(dir.filePath("first.png"));
    QVERIFY2(Psnr(first, png) >= 35, qPrintable(QString::number(Psnr(first, png))));
    int frames = first.isNull() ? 0 : 1;
    while (!video.Next().isNull()) ++frames;
    QCOMPARE(frames, 12);
}

// One period: the last frame is the state the driver is left in, and one tick on comes
// the first frame again. An MP4 has its index (moov) before its frames (mdat).
void TestVideoWriter::theLoopIsSeamless() {
    QTemporaryDir dir;
    const QString path = dir.filePath("loop.mp4");
    const Run run = Driver("slide ScrollBar1 1\nvideo " + path + "\npng " + dir.filePath("last.png") + "\ntick\npng " +
                           dir.filePath("next.png") + "\n");
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, "video " + path + ": 1304 frames, one period of 1304 ticks\n");
    VideoFrames video(path);
    QVERIFY(video.IsOpen());
    const QImage first = video.Next();
    QImage last = first, frame;
    int frames = 1;
    while (!(frame = video.Next()).isNull()) {
        last = frame;
        ++frames;
    }
    QCOMPARE(frames, 1304);
    const QImage lastPng = Png(dir.filePath("last.png")), nextPng = Png(dir.filePath("next.png"));
    QVERIFY(lastPng != nextPng);
    QVERIFY2(Psnr(last, lastPng) >= 35, qPrintable(QString::number(Psnr(last, lastPng))));
    QVERIFY2(Psnr(first, nextPng) >= 35, qPrintable(QString::number(Psnr(first, nextPng))));
    QVERIFY(Psnr(first, nextPng) > Psnr(first, lastPng));

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.indexOf("moov") >= 0);
    QVERIFY(bytes.indexOf("moov") < bytes.indexOf("mdat"));
}

// Files that cannot be written are in tests/encoders, with every writer's.
void TestVideoWriter::badArgumentsFailAndKeepTheOlderFile() {
    QTemporaryDir dir;
    const QString older = dir.filePath("older.mp4");
    QFile file(older);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("older");
    file.close();
    const struct {
        QString line;
        QString error;
    } cases[] = {
        {"video " + older + " 0", "line 2: video: ticks \"0\" is not a number from 1 to 100000"},
        {"video", "line 2: usage: video FILE [TICKS]"},
    };
    for (const auto& c : cases) {
        const Run run = Driver("slide ScrollBar1 1\n" + c.line + "\n");
        QCOMPARE(run.status, 2);
        QVERIFY2(run.err.startsWith(c.error), qPrintable(run.err));
    }
    const Run atRest = Driver("video " + older + "\n");
    QCOMPARE(atRest.status, 2);
    QVERIFY2(atRest.err.startsWith("line 1: video: no timer is running"), qPrintable(atRest.err));
    QFile kept(older);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("older"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"older.mp4"});
}

// A driver whose video module is missing (copied away from it) says so for a video, writes
// nothing, and does everything else.
void TestVideoWriter::withoutTheVideoModuleAVideoFailsAndTheRestWorks() {
#ifdef TARNIVEL_VIDEO_LINKED
    QSKIP("this build links FFmpeg into the driver");
#endif
    QTemporaryDir dir;
    const QString alone = dir.filePath("tarnivel-script");
    QVERIFY(QFile::copy(QStringLiteral(TARNIVEL_SCRIPT), alone));
    const QString video = dir.filePath("x.mp4");
    const Run run = Driver("slide ScrollBar1 1\nvideo " + video + " 3\n", alone);
    QCOMPARE(run.status, 2);
    QVERIFY2(run.err.startsWith("line 2: video: cannot write " + video + ": videos need tarnivel-video.so, which did not load"),
             qPrintable(run.err));
    QVERIFY(!QFile::exists(video));
    const Run png = Driver("slide ScrollBar1 1\npng " + dir.filePath("x.png") + "\nstate\n", alone);
    QCOMPARE(png.status, 0);
    QVERIFY(!Png(dir.filePath("x.png")).isNull());
}

QTEST_MAIN(TestVideoWriter)
#include "tst_videowriter.moc"
